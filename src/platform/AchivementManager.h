#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/keys/AchievementUnlockType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "platform/AchievementData.h"

class RunState;

// Reads the achievement table and decides, from what the rest of the game reports, when an
// achievement is earned; the platform's service remembers it, so every rule may fire again.
class AchivementManager : public engine::Behaviour {
public:
    using UnlockType = keys::EAchievementUnlockType;

    static inline engine::Ref<AchivementManager> instance;
    std::vector<AchievementData> Achivements;

    void InitAchivements();

    // The counting rules; each does nothing without a manager.
    static void S_TrackItemProgress(ItemData::ItemKey gainedItem, int totalAmount,
                                    UnlockType achievementUnlockType);
    static void S_TrackSabotages(const std::map<keys::ActionType, int>& actionTypesFullfilled,
                                 UnlockType achievementUnlockType);
    static void S_TrackMissionProgress(keys::ActionKey mission, bool missionSuccessful,
                                       UnlockType achievementUnlockType);
    static void S_CheckArrestedState(int arestedCount);
    // The run that has just played the last week of the last chapter.
    static void S_CheckDataController(const RunState& run);
    void HECompletedCallback(std::string_view InHESceneName);

    static void UnlockAchivement(std::string_view AchivementID);
    static void UnlockAllAchivements();
    static void ClearAllAchivements();
    // Anything but a member name or number reads as `Chapter`.
    static UnlockType ParseUnlockType(std::string_view unlockType);
    static constexpr int kArrestsThatEarn = 5;
    static constexpr std::string_view kSabotage = "CommitSabotage";
    static constexpr std::string_view kPlayerArrested = "PlayerArrested";
    // The item whose gains a condition key counts, if it counts one.
    static std::optional<ItemData::ItemKey> ItemOfCondition(std::string_view stringValue);
    // The rows of that condition key or scene name, in table order; empty without a manager.
    static std::vector<const AchievementData*> RowsOf(std::string_view stringValue);

protected:
    void Awake() override;
    void OnDestroy() override;
};
