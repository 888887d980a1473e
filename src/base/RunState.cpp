#include "base/RunState.h"

#include <algorithm>
#include <cctype>

#include "base/CSVHelper.h"
#include "base/GameIO.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"

RunState::RunState() : debugMode(LaunchDebugMode()) { groupInventory.overflow = &excessInventory; }

RunState::~RunState() { Withdraw(); }

int RunState::CurrentYear() const {
    if (allWeekData.empty()) return kFirstYear;
    const int last = static_cast<int>(allWeekData.size()) - 1;
    const int year = allWeekData[static_cast<size_t>(std::clamp(week - 1, 0, last))].date.year;
    return year > 0 ? year : kFirstYear;
}

RunState* RunState::Current() { return Provided<RunState>::Current(); }

void RunState::Provide(engine::Object& owner) { Provided<RunState>::Provide(owner, *this); }

void RunState::Withdraw() { Provided<RunState>::Withdraw(*this); }

int RunState::Support() {
    RunState* run = Current();
    return run ? run->gameSystemData.Supporter() : 0;
}

void RunState::SetProfileID(int value) {
    profileID = value;
    GameIO::SetInt("Option_CurrentProfileID", value);
}

void RunState::SetLastSaveGame(std::string value) {
    lastSaveGame = std::move(value);
    GameIO::SetString("LastSaveGame", lastSaveGame);
}

std::vector<ItemData> RunState::GetBaseItemData() {
    if (RunState* run = Current()) return run->allItemData;
    std::vector<ItemData> rows;
    CSVHelper table = TableReader::Data(VOVER_File::Data_Items, ",");
    for (const CSVHelper::Line line : table) {
        ItemData row;
        row.SerializeFromCSV(line);
        rows.push_back(row);
    }
    return rows;
}

const ItemData* RunState::FindBaseItemData(ItemData::ItemKey itemKey) {
    RunState* run = Current();
    if (!run) return nullptr;
    for (const ItemData& row : run->allItemData)
        if (row.itemKey == itemKey) return &row;
    return nullptr;
}

const ItemData* RunState::GetBaseItemData(ItemData::ItemKey itemKey) {
    if (const ItemData* row = FindBaseItemData(itemKey)) return row;
    engine::Log::Error(std::string("DataController Instance(") + (Current() ? "True" : "False") +
                       "): Can't find resource " + engine::Enum<ItemData::ItemKey>::Name(itemKey));
    return nullptr;
}

std::vector<ItemData::ItemKey> RunState::KnownItemKeys() {
    std::vector<ItemData::ItemKey> keys;
    if (RunState* run = Current())
        for (const ItemData& row : run->allItemData) keys.push_back(row.itemKey);
    return keys;
}

int RunState::GroupOwned(ItemData::ItemKey itemKey) {
    RunState* run = Current();
    return run ? run->groupInventory.Count(itemKey) : 0;
}

std::string RunState::ProcessCSVString(std::string_view inputString) {
    std::string out;
    out.reserve(inputString.size());
    for (size_t i = 0; i < inputString.size(); ++i) {
        if (inputString[i] == '\\' && i + 1 < inputString.size() && inputString[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += inputString[i];
        }
    }
    size_t first = 0;
    while (first < out.size() && std::isspace(static_cast<unsigned char>(out[first]))) ++first;
    size_t last = out.size();
    while (last > first && std::isspace(static_cast<unsigned char>(out[last - 1]))) --last;
    return out.substr(first, last - first);
}

void RunState::StartNextChapter() {
    engine::Log::Info("Data\tCALLED StartNextChapter\n");
    VOVER_Scene::Load(VOVER_Scene::ChapterIntroVideo_CurrentChapter());
}
