/*
 * Tests how the tester ranks the members of the bar for an action and which one it makes pulse.
 * Bar creates members with buttons and hands them over through the facade;
 * HighlightBestFittingMembers then scores and sorts them and marks the best one who is free. From
 * there the frame clock moves the scale, while events change who is marked: a member being taken
 * or freed, the action screen being shown or hidden.
 */
#include "recruitment/AptitudeTester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"
#include "support/TestWorld.h"

namespace {

using Ability = MemberData::Ability;
using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;
using State = AptitudeTester::MemberAptitudeData::HighlightState;
using MemberRef = std::shared_ptr<MemberData>;

// The defaults give a skill sum of 2, no heat, and neither a view nor a job that the boni and mali
// in these tests would match.
struct Person {
    int conspiracy = 1;
    int empathy = 1;
    int heat = 0;
    View view = View::NONE;
    Job job = Job::NONE;
};

// A member bar of plain buttons, each on a slot object as in the chapter scene, and a tester.
class AptitudeTesterTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    AptitudeTester* tester = nullptr;
    CharacterStatsDisplay* stats = nullptr;
    std::vector<MemberRef> members;
    std::vector<engine::Button*> buttons;

    void SetUp() override {
        // Binary-exact frames, so the pulse's turning points fall on known frames.
        world.driver.SetFrameStep(0.125);
        world.driver.Step();
        engine::GameObject* panel = engine::GameObject::Create("Stats");
        panel->SetActive(false);
        stats = panel->AddComponent<CharacterStatsDisplay>();
        tester = engine::GameObject::Create("Tester")->AddComponent<AptitudeTester>();
        tester->statsDisplay = engine::Ref<CharacterStatsDisplay>(stats);
    }
    // The facade is static and outlives the fixture, so what was handed to it must not reach the
    // next test.
    void TearDown() override { AptitudeTesterFacade::Reset(); }

    // A member and its button share one index, the bar position, which the helpers and the
    // expected values use. Both lists are appended to, so a second bar in the same test needs them
    // cleared first.
    void Bar(const std::vector<Person>& people) {
        engine::GameObject* content = engine::GameObject::Create("Content");
        for (std::size_t i = 0; i < people.size(); ++i) {
            auto member = std::make_shared<MemberData>();
            member->surName = "Member";
            member->lastName = std::to_string(i);
            member->conspiracy = people[i].conspiracy;
            member->empathy = people[i].empathy;
            member->individualHeat = people[i].heat;
            member->politicalView = people[i].view;
            member->occupationCategory = people[i].job;
            engine::RectTransform* slot =
                engine::RectTransform::CreateObject("Slot" + std::to_string(i), content);
            engine::RectTransform* card = engine::RectTransform::CreateObject(
                "Member" + std::to_string(i), &slot->gameObject());
            buttons.push_back(card->gameObject().AddComponent<engine::Button>());
            card->gameObject().AddComponent<CM_MemberButtonData>()->memberData = member;
            members.push_back(member);
        }
        // The facade gets nothing but the buttons, so each one must have its member data attached
        // by now.
        AptitudeTesterFacade::HandOver(buttons);
    }
    static ActionData Action(Ability first, Ability second) {
        ActionData action;
        action.missionType = ActionData::MissionType::Normal;
        action.required_skill_1 = first;
        action.required_skill_2 = second;
        return action;
    }
    // Bar positions of the entries in ranking order.
    std::vector<int> Ranking() const {
        std::vector<int> order;
        for (const auto& entry : tester->memberAptitudeData)
            for (std::size_t i = 0; i < members.size(); ++i)
                if (entry.memberData() == members[i]) order.push_back(static_cast<int>(i));
        return order;
    }
    std::vector<int> Highlighted() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < members.size(); ++i)
            for (const auto& entry : tester->memberAptitudeData)
                if (entry.memberData() == members[i] && entry.IsHighlighted())
                    shown.push_back(static_cast<int>(i));
        return shown;
    }
    float Scale(int index) const {
        // The pulse scales the slot and not the card inside it, so the parent is measured.
        return buttons[index]->gameObject().Parent()->transform().LocalScale().x;
    }
};

// suitability is listed by bar position, while ranking holds bar positions from best to worst. Its
// first entry is also the member expected to pulse.
struct RankCase {
    const char* name;
    std::vector<Person> people;
    std::vector<View> boniViews;
    std::vector<Job> boniJobs;
    std::vector<View> maliViews;
    std::vector<Job> maliJobs;
    std::vector<int> suitability;
    std::vector<int> ranking;
};

// Suitability is the two required skills plus 2 for each kind of bonus that matches: 4 + 3 + 2 = 9
// loses to 5 + 5 = 10. A view listed twice is still one kind, so 1 + 1 + 2 + 2 gives 6 and not 8.
// Mali leave this sum alone and count as risk: in the second case both stay at 8, and two mali
// weigh more than one point of heat. If both keys tie, as with 2 + 3 and 3 + 2, the bar order
// stands.
TEST_F(AptitudeTesterTest, rankingCountsSkillsAndBoniKindsAndBreaksTiesByTheLowerRiskThenBarOrder) {
    const RankCase cases[] = {
        {"skills beat a bonus",
         {{4, 3, 0, View::Communist}, {5, 5}},
         {View::Communist},
         {},
         {},
         {},
         {9, 10},
         {1, 0}},
        {"equal suitability: heat one and no malus before heat zero and two mali",
         {{4, 4, 0, View::Communist, Job::Worker}, {4, 4, 1}},
         {},
         {},
         {View::Communist},
         {Job::Worker},
         {8, 8},
         {1, 0}},
        {"a view listed twice and a job count two kinds",
         {{1, 1, 0, View::Anarchist, Job::Worker}, {3, 2}},
         {View::Anarchist, View::Anarchist},
         {Job::Worker},
         {},
         {},
         {6, 5},
         {0, 1}},
        {"equal in both keys keeps the bar's order",
         {{2, 3}, {3, 2}, {1, 1}},
         {},
         {},
         {},
         {},
         {5, 5, 2},
         {0, 1, 2}},
    };
    for (const RankCase& c : cases) {
        members.clear();
        buttons.clear();
        Bar(c.people);
        ActionData action = Action(Ability::conspiracy, Ability::empathy);
        action.boni.politics = c.boniViews;
        action.boni.jobs = c.boniJobs;
        action.mali.politics = c.maliViews;
        action.mali.jobs = c.maliJobs;
        tester->HighlightBestFittingMembers(action);
        std::vector<int> suitability(c.people.size());
        for (const auto& entry : tester->memberAptitudeData)
            for (std::size_t i = 0; i < members.size(); ++i)
                if (entry.memberData() == members[i]) suitability[i] = entry.CurrentSuitability();
        EXPECT_EQ(suitability, c.suitability) << c.name;
        EXPECT_EQ(Ranking(), c.ranking) << c.name;
        // A tie doesn't light both: in the last case members 0 and 1 each have 5, and only 0
        // pulses.
        EXPECT_EQ(Highlighted(), std::vector<int>{c.ranking.front()}) << c.name;
        EXPECT_EQ(stats->helpfulPoliticalViews, c.boniViews) << c.name;
        EXPECT_EQ(stats->hinderingJobs, c.maliJobs) << c.name;
    }
}

TEST_F(AptitudeTesterTest, recreationalLeaderAndEmptyActionsHighlightNobodyAndClearTheColours) {
    Bar({{5, 5}, {2, 2}});
    // This action and the leader one do ask for a skill, so the mission type alone rules them out.
    // The empty one is Normal but asks for no skill.
    ActionData recreational = Action(Ability::conspiracy, Ability::none);
    recreational.missionType = ActionData::MissionType::Recreational;
    ActionData leader = Action(Ability::conspiracy, Ability::none);
    leader.missionType = ActionData::MissionType::Leader;
    const ActionData empty = Action(Ability::none, Ability::none);
    for (const ActionData* action :
         std::vector<const ActionData*>{&recreational, &leader, &empty}) {
        // Each pass highlights a normal action first, so that there is a pulse and there are
        // colours to take away.
        ActionData normal = Action(Ability::conspiracy, Ability::none);
        normal.boni.politics = {View::Communist};
        normal.mali.jobs = {Job::Official};
        tester->HighlightBestFittingMembers(normal);
        ASSERT_EQ(Highlighted(), std::vector<int>{0});
        tester->HighlightBestFittingMembers(*action);
        EXPECT_TRUE(Highlighted().empty());
        EXPECT_TRUE(stats->helpfulPoliticalViews.empty());
        EXPECT_TRUE(stats->hinderingJobs.empty());
    }
}

TEST_F(AptitudeTesterTest, theHighlightedPlacePulsesOnTheFrameClockAndAnEndedHighlightShrinksBack) {
    Bar({{5, 5}, {2, 2}});
    tester->HighlightBestFittingMembers(Action(Ability::conspiracy, Ability::empathy));
    // The reference stays on the front entry, so the checks below rely on member 0 ranking first.
    // Repeating the same action keeps that order.
    const auto& entry = tester->memberAptitudeData.front();
    ASSERT_EQ(entry.memberData(), members[0]);
    // A frame of 0.125 s changes the scale by 0.015625. Four frames give 1.0625; three more would
    // make 1.109375, which is capped at 1.1 and turns the pulse. Three steps down from 1.1 would
    // be 1.053125, but 1.0625 is expected, three steps below 1.109375, so the cap applies to the
    // shown scale and not to the running count. Four more frames reach 1 and turn it again.
    const struct {
        int frames;
        float scale;
        State state;
    } steps[] = {
        {4, 1.0625f, State::PULSE_BIG},   {3, 1.1f, State::PULSE_SMALL},
        {3, 1.0625f, State::PULSE_SMALL}, {4, 1.0f, State::PULSE_BIG},
        {2, 1.03125f, State::PULSE_BIG},
    };
    for (const auto& step : steps) {
        world.driver.Step(step.frames);
        EXPECT_NEAR(Scale(0), step.scale, 1e-4);
        EXPECT_EQ(entry.highlightState, step.state);
        EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    }
    tester->UnHighlightAll();
    EXPECT_EQ(entry.highlightState, State::FADE_HIGHLIGHT);
    // One step down from 1.03125 is 1.015625, and the new highlight climbs from there back to
    // 1.03125 instead of starting at 1.
    world.driver.Step(1);
    EXPECT_NEAR(Scale(0), 1.015625f, 1e-4);
    tester->HighlightBestFittingMembers(Action(Ability::conspiracy, Ability::empathy));
    world.driver.Step(1);
    EXPECT_NEAR(Scale(0), 1.03125f, 1e-4) << "a new highlight grows again from where the fade was";
    tester->UnHighlightAll();
    // Two steps bring 1.03125 down to 1; with the third frame the scale must not sink below that.
    world.driver.Step(3);
    EXPECT_EQ(entry.highlightState, State::NO_HIGHLIGHT);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
}

TEST_F(AptitudeTesterTest,
       aTakenMemberPassesThePulseOnAndAFreedOneTakesItBackOnlyWhenStrictlyFitter) {
    // The suitabilities are 10, 8 and 8, and the last member's heat makes that one the higher
    // risk. The pulse therefore goes from 0 to 1 to 2 as they are taken.
    Bar({{5, 5}, {4, 4}, {4, 4, 1}});
    tester->HighlightBestFittingMembers(Action(Ability::conspiracy, Ability::empathy));
    ASSERT_EQ(Highlighted(), std::vector<int>{0});
    ActionObject::MemberOccupied.Raise(*members[0], true);
    world.driver.Step();
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    ActionObject::MemberOccupied.Raise(*members[1], true);
    world.driver.Step();
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    // Member 1 comes back with 8 against 8, so the pulse stays where it is. Lower risk decides the
    // ranking, but it doesn't move a running highlight; member 0 with 10 does.
    ActionObject::MemberOccupied.Raise(*members[1], false);
    EXPECT_EQ(Highlighted(), std::vector<int>{2})
        << "equal suitability and lower risk is not enough";
    ActionObject::MemberOccupied.Raise(*members[0], false);
    EXPECT_EQ(Highlighted(), std::vector<int>{0});

    for (const MemberRef& member : members) ActionObject::MemberOccupied.Raise(*member, true);
    // Even from the peak of 1.1 a fade needs only about seven frames of 0.015625, so twelve are
    // enough for each slot.
    world.driver.Step(12);
    EXPECT_TRUE(Highlighted().empty());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), 1.0f) << i;

    // Being taken isn't tied to one action, so the new call finds nobody free.
    tester->HighlightBestFittingMembers(Action(Ability::conspiracy, Ability::none));
    EXPECT_TRUE(Highlighted().empty()) << "a second action passes over the members of the first";
}

TEST_F(AptitudeTesterTest, aMemberStillBusyFromAnEarlierWeekCountsAsInUseAndIsPassedOver) {
    Bar({{9, 9}, {3, 3}});
    members[0]->weeksBusy = 2;
    // The first handover took place before the busy weeks were set, so the buttons are handed over
    // again with the changed member.
    AptitudeTesterFacade::HandOver(buttons);
    EXPECT_TRUE(tester->InUse(*members[0]));
    tester->HighlightBestFittingMembers(Action(Ability::conspiracy, Ability::empathy));
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
}

TEST_F(AptitudeTesterTest, theBarHandsOverActiveMembersOnlyAndEveryCallIsSafeWithoutATester) {
    Bar({{5, 5}, {2, 2}, {3, 3}});
    // An arrested member still has a button in the bar but gets no entry, which leaves bar
    // positions 0 and 2.
    members[1]->status = MemberData::Status::arrested;
    AptitudeTesterFacade::HandOver(buttons);
    EXPECT_EQ(Ranking(), (std::vector<int>{0, 2}));

    // The first tester stays the instance. A second one is reported as an error, and destroying it
    // must not clear the first one's place.
    auto* second = engine::GameObject::Create("Second")->AddComponent<AptitudeTester>();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "System not desogned for two AptitudeTester"));
    EXPECT_EQ(AptitudeTester::Instance(), tester);
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(AptitudeTester::Instance(), tester);

    engine::DestroyImmediate(&tester->gameObject());
    EXPECT_EQ(AptitudeTester::Instance(), nullptr);
    // With no tester left, the facade, the static calls and both events have to pass without
    // effect. The slot of member 0 staying at scale 1 shows that no pulse began.
    AptitudeTesterFacade::HandOver(buttons);
    AptitudeTesterFacade::ClearHighlight();
    AptitudeTester::HighlightFor(Action(Ability::conspiracy, Ability::none));
    AptitudeTester::MemberAvailability(*members[0], true);
    ActionObject::MemberOccupied.Raise(*members[0], true);
    GlobalEvent::ScreenActive_Action.Raise(true);
    world.driver.Step();
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
}

TEST_F(AptitudeTesterTest, anActionScreenHoldingANormalActionStartsTheHighlightAndHidingEndsIt) {
    DataController* controller = world.AddController();
    Bar({{2, 2}, {6, 6}});
    auto row = std::make_shared<ActionData>(Action(Ability::conspiracy, Ability::empathy));
    auto* action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
    action->actionData = row;
    // The event says only whether the screen is shown; the action comes from the controller's
    // current action object, so that has to be set before the event is raised.
    controller->currentActionObject = engine::Ref<ActionObject>(action);
    GlobalEvent::ScreenActive_Action.Raise(true);
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    // The controller still holds the action here, so it is the hiding alone that ends the
    // highlight.
    GlobalEvent::ScreenActive_Action.Raise(false);
    EXPECT_TRUE(Highlighted().empty());
}

}  // namespace
