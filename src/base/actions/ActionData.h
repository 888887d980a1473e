#pragma once

#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/VOVER_Const.h"
#include "base/actions/ActionCategoryData.h"
#include "base/actions/ActionDataEnums.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextData.h"
#include "base/actions/ActionTextID.h"
#include "base/actions/ActionType.h"
#include "base/actions/BoniMaliHelper.h"
#include "base/keys/DisruptionKey.h"
#include "base/keys/DistrictKey.h"
#include "base/keys/ItemModifier.h"

// One row of an action table together with the action's state in the current run.
class ActionData {
public:
    using ActionKey = keys::ActionKey;
    using ActionType = keys::ActionType;
    using MissionType = keys::MissionType;
    using Direction = keys::Direction;
    using OneShotEvent = keys::OneShotEvent;
    using Location = keys::Location;
    using Ref = std::shared_ptr<ActionData>;

    struct RequiredItem {
        ItemData::ItemKey key = ItemData::ItemKey::NONE;
        int amount = 0;
        friend bool operator==(const RequiredItem&, const RequiredItem&) = default;
    };

    static constexpr int kItemKinds = 51;

    ActionKey actionKey = ActionKey::NONE;
    ActionType actionType = ActionType::NONE;
    MissionType missionType = MissionType::Normal;
    ActionCategoryData::CategoryKey category = ActionCategoryData::CategoryKey::NONE;
    // Empty with `hasUsedTextColumn` false when the table had no UsedTextID column.
    std::vector<ActionTextData::ActionTextID> usedActionTexts;
    ActionTextData currentActionText;
    Direction direction = Direction::NONE;
    float difficulty = 0;
    int duration = 1;
    std::vector<RequiredItem> requiredItems;
    ItemData::ItemKey gainedItem = ItemData::ItemKey::NONE;
    int minMember = 0;
    bool dangerous = false;
    int mission_risk = 0;
    int energyInfluence = 0;
    int moralInfluence = 0;
    MemberData::Ability required_skill_1 = MemberData::Ability::none;
    MemberData::Ability required_skill_2 = MemberData::Ability::none;
    int max_amount_produced = 0;
    Location location = Location::NONE;
    ActionKey requiredTokenData = ActionKey::NONE;
    std::vector<ActionKey> requiredTokenChapter;
    bool showWithoutTokenOrSupport = false;
    ActionKey producedTokenData = ActionKey::NONE;
    std::vector<ActionKey> producedTokenChapter;
    keys::DistrictKey chapterDistrict = keys::DistrictKey::MITTE;
    bool useUpRequiredToken = false;
    bool unlocked = false;
    bool unlockedSeen = false;
    int supportToUnlockData = 0;
    int supportToUnlockChapter = 0;
    int weekToUnlock = 0;
    int availableForWeeks = 0;
    int weekToDisappear = 0;
    std::string requiredBuilding;
    OneShotEvent oneShotEvent = OneShotEvent::NO;
    std::vector<keys::DisruptionKey> additionalDisruptions;
    std::vector<float> disruptionChance;
    BoniMaliHelper::BoniMaliCollection boni;
    BoniMaliHelper::BoniMaliCollection mali;
    std::array<ItemData::EffectivityModifier, kItemKinds> itemEffectivity{};
    bool alreadyAppeared = false;
    bool alreadyDisappeared = false;
    MemberData::Gender unlockChar = MemberData::Gender::none;
    bool hasUsedTextColumn = false;

    // Reads one row; defaults come from the controller's category table and item rows.
    void SerializeFromCSV(const CSVHelper::Line& line);

    static ActionKey ActionKeyFromString(std::string_view text);
    static ActionType ActionTypeFromString(std::string_view text);
    static bool IsFindMemberCandidates(ActionType type) { return type == ActionType::FIND_MEMBER; }
    // The building cells the map's visibility rule accepts, exactly as written.
    static constexpr std::string_view kNoBuilding = "NONE";
    static constexpr std::string_view kWorkshop = "WORKSHOP";
    static constexpr std::string_view kHideout = "HIDEOUT";
    static bool IsKnownBuilding(std::string_view cell) {
        return cell == kNoBuilding || cell == kWorkshop || cell == kHideout;
    }

    void SortDisruptions();
    void SerialiseTypeModifiers(const CSVHelper::Line& line, std::span<const ItemData> itemRows);
    // Fills the selected field of every item kind from one effectivity cell and returns the
    // per-type values it started from.
    std::array<float, 11> DataStringToTypeEffectivity(std::string_view text, bool default1,
                                                      keys::ItemModifier modifier,
                                                      std::span<const ItemData> itemRows);
    float Effectivity(ItemData::ItemKey item, keys::ItemModifier modifier) const;
    bool EffectiveExceptSavingThrow(ItemData::ItemKey item) const;

    // The cell one column would hold for this row, as the tables write it (development tools).
    bool ValueToTableEntry(VOVER_Const::eActionDataColumn column, std::string& result) const;
    // The localised word for a risk value, in upper case.
    static std::string GetRisk(int risk_value);

    // Run state and tokens.
    // The row's risk raised by its district's threat level, as the map and the results see it.
    int MissionRisk(keys::DistrictKey district) const;
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value);
    bool RequiredTokenPresent() const;
    MemberData::Gender Supporter();
    void SetSupporter(MemberData::Gender gender) { unlockChar = gender; }
    static void ResetAll();
    void ResetToken();
    void Fullfill_Perk();
    void Fullfill_Special();
    static void AllInChain_Data(ActionKey unlockToken, std::vector<Ref>& allAffected);
    static void AllInChain(ActionKey unlockToken, std::span<const Ref> rows,
                           std::vector<Ref>& allAffected);

    // Texts.
    ActionTextData::ActionTextID currentActionTextID() const;
    // A row without text ids shows the record set on it; otherwise the current language's
    // record of its current text id.
    const ActionTextData& ActionTexts() const;
    void SetActionTexts(ActionTextData texts);

private:
    float& EffectivityField(ItemData::ItemKey item, keys::ItemModifier modifier);
    void ReadRequiredItem(const CSVHelper::Line& line, std::string_view itemColumn,
                          std::string_view amountColumn);
    void ReadDisruptions(std::string_view cell);
};
