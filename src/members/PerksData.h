#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/keys/Language.h"
#include "members/PerkBonus.h"
#include "members/PerkCondition.h"

// The perk tables of the progress tracker: unlock conditions with their registry, and bonuses.
class PerksData {
public:
    using PerkKey = keys::PerkKey;
    using BonusMap = std::map<PerkKey, std::shared_ptr<PerkBonus>>;

    // Conditions sit behind pointers: their sub-conditions point back at them.
    std::map<PerkKey, std::unique_ptr<PerkCondition>> perkConditions;
    PerkCondition::Registry stringToPerkSubCondition;
    BonusMap perkBonus;

    void LoadConditions();
    // The keys of the stored rows whose contact is a generated person, in table order.
    static std::vector<PerkKey> LoadBonuses(BonusMap& result);
    void UpdateTexts(keys::Language language);
    std::vector<PerkKey> CheckFullfilled(keys::PerkConditionType conditionType, int elementID);
};
