#pragma once

#include <string>
#include <utility>

#include "base/keys/AchievementUnlockType.h"

// One row of the achievement table: what has to be counted, in which record, and the key the
// platform knows the achievement by.
struct AchievementData {
    using UnlockType = keys::EAchievementUnlockType;

    AchievementData() = default;
    AchievementData(int achievementID, int intValue, std::string stringValue,
                    UnlockType achievementUnlockType, std::string steamID)
        : AchievementID(achievementID),
          IntValue(intValue),
          StringValue(std::move(stringValue)),
          AchievementUnlockType(achievementUnlockType),
          SteamID(std::move(steamID)) {}

    int AchievementID = 0;
    int IntValue = 0;
    std::string StringValue;
    UnlockType AchievementUnlockType = UnlockType::Chapter;
    std::string SteamID;
    bool IsUnlocked = false;
};
