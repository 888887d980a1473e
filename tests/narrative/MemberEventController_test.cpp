#include "narrative/MemberEventController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Yaml.h"
#include "game/DataController.h"
#include "save/SaveGame.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::MemberEventKey;
using Condition = memberevents::CharacterCondition;
using Type = Condition::CharacterType;
using Role = memberevents::AffectedCharacters;
using Priority = memberevents::Priority;
using Week = memberevents::WeekCondition;
using MemberRef = std::shared_ptr<MemberData>;
using engine::LogLevel;

Condition Admitting(Type type, Role role) {
    Condition condition = Condition::Authored();
    condition.characterType = type;
    condition.makeThisCharacter = role;
    return condition;
}

// A small group: the player Paula, the members Anton and Berta (female), Carl (arrested)
// and Dora (female, pregnant), in that order.
class MemberEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = world.AddController();
        world.driver.Step();
        controller->maxMember = 10;
        controller->allMemberData.clear();
        controller->removedMember.clear();
        controller->gameSystemData.morale = 50;
        controller->week = 5;
        events = controller->gameObject().AddComponent<MemberEventController>();
        player = Add("Paula", MemberData::Gender::female);
        player->isPlayerCharacter = true;
        anton = Add("Anton", MemberData::Gender::male);
        berta = Add("Berta", MemberData::Gender::female);
        carl = Add("Carl", MemberData::Gender::male);
        carl->status = MemberData::Status::arrested;
        dora = Add("Dora", MemberData::Gender::female);
        dora->pregnant = true;
    }

    MemberRef Add(const std::string& name, MemberData::Gender gender) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Lindner";
        person->gender = gender;
        person->charID = ++nextId;
        controller->allMemberData.push_back(person);
        return person;
    }

    MemberRef Spouse(const MemberRef& of, const std::string& name) {
        auto spouse = std::make_shared<MemberData>();
        spouse->surName = name;
        spouse->lastName = of->lastName;
        spouse->charID = ++nextId;
        spouse->spouse = of;
        of->spouse = spouse;
        keep.push_back(spouse);
        return spouse;
    }

    MemberEventObject* Event(Key key, Priority priority, std::vector<Condition> conditions,
                             std::vector<memberevents::Outcome> outcomes = {}) {
        auto* object = engine::GameObject::Create(engine::Enum<Key>::Name(key));
        auto* event = object->AddComponent<MemberEventObject>();
        event->memberEventKey = key;
        event->priority = priority;
        event->weekCondition = Week::ANY;
        event->characterConditions = std::move(conditions);
        event->outcomes = std::move(outcomes);
        return event;
    }

    TestWorld world;
    DataController* controller = nullptr;
    MemberEventController* events = nullptr;
    MemberRef player, anton, berta, carl, dora;
    std::vector<MemberRef> keep;
    int nextId = 100;
};

TEST_F(MemberEventTest, TheHighestPriorityPresentWinsAndItsKeyLeavesThePool) {
    Event(Key::IS_PREGNANT, Priority::HIGH, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    Event(Key::GET_MARRIED, Priority::HIGH, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    Event(Key::DEPRESSED, Priority::VERY_HIGH, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    auto chosen = events->FindFittingEvent();
    EXPECT_EQ(chosen.identifier, Key::DEPRESSED);
    EXPECT_EQ(std::count(events->potencialMemberEvents.begin(), events->potencialMemberEvents.end(),
                         Key::DEPRESSED),
              0);
    // Played once per run: the next choice is among the two left.
    auto next = events->FindFittingEvent();
    EXPECT_TRUE(next.identifier == Key::IS_PREGNANT || next.identifier == Key::GET_MARRIED);
}

TEST_F(MemberEventTest, EqualPrioritiesAreDrawnAlikeAndNoneOnlyWhenNothingElseFits) {
    Event(Key::IS_PREGNANT, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    Event(Key::GET_MARRIED, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    Event(Key::DEPRESSED, Priority::NONE, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    std::set<Key> seen;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        events->potencialMemberEvents = engine::Enum<Key>::Values();
        seen.insert(events->FindFittingEvent().identifier);
    }
    EXPECT_EQ(seen, (std::set<Key>{Key::IS_PREGNANT, Key::GET_MARRIED}));
}

TEST_F(MemberEventTest, NothingIsChosenWhenSwitchedOffOrThePoolIsEmpty) {
    Event(Key::DEPRESSED, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    controller->debugMode.disableMemberEvents = true;
    EXPECT_EQ(events->FindFittingEvent().identifier, Key::NONE);
    controller->debugMode.disableMemberEvents = false;
    events->potencialMemberEvents.clear();
    EXPECT_EQ(events->FindFittingEvent().identifier, Key::NONE);
}

struct GroupCase {
    const char* name;
    void (*tune)(MemberEventObject&, DataController&);
    bool fits;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupConditionTest : public MemberEventTest,
                           public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupConditionTest, BoundsAndWeeks) {
    auto* event =
        Event(Key::DEPRESSED, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    GetParam().tune(*event, *controller);
    EXPECT_EQ(events->FindFittingEvent().identifier == Key::DEPRESSED, GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupConditionTest,
    ::testing::Values(
        GroupCase{"GroupOfExactlyTheLimitFits",
                  [](MemberEventObject& e, DataController&) { e.groupSmallerThan = 5; }, true},
        GroupCase{"GroupAboveTheLimitFails",
                  [](MemberEventObject& e, DataController&) { e.groupSmallerThan = 4; }, false},
        GroupCase{"MoraleAtTheUpperBoundFails",
                  [](MemberEventObject& e, DataController&) { e.moraleSmallerThan = 50; }, false},
        GroupCase{"MoraleAtTheLowerBoundFails",
                  [](MemberEventObject& e, DataController&) { e.moraleBiggerThan = 50; }, false},
        GroupCase{"AtWeekFitsItsWeek",
                  [](MemberEventObject& e, DataController&) {
                      e.weekCondition = Week::AT_WEEK;
                      e.week = 5;
                  },
                  true},
        GroupCase{"AfterWeekNeedsALaterWeek",
                  [](MemberEventObject& e, DataController&) {
                      e.weekCondition = Week::AFTER_WEEK;
                      e.week = 5;
                  },
                  false},
        GroupCase{"BeforeWeekNeedsAnEarlierWeek",
                  [](MemberEventObject& e, DataController&) {
                      e.weekCondition = Week::BEFORE_WEEK;
                      e.week = 6;
                  },
                  true},
        GroupCase{"MissingNarrativeToken",
                  [](MemberEventObject& e, DataController&) {
                      e.requiresNarrativeOutcome = Key::BROTHER_IN_SA;
                  },
                  false},
        GroupCase{"ForbiddenNarrativeToken",
                  [](MemberEventObject& e, DataController& c) {
                      e.notNarrativeOutcome = {Key::BROTHER_IN_SA};
                      c.narrativeOutcomes = {Key::BROTHER_IN_SA};
                  },
                  false},
        GroupCase{"HeldActionToken",
                  [](MemberEventObject& e, DataController& c) {
                      e.requiredMissionToken = keys::ActionKey::CONFRONT_SNITCH;
                      c.actionTokens = {keys::ActionKey::CONFRONT_SNITCH};
                  },
                  true},
        GroupCase{"MissingItems",
                  [](MemberEventObject& e, DataController&) {
                      e.requiredItems = {{ItemData::ItemKey::MONEY, 3}};
                  },
                  false},
        GroupCase{
            "ConstructorConditionAdmitsNobody",
            [](MemberEventObject& e, DataController&) { e.characterConditions = {Condition{}}; },
            false},
        GroupCase{"NoConditionForTheFirstRole",
                  [](MemberEventObject& e, DataController&) {
                      e.characterConditions = {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::TWO)};
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberEventTest, CastingBacktracksToAMemberWhoseSpouseFits) {
    Condition one = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE);
    one.characterHasOutcomeToken = Key::IS_PREGNANT;
    Condition two = Admitting(Type::SPOUSE_OF_MEMBER, Role::TWO);
    two.spouseOf = Condition::SpouseOf::SPOUSE_OF_ONE;
    two.gender = MemberData::Gender::male;
    anton->memberEventOutcomeToken = {Key::IS_PREGNANT};
    berta->memberEventOutcomeToken = {Key::IS_PREGNANT};
    Spouse(anton, "Frieda")->gender = MemberData::Gender::female;
    MemberRef ernst = Spouse(berta, "Ernst");
    ernst->gender = MemberData::Gender::male;
    Event(Key::WIFE_IS_PREGNANT, Priority::LOW, {one, two});
    for (int seed = 0; seed < 8; ++seed) {
        engine::Random::InitState(seed);
        events->potencialMemberEvents = engine::Enum<Key>::Values();
        auto chosen = events->FindFittingEvent();
        ASSERT_EQ(chosen.identifier, Key::WIFE_IS_PREGNANT) << seed;
        EXPECT_EQ(chosen.characters.one, berta);
        EXPECT_EQ(chosen.characters.two, ernst);
        EXPECT_EQ(chosen.members, (std::vector<MemberRef>{berta, ernst}));
    }
}

TEST_F(MemberEventTest, PoolsKeepThePlayerOutAndTheArrestedInactive) {
    Condition active = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE);
    active.gender = MemberData::Gender::male;
    Event(Key::DEPRESSED, Priority::LOW, {active});
    Condition inactive = Admitting(Type::INACTIVE_GROUP_MEMBER, Role::ONE);
    Event(Key::MEMBER_DIED_IN_PRISON1, Priority::LOW, {inactive});
    for (int seed = 0; seed < 6; ++seed) {
        engine::Random::InitState(seed);
        events->potencialMemberEvents = engine::Enum<Key>::Values();
        auto chosen = events->FindFittingEvent();
        if (chosen.identifier == Key::DEPRESSED) {
            EXPECT_EQ(chosen.characters.one, anton);
        }
        if (chosen.identifier == Key::MEMBER_DIED_IN_PRISON1) {
            EXPECT_EQ(chosen.characters.one, carl);
        }
    }
    EXPECT_EQ(events->activeGroupMembers.size(), 3u);
    EXPECT_EQ(
        std::count(events->activeGroupMembers.begin(), events->activeGroupMembers.end(), player),
        0);
    EXPECT_EQ(events->inactiveGroupMembers, (std::vector<MemberRef>{carl}));
}

TEST_F(MemberEventTest, NotOnThePlayerOffersThePlayerOnlyWhenTheTestFails) {
    Condition notMale = Admitting(Type::PLAYER_CHARACTER, Role::ONE);
    notMale.logicalOperator = Condition::LogicalOperator::NOT;
    notMale.gender = MemberData::Gender::male;
    Event(Key::DEPRESSED, Priority::LOW, {notMale});
    EXPECT_EQ(events->FindFittingEvent().characters.one, player);
    events->potencialMemberEvents = engine::Enum<Key>::Values();
    notMale.gender = MemberData::Gender::female;
    engine::FindObjectOfType<MemberEventObject>()->characterConditions = {notMale};
    EXPECT_EQ(events->FindFittingEvent().identifier, Key::NONE);
}

TEST_F(MemberEventTest, ARoleWithoutConditionsEndsTheCastAndNobodyIsCastTwice) {
    Condition one = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE);
    one.gender = MemberData::Gender::female;
    Condition three = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::THREE);
    Event(Key::DEPRESSED, Priority::LOW, {one, three});
    auto chosen = events->FindFittingEvent();
    EXPECT_TRUE(chosen.characters.one == berta || chosen.characters.one == dora);
    EXPECT_EQ(chosen.characters.three, nullptr);

    Condition two = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::TWO);
    two.gender = MemberData::Gender::female;
    Event(Key::GET_MARRIED, Priority::LOW, {one, two});
    chosen = events->FindFittingEvent();
    ASSERT_EQ(chosen.identifier, Key::GET_MARRIED);
    EXPECT_NE(chosen.characters.one, chosen.characters.two);
}

// The event chosen carries its own cast, even when another object was tested after it.
TEST_F(MemberEventTest, TheOutcomeReachesTheCastOfTheChosenEvent) {
    Condition female = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE);
    female.pregnant = Condition::ConditionHandler::TRUE;
    memberevents::Outcome outcome;
    memberevents::CharacterOutcome raise;
    raise.characterAffected = Role::ONE;
    raise.loyaltyChangesBy = 20;
    outcome.characterOutcomes = {raise};
    Event(Key::IS_PREGNANT, Priority::VERY_HIGH, {female}, {outcome});
    Condition male = Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE);
    male.gender = MemberData::Gender::male;
    Event(Key::DEPRESSED, Priority::LOW, {male});
    auto chosen = events->FindFittingEvent();
    ASSERT_EQ(chosen.identifier, Key::IS_PREGNANT);
    const int before = dora->loyalty;
    events->ApplyOutcome(chosen, 0);
    EXPECT_EQ(dora->loyalty, before + 20);
    EXPECT_EQ(anton->loyalty, 50);
}

TEST_F(MemberEventTest, AnIndexOutsideTheOutcomesChangesNothing) {
    memberevents::Outcome outcome;
    outcome.moraleChangesBy = 10;
    outcome.addToGroupNarrativeOutcomes = true;
    Event(Key::DEPRESSED, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)},
          {outcome});
    auto chosen = events->FindFittingEvent();
    for (int index : {-1, 1}) {
        engine::LogCapture log;
        events->ApplyOutcome(chosen, index);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "No Outcome defined for DEPRESSED : " + std::to_string(index)));
    }
    EXPECT_EQ(controller->gameSystemData.morale, 50);
    EXPECT_TRUE(controller->narrativeOutcomes.empty());
    events->ApplyOutcome(chosen, 0);
    EXPECT_EQ(controller->gameSystemData.morale, 60);
    EXPECT_EQ(controller->narrativeOutcomes, (std::vector<Key>{Key::DEPRESSED}));
}

TEST_F(MemberEventTest, AnEventWithoutItsObjectAppliesNothing) {
    MemberEventController::MemberEvent console;
    console.identifier = Key::DEPRESSED;
    engine::LogCapture log;
    events->ApplyOutcome(console, 0);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "DEPRESSED: can't apply any outcome - did you call this via console?"));
}

TEST_F(MemberEventTest, RemovingTheWholeGroupLeavesOnlyThePlayer) {
    memberevents::Outcome outcome;
    memberevents::CharacterOutcome leave;
    leave.characterAffected = Role::ENTIRE_GROUP;
    leave.removeFromGroup = memberevents::CharacterOutcome::OutcomeHandler::TRUE;
    leave.addMemberEventTokens = {Key::SUDDENLY_LEAVES_GROUP};
    outcome.characterOutcomes = {leave};
    Event(Key::SUDDENLY_LEAVES_GROUP, Priority::LOW,
          {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)}, {outcome});
    events->ApplyOutcome(events->FindFittingEvent(), 0);
    EXPECT_EQ(controller->allMemberData, (std::vector<MemberRef>{player}));
    EXPECT_EQ(controller->removedMember.size(), 4u);
    for (const auto& person : {player, anton, berta, carl, dora})
        EXPECT_EQ(person->memberEventOutcomeToken, (std::vector<Key>{Key::SUDDENLY_LEAVES_GROUP}));
}

TEST_F(MemberEventTest, AFormerMemberWhoRejoinsIsNoLongerAFormerMember) {
    controller->AddMemberToBeRemovedThisTurn(anton);
    controller->RemoveAllMemberOnRemovalList();
    ASSERT_EQ(controller->removedMember, (std::vector<MemberRef>{anton}));
    memberevents::Outcome outcome;
    memberevents::CharacterOutcome rejoin;
    rejoin.joinGroup = memberevents::CharacterOutcome::OutcomeHandler::TRUE;
    rejoin.pregnancyChangesTo = memberevents::CharacterOutcome::OutcomeHandler::FALSE;
    rejoin.statusChangesTo = MemberData::Status::injured;
    outcome.characterOutcomes = {rejoin};
    Event(Key::INTRODUCES_FRIEND, Priority::LOW, {Admitting(Type::FORMER_MEMBER, Role::ONE)},
          {outcome});
    auto chosen = events->FindFittingEvent();
    ASSERT_EQ(chosen.characters.one, anton);
    events->ApplyOutcome(chosen, 0);
    EXPECT_TRUE(controller->removedMember.empty());
    EXPECT_EQ(controller->allMemberData.back(), anton);
    EXPECT_EQ(anton->status, MemberData::Status::injured);
}

TEST_F(MemberEventTest, AnUnknownMissionSendsNobodyAndMakesNoAction) {
    memberevents::Outcome outcome;
    memberevents::CharacterOutcome send;
    send.sentOnMission = keys::ActionKey::CONFRONT_SNITCH;
    send.heatChangesBy = 3;
    outcome.characterOutcomes = {send};
    Event(Key::DEPRESSED, Priority::LOW, {Admitting(Type::PLAYER_CHARACTER, Role::ONE)}, {outcome});
    events->ApplyOutcome(events->FindFittingEvent(), 0);
    EXPECT_TRUE(controller->gameObject().GetComponentsInChildren<ActionObject>(true).empty());
    EXPECT_EQ(player->individualHeat, 3);
}

TEST_F(MemberEventTest, ASecondControllerDestroysItsOwnObject) {
    auto* other = engine::GameObject::Create("Second");
    other->AddComponent<MemberEventController>();
    world.driver.Step();
    EXPECT_EQ(MemberEventController::instance.Get(), events);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

TEST(MemberEventCatalogueTest, OmittedFieldsRestrictNothingAndBadFilesAreNamed) {
    TestWorld world;
    auto* parent = engine::GameObject::Create("Catalogue");
    auto built = MemberEventCatalogue::Build(R"(events:
  - memberEventKey: DEPRESSED
    priority: LOW
    characterConditions:
      - makeThisCharacter: ONE
)",
                                             "test", *parent);
    ASSERT_EQ(built.size(), 1u);
    const auto& condition = built[0]->characterConditions.at(0);
    EXPECT_EQ(condition.ageBelow, 0);
    EXPECT_EQ(condition.skinTone, "");
    EXPECT_EQ(built[0]->weekCondition, Week::ANY);
    EXPECT_EQ(built[0]->priority, Priority::LOW);

    engine::LogCapture log;
    EXPECT_TRUE(
        MemberEventCatalogue::Build("events:\n  - memberEventKey: NOT_A_KEY\n", "broken", *parent)
            .empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken: "));
}

}  // namespace

namespace {

TEST_F(MemberEventTest, APlayedEventStaysPlayedAcrossSaveAndLoad) {
    Event(Key::DEPRESSED, Priority::HIGH, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    Event(Key::GET_MARRIED, Priority::LOW, {Admitting(Type::ACTIVE_GROUP_MEMBER, Role::ONE)});
    ASSERT_EQ(events->FindFittingEvent().identifier, Key::DEPRESSED);
    const auto pool = events->potencialMemberEvents;

    SaveGame save;
    save.Serialise();
    std::string text;
    ASSERT_TRUE(engine::Yaml::Write(save, text));
    events->potencialMemberEvents = engine::Enum<Key>::Values();
    SaveGame loaded;
    ASSERT_TRUE(engine::Yaml::Read(text, loaded));
    loaded.Deserialise();

    EXPECT_EQ(events->potencialMemberEvents, pool);
    EXPECT_EQ(events->FindFittingEvent().identifier, Key::GET_MARRIED);
}

}  // namespace
