#include "base/VOVER_File.h"

#include "base/GameIO.h"
#include "base/RunState.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

constexpr std::string_view kLanguageToken = "{language}";

int ChapterNumber(GameSystemData::Chapter chapter) { return static_cast<int>(chapter) + 1; }

bool IsChapter(GameSystemData::Chapter chapter) {
    int n = static_cast<int>(chapter);
    return n >= 0 && n <= 3;
}

std::string_view FileOf(VOVER_File::LocaID id) {
    using ID = VOVER_File::LocaID;
    switch (id) {
        case ID::actionTextData_ch1:
            return "ActionText/ActionText_ch1_{language}.tsv";
        case ID::actionTextData_ch2:
            return "ActionText/ActionText_ch2_{language}.tsv";
        case ID::actionTextData_ch3:
            return "ActionText/ActionText_ch3_{language}.tsv";
        case ID::actionTextData_ch4:
            return "ActionText/ActionText_ch4_{language}.tsv";
        case ID::Ability:
            return "Ability_{language}.csv";
        case ID::GroupStory:
            return "Story/GroupStory_{language}.tsv";
        case ID::Item:
            return "ItemKey_{language}.csv";
        case ID::LoadingScreen:
            return "LoadingScreen_{language}.tsv";
        case ID::UI:
            return "UI_{language}.tsv";
        case ID::ShortText:
            return "ShortText_{language}.tsv";
        case ID::Tooltip:
            return "Tooltips_{language}.tsv";
        case ID::District:
            return "District_{language}.tsv";
        case ID::PoliticalView:
            return "PoliticalView_{language}.csv";
        case ID::Occupation:
            return "Occupation_{language}.csv";
        case ID::Quirk:
            return "Quirks_{language}.tsv";
        case ID::Tutorial:
            return "TutorialText_{language}.tsv";
        case ID::Disruption:
            return "ActionText/disruptionText_{language}.tsv";
        case ID::Disruption_Result:
            return "ActionText/detailedDisruptionText_{language}.tsv";
        case ID::Individual_Epilogue:
            return "Story/IndividualEpilogue_{language}.tsv";
        case ID::GenderTextToken:
            return "GenderTextTokens_{language}.tsv";
        case ID::Perk:
            return "Perk_{language}.tsv";
        case ID::GenderedTitle:
            return "GenderedTitles_{language}.csv";
        case ID::Achievements:
            return "Achievements_{language}.tsv";
        case ID::Subtitles:
            return "Subtitles_{language}.tsv";
        case ID::Names_First:
            return "Names_First_{language}.csv";
        case ID::Names_Last:
            return "Names_Last_{language}.csv";
        case ID::Names_FixedCharacters:
            return "Story/FixedCharacters_{language}.tsv";
        case ID::UnifiedActionTexts:
            return "ActionText/ActionText_{language}.tsv";
        case ID::Statement_Ch1:
            return "Statement/Statement_Ch1_{language}.tsv";
        case ID::News_Ch1:
            return "News/News_ch1_{language}.tsv";
        case ID::News_Ch2:
            return "News/News_ch2_{language}.tsv";
        case ID::News_Ch3:
            return "News/News_ch3_{language}.tsv";
        case ID::News_Ch4:
            return "News/News_ch4_{language}.tsv";
        case ID::GroupName:
            return "GroupName_{language}.tsv";
        default:
            return {};
    }
}

std::string_view DataFallbackOf(VOVER_File::LocaID id) {
    using ID = VOVER_File::LocaID;
    switch (id) {
        case ID::Quirk:
            return "quirkdata.tsv";
        case ID::Tutorial:
            return "tutorialData.tsv";
        case ID::Statement_Ch1:
            return "StatementData_Ch1.tsv";
        case ID::News_Ch1:
            return "datedata_ch1.tsv";
        case ID::News_Ch2:
            return "datedata_ch2.tsv";
        case ID::News_Ch3:
            return "datedata_ch3.tsv";
        case ID::News_Ch4:
            return "datedata_ch4.tsv";
        default:
            return {};
    }
}

std::string LanguageFolderName(keys::Language language) {
    if (language == keys::Language::NONE) return std::string(kLanguageToken);
    return engine::Enum<keys::Language>::Name(language);
}

}  // namespace

std::string VOVER_File::WithLanguage(std::string_view fileName, keys::Language language) {
    if (language == keys::Language::NONE) return std::string(fileName);
    return engine::TextTools::ReplaceAll(std::string(fileName), kLanguageToken,
                                         keys::Abbreviation(language));
}

std::string VOVER_File::DIR_DataTable_Universal() {
    return DIR_Application_DataPath + "/TextAssets/DataTables/";
}

std::string VOVER_File::DIR_DataTable_Tracked() {
    return GameIO::PersistentDataPath() + "/TextAssets/DataTables/Tracked/";
}

std::string VOVER_File::DIR_LocaTable_Universal() {
    return GameIO::DataPath() + "/TextAssets/Localisation/";
}

std::string VOVER_File::DIR_LocaTable_Language(keys::Language language) {
    return DIR_LocaTable_Universal() + LanguageFolderName(language) + "/";
}

std::string VOVER_File::DIR_LocaTable_English() { return DIR_LocaTable_Universal() + "English/"; }

std::string VOVER_File::DIR_SaveGames() { return GameIO::PersistentDataPath() + "/SaveGames/"; }

std::string VOVER_File::DIR_BackUps() { return GameIO::PersistentDataPath() + "/BackUps/"; }

std::string VOVER_File::Data_Action(GameSystemData::Chapter chapter) {
    if (!IsChapter(chapter))
        return "MISSING Data_Action " + std::to_string(static_cast<int>(chapter));
    const RunState* run = RunState::Current();
    if (chapter == GameSystemData::Chapter::Chapter1 && run && run->debugMode.Demo)
        return "expodemo_actiondata_ch1.csv";
    return "actiondata_ch" + std::to_string(ChapterNumber(chapter)) + ".csv";
}

std::string VOVER_File::Data_Dates(GameSystemData::Chapter chapter) {
    if (!IsChapter(chapter))
        return "MISSING Data_Dates " + std::to_string(static_cast<int>(chapter));
    return "datedata_ch" + std::to_string(ChapterNumber(chapter)) + ".tsv";
}

std::string VOVER_File::LocaActiontext(GameSystemData::Chapter chapter) {
    if (!IsChapter(chapter)) {
        engine::Log::Warning("Undefined action text: " +
                             engine::Enum<GameSystemData::Chapter>::Name(chapter));
        return "MISSING";
    }
    return "ActionText/ActionText_ch" + std::to_string(ChapterNumber(chapter)) + "_{language}.tsv";
}

std::string VOVER_File::LocaActiontext(keys::Language language, GameSystemData::Chapter chapter) {
    if (!IsChapter(chapter)) {
        engine::Log::Warning("Undefined action text: " +
                             engine::Enum<GameSystemData::Chapter>::Name(chapter));
        return "UNDEFINED";
    }
    return engine::TextTools::ReplaceAll(LocaActiontext(chapter), kLanguageToken,
                                         LanguageFolderName(language));
}

std::string VOVER_File::LocaNews(GameSystemData::Chapter chapter) {
    if (!IsChapter(chapter)) {
        engine::Log::Warning("Undefined news loca: " +
                             engine::Enum<GameSystemData::Chapter>::Name(chapter));
        return "MISSING";
    }
    return "News/News_ch" + std::to_string(ChapterNumber(chapter)) + "_{language}.tsv";
}

std::string VOVER_File::TextIDtoFile(LocaID fileID, keys::Language language) {
    std::string_view file = FileOf(fileID);
    if (file.empty()) {
        engine::Log::Warning(
            "File\tName undefined for TextFileID: " + engine::Enum<LocaID>::Name(fileID) + "\n");
        return "UNDEFINED";
    }
    return WithLanguage(file, language);
}

std::string VOVER_File::Path(LocaID fileID, keys::Language language, bool useBackupPaths) {
    std::string name = TextIDtoFile(fileID, keys::Language::NONE);
    if (!useBackupPaths || language != keys::Language::English)
        return DIR_LocaTable_Language(language) + WithLanguage(name, language);
    std::string_view fallback = DataFallbackOf(fileID);
    if (fallback.empty())
        return DIR_LocaTable_English() + WithLanguage(name, keys::Language::English);
    std::string path = DIR_DataTable_Universal() + std::string(fallback);
    engine::Log::Warning("Loca\tDATA used for " + engine::Enum<LocaID>::Name(fileID) + "\n\t" +
                         ShortPath(path));
    return path;
}

std::string VOVER_File::ShortPath(std::string_view path) {
    constexpr std::string_view marker = "/Assets/";
    size_t pos = path.find(marker);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + marker.size()));
}

std::string VOVER_File::RemovePathAndEnding(std::string_view FilePath) {
    if (FilePath.size() < 4) return std::string(FilePath);
    std::string_view name = FilePath.substr(0, FilePath.size() - 4);
    size_t slash = name.find('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
