#include "base/actions/ActionData.h"

#include <algorithm>
#include <map>

#include "base/RunState.h"
#include "base/TableCells.h"
#include "base/actions/BoolCell.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

using Item = ItemData::ItemKey;
using Modifier = keys::ItemModifier;
using Disruption = keys::DisruptionKey;

int ItemIndex(Item item) {
    int index = static_cast<int>(item);
    return index >= 0 && index < ActionData::kItemKinds ? index : -1;
}

std::string_view ColumnFor(Modifier modifier) {
    switch (modifier) {
        case Modifier::SUCCESS:
            return "ItemSuccessChance";
        case Modifier::REWARD:
            return "ItemRewardModifier";
        case Modifier::RISK:
            return "ItemDetectionRisk";
        case Modifier::SAVINGTHROW:
            return "ItemSavingThrow";
    }
    return "";
}

}  // namespace

ActionData::ActionKey ActionData::ActionKeyFromString(std::string_view text) {
    if (auto key = TableCells::Enum<ActionKey>(text)) return *key;
    engine::Log::Error("No Action Key found for action name: '" + std::string(text) + "'");
    return ActionKey::NO_ACTION;
}

ActionData::ActionType ActionData::ActionTypeFromString(std::string_view text) {
    if (auto type = TableCells::Enum<ActionType>(text)) return *type;
    engine::Log::Warning("No Action Type found for action name '" + std::string(text) + "'");
    return ActionType::NONE;
}

void ActionData::SerializeFromCSV(const CSVHelper::Line& line) {
    const ActionCategoryData& categories = RunState::actionCategories;
    const std::vector<ItemData> itemRows = RunState::GetBaseItemData();

    actionKey = ActionKeyFromString(line["ActionName"]);
    const std::string key = engine::Enum<ActionKey>::Name(actionKey);
    actionType = ActionTypeFromString(line["ActionType"]);

    missionType = MissionType::Normal;
    if (auto cell = line.TryCell("MissionType"); cell && !cell->empty()) {
        if (auto type = TableCells::Enum<MissionType>(*cell))
            missionType = *type;
        else
            engine::Log::Warning(key + ": Unknown MissionType '" + std::string(*cell) + "'");
    }

    category = ActionCategoryData::CategoryKey::NONE;
    if (auto cell = line.TryCell("ActionCategory"); cell && !cell->empty()) {
        if (auto found = TableCells::Enum<ActionCategoryData::CategoryKey>(*cell))
            category = *found;
        else
            engine::Log::Error(key + ": Unknown Category '" + std::string(*cell) + "'");
    }
    const ActionCategoryData::Category& defaults = categories[category];

    usedActionTexts.clear();
    hasUsedTextColumn = line.Contains("UsedTextID");
    if (hasUsedTextColumn) {
        for (std::string_view piece : engine::TextTools::Split(line["UsedTextID"], ';')) {
            auto id = TableCells::Enum<ActionTextData::ActionTextID>(piece);
            if (!id)
                engine::Log::Warning("Data\t" + key + ": Unknown ActionTextID '" +
                                     std::string(piece) + "'\n");
            usedActionTexts.push_back(id.value_or(ActionTextData::ActionTextID::NONE));
        }
    }

    direction = Direction::NONE;
    if (auto cell = line.TryCell("Direction")) {
        if (auto found = TableCells::Enum<Direction>(*cell))
            direction = *found;
        else
            engine::Log::Error(key + ": Unknown Direction " + std::string(*cell));
    } else {
        engine::Log::Warning(key + " has no Direction Column");
    }

    gainedItem = ItemData::ItemKeyFromString(line["ProducedResource"]);

    requiredTokenData = ActionKeyFromString(line["RequiredToken"]);
    requiredTokenChapter.clear();
    if (requiredTokenData != ActionKey::NONE) requiredTokenChapter.push_back(requiredTokenData);
    producedTokenData = ActionKeyFromString(line["ProducedToken"]);
    producedTokenChapter.clear();
    if (producedTokenData != ActionKey::NONE) producedTokenChapter.push_back(producedTokenData);

    requiredBuilding = std::string(line["RequiredBuilding"]);
    if (!IsKnownBuilding(requiredBuilding))
        engine::Log::Warning("Data\t" + key + ": RequiredBuilding '" + requiredBuilding +
                             "' is none of NONE, WORKSHOP and HIDEOUT; the action never shows");

    std::string_view firstSkill = line["FirstRequiredSkill"];
    if (firstSkill.empty()) {
        required_skill_1 = defaults.skill_1;
    } else if (auto skill = TableCells::Enum<MemberData::Ability>(firstSkill)) {
        required_skill_1 = *skill;
    } else {
        engine::Log::Error(key + ": Unknown FirstRequiredSkill '" + std::string(firstSkill) + "'");
        required_skill_1 = MemberData::Ability::none;
    }
    required_skill_2 = MemberData::Ability::none;
    if (auto cell = line.TryCell("SecondRequiredSkill")) {
        if (cell->empty()) {
            required_skill_2 = defaults.skill_2;
        } else if (auto skill = TableCells::Enum<MemberData::Ability>(*cell)) {
            required_skill_2 = *skill == required_skill_1 ? MemberData::Ability::none : *skill;
        } else {
            engine::Log::Error(key + ": Unknown SecondRequiredSkill '" + std::string(*cell) + "'");
        }
    }

    std::string_view showCell = line["ShowWithoutTokenOrSupport"];
    auto show = BoolCell::Read(showCell);
    if (!show)
        engine::Log::Warning("Data\t" + key + ": Irregular ShowWithoutTokenOrSupport '" +
                             std::string(showCell) + "'\n");
    showWithoutTokenOrSupport = show.value_or(false);

    std::string locationCell(line["Location"]);
    std::erase(locationCell, ' ');
    location = TableCells::Enum<Location>(locationCell).value_or(Location::NONE);

    std::string_view dangerousCell = line["Dangerous"];
    auto isDangerous = BoolCell::Read(dangerousCell);
    if (!isDangerous)
        engine::Log::Error(key + ": Unknown Value for Dangerous: '" + std::string(dangerousCell) +
                           "'");
    dangerous = isDangerous.value_or(false);

    difficulty = TableCells::Float(line, "Difficulty", difficulty);

    requiredItems.clear();
    ReadRequiredItem(line, "FirstRequiredItem", "FirstItemAmount");
    ReadRequiredItem(line, "SecondRequiredItem", "SecondItemAmount");

    minMember = TableCells::Int(line, "MinMember", minMember);
    mission_risk = TableCells::Int(line, "MissionRisk", mission_risk);
    if (auto cell = line.TryCell("MoraleInfluence")) {
        moralInfluence = TableCells::Int(line, "MoraleInfluence", moralInfluence);
    } else {
        engine::Log::Warning(key + " needs MoraleInfluence Column");
        moralInfluence = 0;
    }
    max_amount_produced = TableCells::Int(line, "ProducedAmountMax", max_amount_produced);
    supportToUnlockData = TableCells::Int(line, "SupportToUnlock", supportToUnlockData);
    supportToUnlockChapter = supportToUnlockData;
    weekToUnlock = TableCells::Int(line, "WeekToUnlock", weekToUnlock);
    availableForWeeks = TableCells::Int(line, "AvailableForWeeks", availableForWeeks);

    // Unlocked and OneShotEvent have no sensible guess. A bad cell is reported with the row
    // and read as locked / not one-shot, so one typo cannot make an action free or endless.
    std::string_view unlockedCell = line["Unlocked"];
    if (auto value = BoolCell::Read(unlockedCell)) {
        SetUnlocked(*value);
    } else {
        engine::Log::Error("Data\t" + key + ": Unlocked must be True or False, not '" +
                           std::string(unlockedCell) + "'");
        SetUnlocked(false);
    }
    std::string_view oneShotCell = line["OneShotEvent"];
    if (auto value = TableCells::Enum<OneShotEvent>(oneShotCell)) {
        oneShotEvent = *value;
    } else {
        engine::Log::Error("Data\t" + key + ": Unknown OneShotEvent '" + std::string(oneShotCell) +
                           "'");
        oneShotEvent = OneShotEvent::NO;
    }

    std::string_view useUpCell = line["UseUpRequiredToken"];
    auto useUp = BoolCell::Read(useUpCell);
    if (!useUp)
        engine::Log::Error("UseUpRequiredToken: Unexpected Entry for " + key + ":" +
                           std::string(useUpCell));
    useUpRequiredToken = useUp.value_or(false);

    additionalDisruptions.clear();
    disruptionChance.clear();
    if (auto cell = line.TryCell("Disruptions")) ReadDisruptions(*cell);

    std::optional<std::string_view> boniCell = line.TryCell("Boni");
    if (!boniCell || boniCell->empty())
        boni = defaults.boni;
    else if (!BoniMaliHelper::CreateCollection(*boniCell, boni))
        engine::Log::Error("Data\t" + key + " contains unknown Boni Type.");
    std::optional<std::string_view> maliCell = line.TryCell("Mali");
    if (!maliCell || maliCell->empty())
        mali = defaults.mali;
    else if (!BoniMaliHelper::CreateCollection(*maliCell, mali))
        engine::Log::Error("Data\t" + key + " contains unknown Mali Type.");

    SerialiseTypeModifiers(line, itemRows);
}

void ActionData::ReadRequiredItem(const CSVHelper::Line& line, std::string_view itemColumn,
                                  std::string_view amountColumn) {
    Item item = ItemData::ItemKeyFromString(line[itemColumn]);
    if (item == Item::NONE) return;
    std::optional<int> given = TableCells::TryInt(line[amountColumn]);
    int amount = given && *given >= 1 ? *given : ItemData::Balancing_Cost(difficulty, item);
    if (amount >= 1) requiredItems.push_back({item, amount});
}

void ActionData::ReadDisruptions(std::string_view cell) {
    const std::string key = engine::Enum<ActionKey>::Name(actionKey);
    for (std::string_view piece : engine::TextTools::Split(cell, ';')) {
        if (piece.empty()) continue;
        std::vector<std::string_view> parts = engine::TextTools::Split(piece, '_');
        auto disruption = TableCells::Enum<Disruption>(parts[0]);
        if (!disruption) {
            engine::Log::Warning(key + ": Unknown Disruption Type:" + std::string(piece));
            continue;
        }
        additionalDisruptions.push_back(*disruption);
        disruptionChance.push_back(parts.size() < 2 ? -1.0f : TableCells::Float(parts[1]));
    }
    SortDisruptions();
}

void ActionData::SortDisruptions() {
    float sum = 0;
    for (float chance : disruptionChance) sum += chance;
    if (sum > 100)
        for (float& chance : disruptionChance) chance *= 100.0f / sum;
    // A single pass on purpose: the lowest chance ends last, the rest keeps most of its order.
    for (size_t i = 0; i + 1 < disruptionChance.size(); ++i) {
        if (disruptionChance[i] < disruptionChance[i + 1]) {
            std::swap(disruptionChance[i], disruptionChance[i + 1]);
            std::swap(additionalDisruptions[i], additionalDisruptions[i + 1]);
        }
    }
}

void ActionData::SerialiseTypeModifiers(const CSVHelper::Line& line,
                                        std::span<const ItemData> itemRows) {
    DataStringToTypeEffectivity(line["ItemSuccessChance"], false, Modifier::SUCCESS, itemRows);
    DataStringToTypeEffectivity(line["ItemRewardModifier"], false, Modifier::REWARD, itemRows);
    DataStringToTypeEffectivity(line["ItemDetectionRisk"], true, Modifier::RISK, itemRows);
    DataStringToTypeEffectivity(line["ItemSavingThrow"], true, Modifier::SAVINGTHROW, itemRows);
}

std::array<float, 11> ActionData::DataStringToTypeEffectivity(std::string_view text, bool default1,
                                                              Modifier modifier,
                                                              std::span<const ItemData> itemRows) {
    std::array<float, 11> typeValues;
    typeValues.fill(default1 ? 1.0f : 0.0f);
    std::map<Item, int> itemValues;
    if (!text.empty()) {
        auto dropped = [&](std::string_view piece) {
            engine::Log::Warning("Data\t" + engine::Enum<ActionKey>::Name(actionKey) +
                                 ": unreadable piece '" + std::string(piece) + "' in " +
                                 std::string(ColumnFor(modifier)) + "; it is left out");
        };
        for (std::string_view piece : engine::TextTools::Split(text, ';')) {
            if (piece.empty()) continue;
            std::vector<std::string_view> parts = engine::TextTools::Split(piece, '_');
            std::optional<int> percent =
                parts.size() >= 2 ? TableCells::TryInt(parts[1]) : std::nullopt;
            if (!percent) {
                dropped(piece);
                continue;
            }
            if (auto type = TableCells::Enum<ItemData::Type>(parts[0])) {
                typeValues[static_cast<size_t>(*type)] = static_cast<float>(*percent) / 100.0f;
            } else if (auto item = TableCells::Enum<Item>(parts[0])) {
                // Naming a kind twice would make the result depend on which entry wins.
                if (!itemValues.emplace(*item, *percent).second)
                    engine::Log::Error("Data\t" + engine::Enum<ActionKey>::Name(actionKey) + ": " +
                                       std::string(parts[0]) + " named twice in " +
                                       std::string(ColumnFor(modifier)) +
                                       "; the first value is kept");
            } else {
                dropped(piece);
            }
        }
    }
    for (const ItemData& row : itemRows) {
        size_t type = static_cast<size_t>(row.itemType);
        if (ItemIndex(row.itemKey) >= 0 && type < typeValues.size())
            EffectivityField(row.itemKey, modifier) = typeValues[type];
    }
    for (const auto& [item, percent] : itemValues)
        if (ItemIndex(item) >= 0)
            EffectivityField(item, modifier) = static_cast<float>(percent) / 100.0f;
    return typeValues;
}

float& ActionData::EffectivityField(Item item, Modifier modifier) {
    ItemData::EffectivityModifier& entry = itemEffectivity[static_cast<size_t>(ItemIndex(item))];
    switch (modifier) {
        case Modifier::REWARD:
            return entry.reward;
        case Modifier::RISK:
            return entry.risk;
        case Modifier::SAVINGTHROW:
            return entry.savingThrow;
        case Modifier::SUCCESS:
            break;
    }
    return entry.success;
}

float ActionData::Effectivity(Item item, Modifier modifier) const {
    int index = ItemIndex(item);
    if (index < 0) return 0;
    const ItemData::EffectivityModifier& entry = itemEffectivity[static_cast<size_t>(index)];
    switch (modifier) {
        case Modifier::SUCCESS:
            return entry.success;
        case Modifier::REWARD:
            return entry.reward;
        case Modifier::RISK:
            return entry.risk;
        case Modifier::SAVINGTHROW:
            return entry.savingThrow;
    }
    engine::Log::Warning("Unknown Modifier: " + engine::Enum<Modifier>::Name(modifier));
    return 1;
}

bool ActionData::EffectiveExceptSavingThrow(Item item) const {
    return Effectivity(item, Modifier::SUCCESS) > 0 || Effectivity(item, Modifier::REWARD) > 0 ||
           Effectivity(item, Modifier::RISK) < 0;
}
