#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "members/PerkSubCondition.h"

// The unlock condition of one perk: every sub-condition must be met.
class PerkCondition {
public:
    using ConditionType = keys::PerkConditionType;
    using TypeAndID = PerkTypeAndID;
    using Registry = std::map<std::string, std::vector<PerkSubCondition*>>;

    keys::PerkKey perkKey = keys::PerkKey::NONE;
    bool fullfilled = false;
    std::vector<std::unique_ptr<PerkSubCondition>> subConditions;

    // Builds one sub-condition per non-empty cell and registers it under each thing it counts.
    void CreateSubConditions(const std::vector<std::string>& conditions,
                             const std::vector<int>& requiredAmounts, Registry& callList);
    bool UpdateFullfilled();
};
