#pragma once

#include <string>
#include <vector>

#include "members/PerkKey.h"

class PerkCondition;

// One counted thing of a condition cell: a condition type and the value of its identifier.
struct PerkTypeAndID {
    keys::PerkConditionType condition = keys::PerkConditionType::NONE;
    int appliedID = 0;

    std::string RegistryKey() const;
};

// One cell of a perk's condition row. The cells of a row must all be met.
class PerkSubCondition {
public:
    bool fullfilled = false;
    int requiredAmount = 0;
    PerkCondition* parent = nullptr;

    virtual ~PerkSubCondition() = default;
    // The kind's own test for a count of one of its things.
    virtual bool CheckFullfilled(keys::PerkConditionType condition, int elementID,
                                 int currentValue) = 0;
    // The things whose counts this cell adds up, each once.
    virtual std::vector<PerkTypeAndID> Counted() const = 0;
    // Tests this cell; answers whether the whole row is met now, with the row's perk.
    bool CheckWholeCondition(keys::PerkConditionType condition, int elementID, int currentValue,
                             keys::PerkKey& key);
};

// A cell naming one thing.
class PerkSubConditionONE : public PerkSubCondition {
public:
    PerkTypeAndID counted;
    bool CheckFullfilled(keys::PerkConditionType condition, int elementID,
                         int currentValue) override;
    std::vector<PerkTypeAndID> Counted() const override { return {counted}; }
};

// A cell naming several things whose counts add up.
class PerkSubConditionOR : public PerkSubCondition {
public:
    std::vector<PerkTypeAndID> conditionDuo;
    bool CheckFullfilled(keys::PerkConditionType condition, int elementID,
                         int currentValue) override;
    std::vector<PerkTypeAndID> Counted() const override;
};
