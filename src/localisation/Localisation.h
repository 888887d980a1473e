#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameSystemData.h"
#include "base/MemberData.h"
#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "localisation/GenderTokenSlot.h"

class CSVHelper;

class LocalisationTexts;
class LocalisationUI;
class LocalisationVariables;

// Decides the text language, has its bundle loaded, refills the text stores when the player
// picks another language and tells the game by two events, in that order.
class Localisation : public engine::Behaviour {
public:
    using Language = keys::Language;

    struct LanguageFont {
        Language language = Language::English;
        std::string font;
    };

    using TokenSlots = std::array<GenderTokenSlot, 3>;

    static inline engine::Ref<Localisation> instance;
    // The last steps of a language change, for the keepers that follow it: the subtitles take
    // the new language after both language events, and the stored settings are uploaded once
    // the new language is among them.
    static inline engine::StaticEvent<Language> SubtitleLanguageChanged;
    static inline engine::StaticEvent<> LanguageSettingStored;
    static LocalisationUI& ui();
    static LocalisationTexts& texts();
    static LocalisationVariables& vars();
    // Slot 0 serves the first person of a text, slot 1 the second, slot 2 the third. Empty
    // slots load at their next use, in the language of that moment.
    static inline TokenSlots genderToken;
    static inline TokenSlots involvedToken;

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
    // The manager's language, or English while none runs.
    static Language CurrentLanguage();
    static void UpdateChapterSpecific(GameSystemData::Chapter chapter);
    // A calendar date as the current language writes it, with its own month names.
    static std::string FormatDate(int day, int month, int year);

    static const TokenSlots& UpdateGenderTextToken(Language language, TokenSlots& target,
                                                   bool separateInvolved);
    // The same reading over a table the caller already holds, such as one read from disk by a
    // tool that works on every language at once.
    static const TokenSlots& GenderTextTokenFromTable(const CSVHelper& table, Language language,
                                                      TokenSlots& target, bool separateInvolved);
    static std::string ReplaceGenderTextToken(std::string text, MemberData::Gender gender,
                                              int player);
    // A missing member leaves the member's tokens in the text.
    static std::string ReplaceMemberOne(std::string variableText, const MemberData* member);
    static std::string ReplaceInvolved(std::string text,
                                       const std::vector<std::shared_ptr<MemberData>>& involved);
    static std::string ReplaceInvolved(std::string text, const MemberData* member, int id);
    static std::string ReplaceFixCharacters(std::string text);

    void Thread_InitialiseLanguage() { InitialiseLanguage(usedLanguage); }
    void SetAfterDataLoadFinished();
    void UpdateFont(Language language);
    void ContinueAwake();
    void ContinueChangingLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The texts that need the data tables: action texts, statements, names of terms, news.
    void ReloadDataTexts();
};
