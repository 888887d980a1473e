#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

class LocalisationUI;

#define LOCALISATION_LANGUAGE_VALUES(X)                                                       \
    X(English, 0) X(German, 1) X(French, 2) X(NONE, 3) X(Spanish, 4) X(Russian, 5)            \
    X(Japanese, 6) X(SimplifiedChinese, 7) X(MaxLengthLanguage, 8)

// Decides the text language, has its bundle loaded, refills the text stores when the player
// picks another language and tells the game by two events, in that order.
class Localisation : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Language, int, LOCALISATION_LANGUAGE_VALUES)

    struct LanguageFont {
        Language language = Language::English;
        std::string font;
    };

    static inline engine::Ref<Localisation> instance;
    static LocalisationUI& ui();

    Language usedLanguage = Language::English;
    std::string defaultLatinFont;
    std::vector<LanguageFont> specialFonts;
    std::string currentFont;

    static void ChangeLanguage(Language newLanguage);
    static void InitialiseLanguage(Language newLanguage);
    static std::string Abbreviation(Language language);
    static std::string Abbreviation_English() { return "en"; }
    // The language at start: the stored setting, else the device language, else English.
    static Language StartLanguage();

    void Thread_InitialiseLanguage() { InitialiseLanguage(usedLanguage); }
    void SetAfterDataLoadFinished();
    void UpdateFont(Language language);
    void ContinueAwake();
    void ContinueChangingLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;
};
