#include "platform/AchivementManager.h"

#include <algorithm>

#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "platform/PlatformManagerBase.h"

void AchivementManager::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void AchivementManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void AchivementManager::InitAchivements() {
    CSVHelper table = TableReader::Data(VOVER_File::Data_Achievements, ",");
    TableReader::WarnAboutShortLines(table, VOVER_File::Data_Achievements);
    for (const CSVHelper::Line line : table) {
        Achievement achievement;
        achievement.unlockType = std::string(line["UnlockType"]);
        achievement.id = TableCells::Int(line, "ID", achievement.id);
        achievement.intValue = TableCells::Int(line, "Int-Value", achievement.intValue);
        achievement.stringValue = std::string(line["String-Value"]);
        achievement.steamId = std::string(line["SteamID"]);
        // The table is read on every completed data bundle; a second read must neither list
        // an achievement twice nor forget that it was unlocked.
        const bool known =
            std::any_of(achievements.begin(), achievements.end(),
                        [&](const Achievement& a) { return a.id == achievement.id; });
        if (!known) achievements.push_back(std::move(achievement));
    }
}

namespace {

using UnlockType = AchivementManager::UnlockType;

// Unlocks every row with the condition key that `earned` accepts.
template <class Earned>
void UnlockWhere(std::string_view conditionKey, Earned earned) {
    AchivementManager* manager = AchivementManager::instance.Get();
    if (!manager) return;
    for (const AchivementManager::Achievement& row : manager->achievements)
        if (row.stringValue == conditionKey && earned(row))
            AchivementManager::UnlockAchivement(row.steamId);
}

std::string_view ItemCondition(ItemData::ItemKey item) {
    switch (item) {
        case ItemData::ItemKey::MONEY:
            return "DonationsGained";
        case ItemData::ItemKey::SUPPORTER:
            return "SupporterGained";
        case ItemData::ItemKey::PEOPLE_HIDDEN:
            return "HideFromPersecution";
        case ItemData::ItemKey::PEOPLE_RESCUED:
            return "SaveFromPersecution";
        case ItemData::ItemKey::PEOPLE_FREED:
            return "FreeFromPrison";
        default:
            return {};
    }
}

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

int CountOf(const std::map<keys::ActionType, int>& counts, keys::ActionType type) {
    auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

AchivementManager::UnlockType AchivementManager::ParseUnlockType(std::string_view unlockType) {
    return engine::Enum<UnlockType>::Parse(unlockType).value_or(UnlockType::Chapter);
}

void AchivementManager::S_TrackItemProgress(ItemData::ItemKey gainedItem, int totalAmount,
                                            UnlockType achievementUnlockType) {
    const std::string_view key = ItemCondition(gainedItem);
    if (key.empty()) return;
    UnlockWhere(key, [&](const Achievement& row) {
        if (ParseUnlockType(row.unlockType) != achievementUnlockType || totalAmount < row.intValue)
            return false;
        engine::Log::Info("Enough " + std::string(key) + " Gained");
        return true;
    });
}

void AchivementManager::S_TrackSabotages(const std::map<keys::ActionType, int>& fullfilled,
                                         UnlockType achievementUnlockType) {
    const int count = CountOf(fullfilled, keys::ActionType::ATTACK) +
                      CountOf(fullfilled, keys::ActionType::ATTACK_SPECTACULAR);
    UnlockWhere("CommitSabotage", [&](const Achievement& row) {
        return ParseUnlockType(row.unlockType) == achievementUnlockType && count >= row.intValue;
    });
}

void AchivementManager::S_TrackMissionProgress(keys::ActionKey mission, bool missionSuccessful,
                                               UnlockType) {
    const std::string_view key = MissionCondition(mission);
    if (key.empty() || !missionSuccessful) return;
    UnlockWhere(key, [](const Achievement&) { return true; });
}

void AchivementManager::S_CheckArrestedState(int arestedCount) {
    if (arestedCount < 5) return;
    UnlockWhere("PlayerArrested", [](const Achievement&) { return true; });
}

void AchivementManager::UnlockAchivement(std::string_view achivementID) {
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        platform->UnlockAchivements(achivementID);
}
