#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"

// The options screen's left and right arrows through the languages. Outside the main menu the
// language stays as it is, since the run's texts were read in it; a hint says so instead.
class LanguageChanger : public engine::Behaviour {
public:
    using Language = Localisation::Language;
    static constexpr int kCount = 7;
    static constexpr float kStepPause = 0.25f;

    std::array<Language, kCount> languages = {
        Language::English,           Language::German,  Language::French,  Language::Spanish,
        Language::SimplifiedChinese, Language::Russian, Language::Japanese};
    // Each language in its own words, so a player lost in another script finds theirs.
    std::array<std::string_view, kCount> languageTitles = {
        "English", "Deutsch", "Français", "Español", "简体中文", "РУССКИЙ", "日本語"};
    engine::Ref<engine::GameObject> languageChangeHint;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    // The opener of the language list, shown and hidden with the arrows.
    engine::Ref<engine::Button> listButton;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> lable;
    int currentLanguageIdx = -1;
    bool blockInput = false;

    int CurrentLanguageIdx() const { return currentLanguageIdx; }
    void SetCurrentLanguageIdx(int index);
    void NextLanguage();
    void PreviousLanguage();
    void OnLanguageChange();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Step(int by);
    engine::Routine BlockInputForAMoment();
    bool started_ = false;
};
