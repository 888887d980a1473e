#include "members/PerkCondition.h"

#include <algorithm>

#include "base/ItemData.h"
#include "base/TableCells.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionType.h"
#include "base/actions/CategoryKey.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

using Type = keys::PerkConditionType;

template <class E>
int IdentifierOf(std::string_view name, keys::PerkKey perk, std::string_view what) {
    if (auto value = TableCells::Enum<E>(name)) return static_cast<int>(*value);
    engine::Log::Warning("Perk\t" + engine::Enum<keys::PerkKey>::Name(perk) + " contains unknown " +
                         std::string(what) + ": " + std::string(name));
    return 0;
}

PerkTypeAndID ReadAlternative(std::string_view alternative, keys::PerkKey perk) {
    PerkTypeAndID entry;
    std::vector<std::string_view> parts = engine::TextTools::Split(alternative, '-');
    if (parts.size() != 2) {
        engine::Log::Warning("Perk\t Unreadable Condition: '" + std::string(alternative) + "'\n");
        return entry;
    }
    auto type = TableCells::Enum<Type>(parts[0]);
    if (!type) {
        engine::Log::Error("Perk\t" + engine::Enum<keys::PerkKey>::Name(perk) +
                           ": Condition not in ConditionType-Enum: '" + std::string(parts[0]) +
                           "'");
        return entry;
    }
    entry.condition = *type;
    switch (*type) {
        case Type::ActionSuccess:
            entry.appliedID = IdentifierOf<keys::ActionKey>(parts[1], perk, "ActionKey");
            break;
        case Type::Category:
            entry.appliedID = IdentifierOf<keys::CategoryKey>(parts[1], perk, "ActionCategory");
            break;
        case Type::GainedItem:
            entry.appliedID = IdentifierOf<ItemData::ItemKey>(parts[1], perk, "ItemKey");
            break;
        case Type::ActionType:
            entry.appliedID = IdentifierOf<keys::ActionType>(parts[1], perk, "ActionType");
            break;
        default:
            engine::Log::Warning("Perk\nNo definition for Category " +
                                 engine::Enum<Type>::Name(*type));
            break;
    }
    return entry;
}

bool Counts(Type type) { return type != Type::NONE; }

}  // namespace

void PerkCondition::CreateSubConditions(const std::vector<std::string>& conditions,
                                        const std::vector<int>& requiredAmounts,
                                        Registry& callList) {
    subConditions.clear();
    for (size_t cell = 0; cell < conditions.size(); ++cell) {
        if (conditions[cell].empty()) continue;
        std::vector<PerkTypeAndID> entries;
        for (std::string_view alternative : engine::TextTools::Split(conditions[cell], ';'))
            entries.push_back(ReadAlternative(alternative, perkKey));

        std::unique_ptr<PerkSubCondition> sub;
        if (entries.size() == 1) {
            auto one = std::make_unique<PerkSubConditionONE>();
            one->counted = entries[0];
            callList[entries[0].RegistryKey()].push_back(one.get());
            sub = std::move(one);
        } else {
            auto either = std::make_unique<PerkSubConditionOR>();
            for (const PerkTypeAndID& entry : entries)
                if (Counts(entry.condition)) callList[entry.RegistryKey()].push_back(either.get());
            either->conditionDuo = std::move(entries);
            sub = std::move(either);
        }
        sub->requiredAmount = cell < requiredAmounts.size() ? requiredAmounts[cell] : 0;
        sub->parent = this;
        subConditions.push_back(std::move(sub));
    }
}

bool PerkCondition::UpdateFullfilled() {
    fullfilled = std::all_of(subConditions.begin(), subConditions.end(),
                             [](const auto& sub) { return sub->fullfilled; });
    return fullfilled;
}
