/*
 * Settles the text language at start, changes it on request and owns the three text stores. Awake
 * picks the language, loads its bundle and fills the texts that need only that bundle; texts tied
 * to game data wait for RunState::LoadFinished. A change runs in two halves: ChangeLanguage
 * records the choice and starts an asynchronous bundle load, and ContinueChangingLanguage, which
 * needs the new bundle in place, refills the stores, raises the events and saves the setting.
 */
#include "localisation/Localisation.h"

#include "base/BundleTexts.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/TableCells.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/TooltipTexts.h"
#include "localisation/VexaLocalisation.h"

namespace {

constexpr std::string_view kOptionLanguage = "Option_Language";

Localisation::Language FromSystemLanguage(engine::SystemLanguage system) {
    using S = engine::SystemLanguage;
    using L = Localisation::Language;
    switch (system) {
        case S::French:
            return L::French;
        case S::German:
            return L::German;
        case S::Japanese:
            return L::Japanese;
        case S::Russian:
            return L::Russian;
        case S::Spanish:
            return L::Spanish;
        case S::ChineseSimplified:
            return L::SimplifiedChinese;
        default:
            return L::English;
    }
}

// A world without the framework texts (tools, small tests) still changes language.
void UpdateFrameworkTexts(Localisation::Language language) {
    if (VexaLocalisation* vexa = VexaLocalisation::Instance()) vexa->UpdateTexts(language);
}

}  // namespace

// The stores are built at the first call and belong to no manager, so their texts stay readable
// after one is destroyed.
LocalisationUI& Localisation::ui() {
    static LocalisationUI store;
    return store;
}

LocalisationTexts& Localisation::texts() {
    static LocalisationTexts store;
    return store;
}

LocalisationVariables& Localisation::vars() {
    static LocalisationVariables store;
    return store;
}

Localisation::Language Localisation::CurrentLanguage() {
    Localisation* manager = instance.Get();
    return manager ? manager->usedLanguage : Language::English;
}

std::string Localisation::FormatDate(int day, int month, int year) {
    const std::string d = std::to_string(day);
    const std::string m = ui().Month(month);
    const std::string y = std::to_string(year);
    switch (CurrentLanguage()) {
        case Language::German:
            return d + ". " + m + " " + y;
        case Language::French:
            return (day == 1 ? std::string("1er") : d) + " " + m + " " + y;
        case Language::Spanish:
            return d + " de " + m + " de " + y;
        case Language::Russian:
            return d + " " + m + " " + y + " г.";
        case Language::Japanese:
        case Language::SimplifiedChinese:
            // Nothing is put between month and day, so the month name must carry its own sign:
            // with 5月 as the month, day 3 of 2020 gives 2020年5月3日.
            return y + "年" + m + d + "日";
        default:
            return d + " " + m + " " + y;
    }
}

void Localisation::UpdateChapterSpecific(GameSystemData::Chapter chapter) {
    texts().UpdateNewsTexts(CurrentLanguage(), chapter);
}

std::string Localisation::Abbreviation(Language language) { return keys::Abbreviation(language); }

Localisation::Language Localisation::StartLanguage() {
    if (GameIO::HasKey(kOptionLanguage)) {
        // A stored name that cannot be read gives English, not the device language, and stays in
        // the settings as it is.
        auto stored = TableCells::Enum<Language>(GameIO::GetString(kOptionLanguage));
        // Neither the gap in the list nor its end marker has texts of its own.
        if (stored == Language::NONE || stored == Language::MaxLengthLanguage) stored.reset();
        return stored.value_or(Language::English);
    }
    // Reached only while no setting is stored. The device language is saved at once, so later
    // starts take the branch above even if the device has since changed.
    Language language = FromSystemLanguage(engine::Application::systemLanguage());
    GameIO::SetString(kOptionLanguage, engine::Enum<Language>::Name(language));
    return language;
}

void Localisation::Awake() {
    // A second manager stops here, before it loads or subscribes, and leaves the first in charge.
    if (instance && instance.Get() != this) return;
    usedLanguage = StartLanguage();
    UpdateFont(usedLanguage);
    // The bundle has to be loaded by the time ContinueAwake runs below, as that reads tables from
    // it straight away.
    if (BundleTexts* loader = BundleTexts::Current())
        loader->LoadLanguageAssetBundle(usedLanguage);
    else
        engine::Log::Warning("Loca\tNo AssetBundleManager; the texts stay empty.\n");
    RunState::LoadFinished.Subscribe(this, &Localisation::SetAfterDataLoadFinished);
    instance = engine::Ref<Localisation>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    ContinueAwake();
}

void Localisation::OnDestroy() {
    RunState::LoadFinished.Unsubscribe(this, &Localisation::SetAfterDataLoadFinished);
    // A second manager that is destroyed must not clear the reference to the one in charge.
    if (instance.Get() == this) instance.Reset();
}

void Localisation::ContinueAwake() {
    engine::Log::Info("Continue");
    InitialiseLanguage(usedLanguage);
    ui().UpdateUIDictionaries(usedLanguage);
}

void Localisation::InitialiseLanguage(Language newLanguage) {
    TooltipTexts::LoadTooltips(newLanguage);
    texts().UpdateShortUITexts(newLanguage);
    texts().UpdateDisruptionTexts(newLanguage);
    texts().UpdateGroupStoryText(newLanguage);
    texts().UpdateLoadingScreenText(newLanguage);
    texts().GetAchivementTexts(newLanguage);
    UpdateFrameworkTexts(newLanguage);
    // Emptied slots load again at their next use; left filled, they would keep serving the
    // previous language's tokens.
    genderToken = TokenSlots{};
}

void Localisation::SetAfterDataLoadFinished() {
    // Only the first finished load counts; later language changes refill these texts through
    // ContinueChangingLanguage.
    RunState::LoadFinished.Unsubscribe(this, &Localisation::SetAfterDataLoadFinished);
    ReloadDataTexts();
}

// Statements and news are written into RunState's records, so this must run once the data is
// loaded; earlier there would be no records to fill.
void Localisation::ReloadDataTexts() {
    RunState* controller = RunState::Current();
    texts().SetUnifiedActionTexts(usedLanguage);
    if (controller && controller->debugMode.Demo) texts().UpdateActionTexts_OLD(usedLanguage);
    texts().UpdateStatements(usedLanguage);
    vars().Initialise(usedLanguage);
    UpdateChapterSpecific(controller ? controller->Chapter() : GameSystemData::Chapter::Chapter1);
}

void Localisation::UpdateFont(Language language) {
    for (const LanguageFont& special : specialFonts) {
        // An entry without a font counts as no entry: the search goes on and may end at the Latin
        // default.
        if (special.language == language && !special.font.empty()) {
            currentFont = special.font;
            return;
        }
    }
    currentFont = defaultLatinFont;
}

void Localisation::ChangeLanguage(Language newLanguage) {
    Localisation* manager = instance.Get();
    if (!manager) return;
    // From here CurrentLanguage answers the new language, while the stores hold the old texts
    // until ContinueChangingLanguage has run.
    manager->usedLanguage = newLanguage;
    manager->UpdateFont(newLanguage);
    BundleTexts* loader = BundleTexts::Current();
    if (!loader) {
        engine::Log::Warning(
            "Loca\tNo AssetBundleManager; the language bundle cannot be loaded.\n");
        return;
    }
    manager->StartCoroutine(loader->LoadLanguageAssetBundleAsync(newLanguage, false));
}

void Localisation::ContinueChangingLanguage() {
    UpdateFrameworkTexts(usedLanguage);
    ui().UpdateUIDictionaries(usedLanguage);
    InitialiseLanguage(usedLanguage);
    RunState* controller = RunState::Current();
    texts().SetUnifiedActionTexts(usedLanguage);
    texts().GetAchivementTexts(usedLanguage);
    if (controller && controller->debugMode.Demo) texts().UpdateActionTexts_OLD(usedLanguage);
    texts().UpdateStatements(usedLanguage);
    vars().Initialise(usedLanguage);
    // The chapter's news are read before anyone hears of the new language, or the paper would
    // redraw itself from the old language's news.
    UpdateChapterSpecific(controller ? controller->Chapter() : GameSystemData::Chapter::Chapter1);
    if (GlobalEvent::Change_NewLanguage_specified.HasSubscribers())
        GlobalEvent::Change_NewLanguage_specified.Raise(usedLanguage);
    if (GlobalEvent::Change_UpdateLanguage.HasSubscribers())
        GlobalEvent::Change_UpdateLanguage.Raise();
    if (SubtitleLanguageChanged.HasSubscribers())
        SubtitleLanguageChanged.Raise(usedLanguage);
    else
        engine::Log::Warning("Subtitle\tNO INSTANCE!\n");
    // Saved only after the refill and the events, so a change that does not get this far is not
    // taken up at the next start. The write comes before LanguageSettingStored because its
    // listeners upload the stored settings.
    GameIO::SetString(kOptionLanguage, engine::Enum<Language>::Name(usedLanguage));
    LanguageSettingStored.Raise();
}
