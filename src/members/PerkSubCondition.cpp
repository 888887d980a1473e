#include "members/PerkSubCondition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "members/PerkCondition.h"
#include "members/ProgressTracker.h"

namespace {

std::string TypeName(keys::PerkConditionType type) {
    return engine::Enum<keys::PerkConditionType>::Name(type);
}

}  // namespace

std::string PerkTypeAndID::RegistryKey() const {
    return TypeName(condition) + ":" + std::to_string(appliedID);
}

bool PerkSubCondition::CheckWholeCondition(keys::PerkConditionType condition, int elementID,
                                           int currentValue, keys::PerkKey& key) {
    if (!fullfilled && CheckFullfilled(condition, elementID, currentValue) && parent)
        parent->UpdateFullfilled();
    key = parent ? parent->perkKey : keys::PerkKey::NONE;
    return parent && parent->fullfilled;
}

bool PerkSubConditionONE::CheckFullfilled(keys::PerkConditionType condition, int elementID,
                                          int currentValue) {
    if (condition == counted.condition && elementID == counted.appliedID) {
        fullfilled = currentValue >= requiredAmount;
    } else {
        engine::Log::Warning("Perk\tCondition got called unexpectedly: " + TypeName(condition) +
                             " = " + TypeName(counted.condition) + " " + std::to_string(elementID) +
                             " = " + std::to_string(counted.appliedID) + "?");
    }
    if (fullfilled)
        ProgressTracker::FullfilledSubCondition(counted.condition, counted.appliedID, this);
    return fullfilled;
}

bool PerkSubConditionOR::CheckFullfilled(keys::PerkConditionType condition, int elementID,
                                         int currentValue) {
    int sum = currentValue;
    for (const PerkTypeAndID& entry : conditionDuo)
        if (entry.condition != condition || entry.appliedID != elementID)
            sum += ProgressTracker::GetConditionValue_Playtrough(entry.condition, entry.appliedID);
    fullfilled = sum >= requiredAmount;
    if (fullfilled)
        for (const PerkTypeAndID& entry : conditionDuo)
            ProgressTracker::FullfilledSubCondition(entry.condition, entry.appliedID, this);
    return fullfilled;
}

std::vector<PerkTypeAndID> PerkSubConditionOR::Counted() const {
    std::vector<PerkTypeAndID> distinct;
    for (const PerkTypeAndID& entry : conditionDuo)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const PerkTypeAndID& seen) {
                return seen.condition == entry.condition && seen.appliedID == entry.appliedID;
            }))
            distinct.push_back(entry);
    return distinct;
}
