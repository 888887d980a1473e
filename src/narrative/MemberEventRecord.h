#pragma once

#include <string>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/QuirkKey.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/Enum.h"

#define MEMBER_EVENT_PRIORITY_VALUES(X) \
    X(NONE, 0) X(LOW, 25) X(MEDIUM, 50) X(HIGH, 75) X(VERY_HIGH, 100)
#define MEMBER_EVENT_WEEK_CONDITION_VALUES(X) \
    X(AFTER_WEEK, 0) X(BEFORE_WEEK, 1) X(AT_WEEK, 2) X(ANY, 3)
#define MEMBER_EVENT_LOGICAL_OPERATOR_VALUES(X) X(AND, 0) X(NOT, 1)
// clang-format off
#define MEMBER_EVENT_CHARACTER_TYPE_VALUES(X)                                        \
    X(ACTIVE_GROUP_MEMBER, 0) X(INACTIVE_GROUP_MEMBER, 1) X(FORMER_MEMBER, 2)        \
        X(SPOUSE_OF_MEMBER, 3) X(ONE, 4) X(TWO, 5) X(THREE, 6) X(PLAYER_CHARACTER, 7)
// clang-format on
#define MEMBER_EVENT_CONDITION_HANDLER_VALUES(X) X(ANY, 0) X(TRUE, 1) X(FALSE, 2)
// clang-format off
#define MEMBER_EVENT_SPOUSE_OF_VALUES(X) \
    X(NONE, 0) X(SPOUSE_OF_ONE, 1) X(SPOUSE_OF_TWO, 2) X(SPOUSE_OF_THREE, 3)
#define MEMBER_EVENT_AFFECTED_CHARACTERS_VALUES(X) \
    X(ONE, 0) X(TWO, 1) X(THREE, 2) X(NONE, 3) X(PLAYER_CHARACTER, 4) X(ENTIRE_GROUP, 5)
// clang-format on
#define MEMBER_EVENT_OUTCOME_HANDLER_VALUES(X) X(NO_CHANGE, 0) X(TRUE, 1) X(FALSE, 2)

namespace memberevents {

ENGINE_ENUM(Priority, int, MEMBER_EVENT_PRIORITY_VALUES)
ENGINE_ENUM(WeekCondition, int, MEMBER_EVENT_WEEK_CONDITION_VALUES)
ENGINE_ENUM(AffectedCharacters, int, MEMBER_EVENT_AFFECTED_CHARACTERS_VALUES)

struct RequiredItem {
    ItemData::ItemKey key = ItemData::ItemKey::NONE;
    int amount = 0;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("amount", amount);
    }
};

// One test on one role. The constructor's limits admit nobody; the catalogue reads its
// conditions over `Authored()`, where an omitted field restricts nothing.
struct CharacterCondition {
    ENGINE_NESTED_ENUM(LogicalOperator, int, MEMBER_EVENT_LOGICAL_OPERATOR_VALUES)
    ENGINE_NESTED_ENUM(CharacterType, int, MEMBER_EVENT_CHARACTER_TYPE_VALUES)
    ENGINE_NESTED_ENUM(ConditionHandler, int, MEMBER_EVENT_CONDITION_HANDLER_VALUES)
    ENGINE_NESTED_ENUM(SpouseOf, int, MEMBER_EVENT_SPOUSE_OF_VALUES)

    std::string conditionName = "Has Character";
    LogicalOperator logicalOperator = LogicalOperator::AND;
    CharacterType characterType = CharacterType::ACTIVE_GROUP_MEMBER;
    MemberData::Gender gender = MemberData::Gender::none;
    MemberData::SexualOrientation sexualOrientation = MemberData::SexualOrientation::none;
    MemberData::Status status = MemberData::Status::none;
    MemberData::MaritalStatus familyStatus = MemberData::MaritalStatus::none;
    ConditionHandler pregnant = ConditionHandler::ANY;
    ConditionHandler jewish = ConditionHandler::ANY;
    std::vector<keys::QuirkKey> characterQuirks;
    MemberData::PoliticalView politicalView = MemberData::PoliticalView::NONE;
    MemberData::Occupation occupation = MemberData::Occupation::NONE;
    MemberData::OccupationCategory occupationCategory = MemberData::OccupationCategory::NONE;
    std::string skinTone = "any";
    int loyaltyIsHigherThan = -1;
    int loyaltyIsLowerThan = -1;
    int heatIsHigherThan = -1;
    int heatIsLowerThan = -1;
    int ageBelow = -1;
    SpouseOf spouseOf = SpouseOf::NONE;
    ConditionHandler spouseIsMemberOfGroup = ConditionHandler::ANY;
    keys::MemberEventKey characterHasOutcomeToken = keys::MemberEventKey::NONE;
    std::vector<keys::MemberEventKey> additionalOutcomeToken;
    std::vector<keys::MemberEventKey> doesntHaveOutcomeToken;
    AffectedCharacters makeThisCharacter = AffectedCharacters::ONE;
    bool removeBeforeEvent = false;

    static CharacterCondition Authored() {
        CharacterCondition condition;
        condition.skinTone.clear();
        condition.loyaltyIsHigherThan = condition.loyaltyIsLowerThan = 0;
        condition.heatIsHigherThan = condition.heatIsLowerThan = condition.ageBelow = 0;
        return condition;
    }

    template <class V>
    void Fields(V& v) {
        v("conditionName", conditionName);
        v("logicalOperator", logicalOperator);
        v("characterType", characterType);
        v("gender", gender);
        v("sexualOrientation", sexualOrientation);
        v("status", status);
        v("familyStatus", familyStatus);
        v("pregnant", pregnant);
        v("jewish", jewish);
        v("characterQuirks", characterQuirks);
        v("politicalView", politicalView);
        v("occupation", occupation);
        v("occupationCategory", occupationCategory);
        v("skinTone", skinTone);
        v("loyaltyIsHigherThan", loyaltyIsHigherThan);
        v("loyaltyIsLowerThan", loyaltyIsLowerThan);
        v("heatIsHigherThan", heatIsHigherThan);
        v("heatIsLowerThan", heatIsLowerThan);
        v("ageBelow", ageBelow);
        v("spouseOf", spouseOf);
        v("spouseIsMemberOfGroup", spouseIsMemberOfGroup);
        v("characterHasOutcomeToken", characterHasOutcomeToken);
        v("additionalOutcomeToken", additionalOutcomeToken);
        v("doesntHaveOutcomeToken", doesntHaveOutcomeToken);
        v("makeThisCharacter", makeThisCharacter);
        v("removeBeforeEvent", removeBeforeEvent);
    }
};

// The catalogue file's form of a condition: the same fields over the authoring defaults.
struct AuthoredCharacterCondition : CharacterCondition {
    AuthoredCharacterCondition() : CharacterCondition(Authored()) {}
};

struct ItemChange {
    std::string itemChangeName;
    ItemData::ItemKey itemKey = ItemData::ItemKey::NONE;
    int changesBy = 0;

    template <class V>
    void Fields(V& v) {
        v("itemChangeName", itemChangeName);
        v("itemKey", itemKey);
        v("changesBy", changesBy);
    }
};

struct CharacterOutcome {
    ENGINE_NESTED_ENUM(OutcomeHandler, int, MEMBER_EVENT_OUTCOME_HANDLER_VALUES)

    std::string characterOutcomeName;
    AffectedCharacters characterAffected = AffectedCharacters::ONE;
    int loyaltyChangesBy = 0;
    int heatChangesBy = 0;
    OutcomeHandler removeFromGroup = OutcomeHandler::NO_CHANGE;
    OutcomeHandler joinGroup = OutcomeHandler::NO_CHANGE;
    OutcomeHandler pregnancyChangesTo = OutcomeHandler::NO_CHANGE;
    MemberData::Status statusChangesTo = MemberData::Status::none;
    MemberData::MaritalStatus familyStatusChangesTo = MemberData::MaritalStatus::none;
    MemberData::Occupation occupationChangesTo = MemberData::Occupation::NONE;
    keys::ActionKey sentOnMission = keys::ActionKey::NONE;
    std::vector<keys::MemberEventKey> addMemberEventTokens;
    std::vector<keys::MemberEventKey> removeMemberEventTokens;

    template <class V>
    void Fields(V& v) {
        v("characterOutcomeName", characterOutcomeName);
        v("characterAffected", characterAffected);
        v("loyaltyChangesBy", loyaltyChangesBy);
        v("heatChangesBy", heatChangesBy);
        v("removeFromGroup", removeFromGroup);
        v("joinGroup", joinGroup);
        v("pregnancyChangesTo", pregnancyChangesTo);
        v("statusChangesTo", statusChangesTo);
        v("familyStatusChangesTo", familyStatusChangesTo);
        v("occupationChangesTo", occupationChangesTo);
        v("sentOnMission", sentOnMission);
        v("addMemberEventTokens", addMemberEventTokens);
        v("removeMemberEventTokens", removeMemberEventTokens);
    }
};

struct Outcome {
    std::string outcomeName;
    int moraleChangesBy = 0;
    int supporterChangeBy = 0;
    bool addToGroupNarrativeOutcomes = false;
    keys::MemberEventKey addOtherGroupNarativeOutcome = keys::MemberEventKey::NONE;
    std::vector<ItemChange> itemChanges;
    std::vector<keys::ActionKey> addedMissionTokens;
    std::vector<keys::ActionKey> removedMissionTokens;
    std::vector<CharacterOutcome> characterOutcomes;

    template <class V>
    void Fields(V& v) {
        v("outcomeName", outcomeName);
        v("moraleChangesBy", moraleChangesBy);
        v("supporterChangeBy", supporterChangeBy);
        v("addToGroupNarrativeOutcomes", addToGroupNarrativeOutcomes);
        v("addOtherGroupNarativeOutcome", addOtherGroupNarativeOutcome);
        v("itemChanges", itemChanges);
        v("addedMissionTokens", addedMissionTokens);
        v("removedMissionTokens", removedMissionTokens);
        v("characterOutcomes", characterOutcomes);
    }
};

// The authored data of one catalogue entry. Code that builds one keeps these defaults; the
// catalogue file reads its entries over the authoring defaults (`CatalogueEntry`).
template <class Condition>
struct EventRecord {
    std::string editorName;
    // The compiled script's resource path ("MemberEvents/x"); the object loads it.
    std::string scriptName;
    keys::MemberEventKey memberEventKey = keys::MemberEventKey::NONE;
    Priority priority = Priority::NONE;
    WeekCondition weekCondition = WeekCondition::AFTER_WEEK;
    int week = 0;
    int groupSmallerThan = 6;
    int moraleSmallerThan = 101;
    int moraleBiggerThan = 0;
    keys::MemberEventKey requiresNarrativeOutcome = keys::MemberEventKey::NONE;
    std::vector<keys::MemberEventKey> notNarrativeOutcome;
    keys::ActionKey requiredMissionToken = keys::ActionKey::NONE;
    // A perk key's name; empty for none.
    std::string perkActive;
    std::vector<RequiredItem> requiredItems;
    int amountOfCharactersInvolved = 1;
    std::vector<Condition> characterConditions;
    std::vector<Outcome> outcomes;

    template <class V>
    void Fields(V& v) {
        v("editorName", editorName);
        v("inkJSONAsset", scriptName);
        v("memberEventKey", memberEventKey);
        v("priority", priority);
        v("weekCondition", weekCondition);
        v("week", week);
        v("groupSmallerThan", groupSmallerThan);
        v("moraleSmallerThan", moraleSmallerThan);
        v("moraleBiggerThan", moraleBiggerThan);
        v("requiresNarrativeOutcome", requiresNarrativeOutcome);
        v("notNarrativeOutcome", notNarrativeOutcome);
        v("requiredMissionToken", requiredMissionToken);
        v("perkActive", perkActive);
        v("requiredItems", requiredItems);
        v("amountOfCharactersInvolved", amountOfCharactersInvolved);
        v("characterConditions", characterConditions);
        v("outcomes", outcomes);
    }
};

using MemberEventRecord = EventRecord<CharacterCondition>;

// A catalogue file's entry: the week test passes by default there, and conditions restrict
// only what they name.
struct CatalogueEntry : EventRecord<AuthoredCharacterCondition> {
    CatalogueEntry() {
        weekCondition = WeekCondition::ANY;
        groupSmallerThan = 1000;
        moraleBiggerThan = -1;
    }
};

struct Catalogue {
    std::vector<CatalogueEntry> events;

    template <class V>
    void Fields(V& v) {
        v("events", events);
    }
};

}  // namespace memberevents
