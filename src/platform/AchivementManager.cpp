/*
 * Loads the achievement table into a list of rows and matches what the game reports against it.
 * Each tracking rule turns its event into a condition key, finds the rows carrying that key as
 * their string value, and unlocks those whose scope and threshold fit, where the rule uses them.
 * The unlock itself goes to the mobile and platform services, whichever are present. The static
 * rules reach the rows through the singleton, so they have nothing to match until Awake has
 * claimed it and read the table.
 */
#include "platform/AchivementManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/RunState.h"
#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "platform/MobileAchievementManager.h"
#include "platform/PlatformManagerBase.h"

namespace {

using UnlockType = AchivementManager::UnlockType;

// InitAchivements requires each of these headers before it reads a row.
constexpr std::string_view kColumns[] = {"UnlockType", "ID", "Int-Value", "String-Value",
                                         "SteamID"};
// The first size that is too large: a group of 7 still earns the achievement, one of 8 does not.
constexpr int kSmallestGroupThatMisses = 8;

// Unlocks every row with the condition key that `earned` accepts.
template <class Earned>
void UnlockWhere(std::string_view conditionKey, Earned earned) {
    // Several rows may share a key, for instance with rising thresholds, so each is tested on its
    // own and one call can unlock more than one.
    for (const AchievementData* row : AchivementManager::RowsOf(conditionKey))
        if (earned(*row)) AchivementManager::UnlockAchivement(row->SteamID);
}

// The items whose gains the achievements count, with the condition key that counts each.
constexpr std::pair<ItemData::ItemKey, std::string_view> kItemConditions[] = {
    {ItemData::ItemKey::MONEY, "DonationsGained"},
    {ItemData::ItemKey::SUPPORTER, "SupporterGained"},
    {ItemData::ItemKey::PEOPLE_HIDDEN, "HideFromPersecution"},
    {ItemData::ItemKey::PEOPLE_RESCUED, "SaveFromPersecution"},
    {ItemData::ItemKey::PEOPLE_FREED, "FreeFromPrison"},
};

// An empty key means that no achievement counts this item; callers must stop there, as an empty
// key would match rows whose string value is empty.
std::string_view ItemCondition(ItemData::ItemKey item) {
    for (const auto& [counted, key] : kItemConditions)
        if (counted == item) return key;
    return {};
}

// Missions without an achievement give an empty key, which the caller takes as nothing to do. The
// strings have to equal the table's String-Value cells exactly.
std::string_view MissionCondition(keys::ActionKey mission) {
    using Key = keys::ActionKey;
    switch (mission) {
        case Key::SABOTAGE_EXHIBITION:
            return "m_whereithurts";
        case Key::FLYER_BOMB_BERLIN_DOME:
            return "m_thetruth";
        case Key::THE_GREAT_ESCAPE:
            return "m_thegreatescape";
        case Key::BLOW_UP_OLYMPIC_BELL_TOWER:
            return "m_freedombell";
        case Key::TV_TRANSMISSION_CHAPTER2:
            return "m_telltheworld";
        case Key::BRING_FUGITIVES_OVER_BORDER:
            return "m_bordercrossers";
        case Key::FROZEN_LIGHTNING:
            return "m_frozenlightning";
        case Key::BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3:
            return "m_voiceoffreedom";
        case Key::SAFE_PASSAGE_3:
            return "m_safepassage";
        case Key::ORDINARY_MEN:
            return "m_ordanaryman";
        default:
            return {};
    }
}

// A type that was never fulfilled has no entry and counts as zero; the lookup adds none to the
// map.
int CountOf(const std::map<keys::ActionType, int>& counts, keys::ActionType type) {
    auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

std::string Where(int line, std::string_view column) {
    return std::string(VOVER_File::Data_Achievements) + " line " + std::to_string(line) +
           ", column " + std::string(column);
}

}  // namespace

// A newcomer that fails to claim the singleton returns before it reads the table, so a single
// manager holds the rows.
void AchivementManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    // Only a root object is marked to survive scene loads; a child shares the fate of its parent.
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
    InitAchivements();
}

void AchivementManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

// Adds the table's rows to the list and may be called again: rows are matched by ID, and those
// already listed stay as they are. An empty table changes nothing and logs nothing.
void AchivementManager::InitAchivements() {
    CSVHelper table = TableReader::Data(VOVER_File::Data_Achievements, ",");
    if (table.Length() == 0) return;
    // One missing column rejects the whole table, since each row needs all five cells.
    for (std::string_view column : kColumns) {
        if (table.Contains(column)) continue;
        engine::Log::Error("Achievement\t" + std::string(VOVER_File::Data_Achievements) +
                           " has no column " + std::string(column) + "; no achievement is read.");
        return;
    }
    TableReader::WarnAboutShortLines(table, VOVER_File::Data_Achievements);
    int lineNumber = 1;
    for (const CSVHelper::Line line : table) {
        ++lineNumber;
        const std::optional<int> id = TableCells::TryInt(line["ID"]);
        const std::optional<int> threshold = TableCells::TryInt(line["Int-Value"]);
        // One mistyped number loses its own row, not the rows after it.
        if (!id || !threshold) {
            // If both numbers are bad the message names ID, because that one is checked first.
            engine::Log::Error("Achievement\t" + Where(lineNumber, id ? "Int-Value" : "ID") +
                               " holds no whole number; the row is skipped.");
            continue;
        }
        const std::string_view type = line["UnlockType"];
        // An unknown scope is only a warning: the row is kept and counts as Chapter.
        const std::optional<UnlockType> scope = engine::Enum<UnlockType>::Parse(type);
        if (!scope)
            engine::Log::Warning("Achievement\t" + Where(lineNumber, "UnlockType") + " \"" +
                                 std::string(type) + "\" is no scope; it counts as Chapter.");
        // The table is read on every completed data bundle; a second read must neither list
        // an achievement twice nor forget what it knew.
        const bool known =
            std::any_of(Achivements.begin(), Achivements.end(),
                        [&](const AchievementData& a) { return a.AchievementID == *id; });
        // The first row with an ID wins, also within one reading: of two rows with ID 5, the
        // second is dropped.
        if (known) continue;
        Achivements.emplace_back(*id, *threshold, std::string(line["String-Value"]),
                                 scope.value_or(UnlockType::Chapter), std::string(line["SteamID"]));
    }
}

// The reverse of ItemCondition, read from the same table so that the two cannot disagree.
std::optional<ItemData::ItemKey> AchivementManager::ItemOfCondition(std::string_view stringValue) {
    for (const auto& [item, key] : kItemConditions)
        if (key == stringValue) return item;
    return std::nullopt;
}

// The pointers lead into the manager's own list. Use them at once and don't keep them: a later
// InitAchivements may add rows and move the list's storage.
std::vector<const AchievementData*> AchivementManager::RowsOf(std::string_view stringValue) {
    std::vector<const AchievementData*> rows;
    AchivementManager* manager = instance.Get();
    if (!manager) return rows;
    for (const AchievementData& row : manager->Achivements)
        if (row.StringValue == stringValue) rows.push_back(&row);
    return rows;
}

AchivementManager::UnlockType AchivementManager::ParseUnlockType(std::string_view unlockType) {
    return engine::Enum<UnlockType>::Parse(unlockType).value_or(UnlockType::Chapter);
}

// Expects the running total and not the latest gain. A row with threshold 100 stays locked at 99
// and unlocks at 100, provided its scope equals the one reported.
void AchivementManager::S_TrackItemProgress(ItemData::ItemKey gainedItem, int totalAmount,
                                            UnlockType achievementUnlockType) {
    const std::string_view key = ItemCondition(gainedItem);
    if (key.empty()) return;
    UnlockWhere(key, [&](const AchievementData& row) {
        if (row.AchievementUnlockType != achievementUnlockType || totalAmount < row.IntValue)
            return false;
        engine::Log::Info("Enough " + std::string(key) + " Gained");
        return true;
    });
}

// Ordinary and spectacular attacks count together: 2 of the first and 1 of the second make 3,
// which meets a threshold of 3 in the same scope.
void AchivementManager::S_TrackSabotages(const std::map<keys::ActionType, int>& fullfilled,
                                         UnlockType achievementUnlockType) {
    const int count = CountOf(fullfilled, keys::ActionType::ATTACK) +
                      CountOf(fullfilled, keys::ActionType::ATTACK_SPECTACULAR);
    UnlockWhere(AchivementManager::kSabotage, [&](const AchievementData& row) {
        return row.AchievementUnlockType == achievementUnlockType && count >= row.IntValue;
    });
}

// One success is enough. The row's threshold and scope play no part, which is why the scope
// parameter has no name.
void AchivementManager::S_TrackMissionProgress(keys::ActionKey mission, bool missionSuccessful,
                                               UnlockType) {
    const std::string_view key = MissionCondition(mission);
    if (key.empty() || !missionSuccessful) return;
    UnlockWhere(key, [](const AchievementData&) { return true; });
}

// The limit is the constant and not the row's own number: 4 arrests do nothing, 5 or more unlock.
void AchivementManager::S_CheckArrestedState(int arestedCount) {
    if (arestedCount < kArrestsThatEarn) return;
    UnlockWhere(AchivementManager::kPlayerArrested, [](const AchievementData&) { return true; });
}

// Two independent rules, group size and survival; a run can earn both, one or neither.
void AchivementManager::S_CheckDataController(const RunState& run) {
    // Empty references in the member list are skipped before their status is read.
    const auto active = std::count_if(
        run.allMemberData.begin(), run.allMemberData.end(),
        [](const RunState::MemberRef& m) { return m && m->status == MemberData::Status::active; });
    // Removed members count as well, so losing people does not make a group small: 5 active and 2
    // removed are 7 and earn it, while 5 active and 3 removed are 8 and miss it.
    const auto everyone = active + static_cast<long>(run.removedMember.size());
    if (everyone < kSmallestGroupThatMisses)
        UnlockWhere("FinishSmallSeven", [](const AchievementData&) { return true; });
    if (!run.MemberDied)
        UnlockWhere("Chapter4WithoutDying", [](const AchievementData&) { return true; });
}

// Here the string value holds a scene name. The loop walks the list itself instead of using
// RowsOf, because RowsOf gives read-only rows and the flag has to be written.
void AchivementManager::HECompletedCallback(std::string_view InHESceneName) {
    for (AchievementData& row : Achivements) {
        if (row.StringValue != InHESceneName) continue;
        UnlockAchivement(row.SteamID);
        // UnlockAchivement knows just the platform's key and cannot mark the row, so the flag is
        // set here.
        row.IsUnlocked = true;
    }
}

// Takes the platform's key, not the table's ID. The two services are asked independently, and one
// that is absent is passed over.
void AchivementManager::UnlockAchivement(std::string_view AchivementID) {
    if (MobileAchievementManager* mobile = MobileAchievementManager::Instance())
        mobile->UnlockAchievement(std::string(AchivementID));
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->UnlockAchivements(AchivementID);
}

// Goes by the loaded rows and tests no condition; without a manager there are none to go by.
void AchivementManager::UnlockAllAchivements() {
    AchivementManager* manager = instance.Get();
    if (!manager) return;
    for (const AchievementData& row : manager->Achivements)
        PlatformManagerBase::S_UnlockAchivements(row.SteamID);
}

// The counterpart of UnlockAllAchivements: it asks the platform to lock the achievement of each
// loaded row.
void AchivementManager::ClearAllAchivements() {
    AchivementManager* manager = instance.Get();
    if (!manager) return;
    for (const AchievementData& row : manager->Achivements)
        PlatformManagerBase::S_LockAchievements(row.SteamID);
}
