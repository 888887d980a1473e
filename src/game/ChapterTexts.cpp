#include "game/ChapterTexts.h"

#include <map>

#include "base/CSVHelper.h"
#include "base/TableCells.h"
#include "base/VOVER_File.h"
#include "game/AssetBundleManager.h"
#include "localisation/LanguageColumn.h"

namespace {

constexpr int kLinesPerChapter = 20;

CSVHelper ReadTable(VOVER_File::LocaID id, Localisation::Language language) {
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    if (!loader) return CSVHelper::CreateFromString("", "\t");
    std::string file = VOVER_File::RemovePathAndEnding(VOVER_File::TextIDtoFile(id, language));
    return CSVHelper::CreateFromString(loader->GetContentOfFile_Loca(file), "\t");
}

std::string Clean(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i] == ';' ? ',' : text[i];
        }
    }
    return out;
}

}  // namespace

namespace ChapterTexts {

Localisation::Language CurrentLanguage() {
    Localisation* localisation = Localisation::instance.Get();
    return localisation ? localisation->usedLanguage : Localisation::Language::English;
}

std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter) {
    return GetLoadingScreenText(chapter, CurrentLanguage());
}

std::vector<std::string> GetLoadingScreenText(GameSystemData::Chapter chapter,
                                              Localisation::Language language) {
    CSVHelper table = ReadTable(VOVER_File::LocaID::LoadingScreen, language);
    std::string column = LanguageColumn::For(table, language);
    std::map<int, std::string> lines;
    const int first = static_cast<int>(chapter) * 1000;
    for (CSVHelper::Line line : table) {
        auto id = TableCells::TryInt(line["ID"]);
        if (!id || *id < first || *id >= first + kLinesPerChapter || lines.count(*id)) continue;
        std::string text(line[column]);
        lines[*id] = text.empty() ? "(LoadingScreen " + std::to_string(*id) + ")" : Clean(text);
    }
    std::vector<std::string> result;
    for (auto& [id, text] : lines) result.push_back(std::move(text));
    return result;
}

std::string GetGroupStory(GroupStory::StoryID story) {
    return GetGroupStory(story, CurrentLanguage());
}

std::string GetGroupStory(GroupStory::StoryID story, Localisation::Language language) {
    CSVHelper table = ReadTable(VOVER_File::LocaID::GroupStory, language);
    std::string column = LanguageColumn::For(table, language);
    const std::string name = engine::Enum<GroupStory::StoryID>::Name(story);
    for (CSVHelper::Line line : table) {
        if (line["ID"] != name) continue;
        std::string text(line[column]);
        if (text.empty()) text = std::string(line["English"]);
        if (text.empty()) break;
        return Clean(text);
    }
    return "(GroupStory: " + name + ")";
}

}  // namespace ChapterTexts
