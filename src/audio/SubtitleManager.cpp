#include "audio/SubtitleManager.h"

#include "base/CSVHelper.h"
#include "base/GameIO.h"
#include "base/TableCells.h"
#include "base/VOVER_Option_Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "localisation/Localisation.h"

void SubtitleManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    Localisation::SubtitleLanguageChanged.Subscribe(this, &SubtitleManager::ChangeLanguage);
    initLanguage = Localisation::StartLanguage();
    LoadSubtitleTexts(initLanguage);
    UpdateFont(initLanguage);
}

void SubtitleManager::OnDestroy() {
    Localisation::SubtitleLanguageChanged.Unsubscribe(this, &SubtitleManager::ChangeLanguage);
    engine::ReleaseSingleton(instance, this);
}

void SubtitleManager::Start() {
    if (GameIO::HasKey(VOVER_Option_Const::Show_Subtitles))
        ShowSubtitles = GameIO::GetInt(VOVER_Option_Const::Show_Subtitles) != 0;
    if (engine::Text* date = dateText.Get())
        date->SetText(PlayerVoLanguage == PlayedVOLanguage::English ? englishDate : germanDate);
}

const std::string& SubtitleManager::GetMatchingAsset(Language language) const {
    switch (language) {
        case Language::German:
            return SubtitleFallbackDE;
        case Language::French:
            return SubtitleFallbackFR;
        case Language::Spanish:
            return SubtitleFallbackSP;
        case Language::Russian:
            return SubtitleFallbackRU;
        case Language::Japanese:
            return SubtitleFallbackJA;
        case Language::SimplifiedChinese:
            return SubtitleFallbackSCH;
        default:
            return SubtitleFallbackEN;
    }
}

void SubtitleManager::LoadSubtitleTexts(Language language) {
    subtitleTexts.clear();
    const std::string& asset = GetMatchingAsset(language);
    if (asset.empty()) {
        engine::Log::Warning("Subtitle\tNo subtitle table for " +
                             engine::Enum<Language>::Name(language) + "; subtitles stay empty.");
        return;
    }
    CSVHelper table = CSVHelper::CreateFromString(asset, "\t");
    std::string column = engine::Enum<Language>::Name(language);
    if (table.Length() > 0 && !(*table.begin()).Contains(column)) {
        engine::Log::Warning("Subtitle\tThe subtitle table of " + column +
                             " has no column of that name; its English lines are shown.");
        column = "English";
    }
    for (CSVHelper::Line line : table) {
        const auto id = TableCells::TryInt(line["ID"]);
        if (!id || subtitleTexts.contains(*id)) continue;
        subtitleTexts.emplace(*id, std::string(line[column]));
    }
}

void SubtitleManager::UpdateFont(Language language) {
    for (const LanguageFont& special : specialFonts)
        if (special.language == language && special.font) {
            currentFont = special.font;
            return;
        }
    currentFont = defaultLatinFont;
}

void SubtitleManager::ChangeLanguage(Language language) {
    LoadSubtitleTexts(language);
    UpdateFont(language);
}

engine::Image* SubtitleManager::Panel() {
    engine::GameObject* panel = engine::GameObject::Find("Panel");
    return panel ? panel->GetComponent<engine::Image>() : nullptr;
}

std::string SubtitleManager::GetSubtitle(int SubtitleID) {
    // A scene without the background still shows its lines; only the band is missing.
    engine::Image* panel = Panel();
    if (SubtitleID == 0 || !ShowSubtitles) {
        if (panel) panel->SetEnabled(false);
        return {};
    }
    if (panel) panel->SetEnabled(true);
    const auto it = subtitleTexts.find(SubtitleID);
    return it != subtitleTexts.end() ? it->second : std::string();
}
