#pragma once

#include <optional>
#include <vector>

#include "base/ItemData.h"
#include "base/keys/DisruptionChoice.h"
#include "base/keys/DisruptionResult.h"

class ActionObject;

// One reaction to a disruption with the packed item that helps it most.
class MissionDisruptionChoice {
public:
    using Type = keys::DisruptionChoice;

    struct HelpfullItem {
        ItemData item;
        float itemEffect = 0;
        int usedAmount = 0;
    };

    Type type = Type::NONE;
    float baseSucessChance = 50;
    float baseReward = 0.5f;
    std::vector<HelpfullItem> helpfulItems;
    std::optional<ItemData> item;
    float itemEffect = 0;
    int usedAmount = 0;
    // Money is a resource: among resources only it carries a saving throw, so it is the one
    // resource that helps, in full, as the rule of the usable amounts has it.
    std::vector<ItemData::Type> useful{ItemData::Type::BRIBE, ItemData::Type::WEAPON,
                                       ItemData::Type::DECEPTION, ItemData::Type::VEHICLE,
                                       ItemData::Type::RESOURCE};
    keys::DisruptionResult result = keys::DisruptionResult::NOPROBLEM;

    // The stacks that help: a saving throw above 0, counted once per useful type they match.
    std::vector<ItemData> GetRelevant(const ActionObject& mission) const;
    // Prepares the reaction's items, best first, and answers them in inventory order.
    std::vector<HelpfullItem> MostHelpfull(const ActionObject& mission);
    std::vector<ItemData> HelpfulAsList() const;
    void MatchItem(const ActionObject& mission);

    // Money counts in full; any other item at most once per involved member.
    static int UsableAmount(const ItemData& stack, const ActionObject& mission);
    static float SavingThrow(const ItemData& stack);
};
