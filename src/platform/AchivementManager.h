#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/keys/AchievementUnlockType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The stand-in of the platform's achievement keeper: it reads the achievement table once the
// data bundle is there. Unlocking and reporting come with the platform layer.
class AchivementManager : public engine::Behaviour {
public:
    struct Achievement {
        std::string unlockType;
        int id = 0;
        int intValue = 0;
        std::string stringValue;
        std::string steamId;
        bool unlocked = false;
    };

    using UnlockType = keys::EAchievementUnlockType;

    static inline engine::Ref<AchivementManager> instance;
    std::vector<Achievement> achievements;

    // Appends one record per row; the list is not cleared first.
    void InitAchivements();

    // The counting rules; each does nothing without a manager. A scope is compared with the
    // row's UnlockType, where anything but a member name or number reads as `Chapter`.
    static void S_TrackItemProgress(ItemData::ItemKey gainedItem, int totalAmount,
                                    UnlockType achievementUnlockType);
    static void S_TrackSabotages(const std::map<keys::ActionType, int>& actionTypesFullfilled,
                                 UnlockType achievementUnlockType);
    static void S_TrackMissionProgress(keys::ActionKey mission, bool missionSuccessful,
                                       UnlockType achievementUnlockType);
    static void S_CheckArrestedState(int arestedCount);
    static void UnlockAchivement(std::string_view achivementID);
    static UnlockType ParseUnlockType(std::string_view unlockType);

protected:
    void Awake() override;
    void OnDestroy() override;
};
