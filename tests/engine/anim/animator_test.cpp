#include "engine/anim/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::GameObject;
using testing::ElementsAre;

namespace {

// Notes each animation event with the animator's state time when it arrived.
class EventSink : public engine::Behaviour {
public:
    struct Call {
        std::string what;
        std::string state;
        float stateTime;
    };
    std::vector<Call> calls;

    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{
            engine::Method("Footstep", &EventSink::Footstep),
            engine::Method("Say", &EventSink::Say),
        };
        return &table;
    }
    void Footstep() { Note("Footstep"); }
    void Say(std::string text) { Note("Say " + text); }

private:
    void Note(std::string what) {
        auto info = GetComponent<Animator>()->GetCurrentAnimatorStateInfo();
        calls.push_back({std::move(what), info.name, info.time});
    }
};

std::shared_ptr<engine::AnimatorController> WalkerMachine() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Walker";
    c->parameters = {{"walking", AnimatorParameterType::Bool, 0},
                     {"attack", AnimatorParameterType::Trigger, 0},
                     {"speed", AnimatorParameterType::Float, 0},
                     {"mood", AnimatorParameterType::Int, 0}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {
        {"Idle", 1, true, 1, {}},   {"Walk", 1, true, 1, {{0.5f, "Footstep", ""}}},
        {"Run", 0.5f, true, 1, {}}, {"Attack", 0.4f, false, 1, {{0, "Say", "hyah"}}},
        {"Sulk", 1, false, 1, {}},
    };
    base.transitions = {
        {"", "Attack", {{"attack", AnimatorConditionMode::If, 0}}, false, 1},
        {"Idle", "Walk", {{"walking", AnimatorConditionMode::If, 0}}, false, 1},
        {"Walk", "Run", {{"speed", AnimatorConditionMode::Greater, 2}}, false, 1},
        {"Walk", "Idle", {{"walking", AnimatorConditionMode::IfNot, 0}}, false, 1},
        {"Idle", "Sulk", {{"mood", AnimatorConditionMode::Less, -1}}, false, 1},
        {"Attack", "Idle", {}, true, 1},
    };
    c->layers = {base};
    return c;
}

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameObject* o = GameObject::Create("Walker");
        animator = o->AddComponent<Animator>();
        sink = o->AddComponent<EventSink>();
        animator->SetController(WalkerMachine());
        animator->stateEntered.Subscribe(
            [this](Animator&, const engine::AnimatorStateInfo& s) { entered.push_back(s.name); });
        driver.Step();
    }
    std::string Current() const { return animator->GetCurrentAnimatorStateInfo().name; }

    engine::headless::TestDriver driver;
    Animator* animator = nullptr;
    EventSink* sink = nullptr;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, DefaultStateIsEnteredOnTheFirstUpdate) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(entered, ElementsAre("Idle"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsOfEachKind) {
    animator->SetBool("walking", true);
    driver.Step();
    EXPECT_EQ(Current(), "Walk");
    animator->SetFloat("speed", 2);
    driver.Step();
    EXPECT_EQ(Current(), "Walk") << "Greater is strict";
    animator->SetFloat("speed", 2.5f);
    driver.Step();
    EXPECT_EQ(Current(), "Run");
    EXPECT_THAT(entered, ElementsAre("Idle", "Walk", "Run"));

    animator->Play("Idle");
    animator->SetBool("walking", false);
    animator->SetInteger("mood", -2);
    driver.Step();
    EXPECT_EQ(Current(), "Sulk");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionAndExitTimeReturns) {
    animator->SetTrigger("attack");
    driver.Step();
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->GetBool("attack")) << "a trigger is not a bool";
    driver.Step(11);
    EXPECT_EQ(Current(), "Attack") << "0.4 s state left too early";
    driver.Step(2);
    EXPECT_EQ(Current(), "Idle");
    driver.Step(5);
    EXPECT_EQ(Current(), "Idle") << "consumed trigger fired again";
    EXPECT_THAT(entered, ElementsAre("Idle", "Attack", "Idle"));
}

TEST_F(AnimatorTest, AnimationEventsArriveAtTheirTimesEveryLoop) {
    animator->SetBool("walking", true);
    driver.Step();
    driver.AdvanceSeconds(2.2);
    ASSERT_EQ(sink->calls.size(), 2u);
    for (const auto& call : sink->calls) {
        EXPECT_EQ(call.what, "Footstep");
        EXPECT_EQ(call.state, "Walk");
        float inCycle = std::fmod(call.stateTime, 1.f);
        EXPECT_GE(inCycle, 0.5f - 1e-4f);
        EXPECT_LT(inCycle, 0.5f + 1.f / 30);
    }
    EXPECT_LT(sink->calls[0].stateTime, 1.f);
    EXPECT_GT(sink->calls[1].stateTime, 1.f);
}

TEST_F(AnimatorTest, PlayEntersAtOnceAndFiresStartEventsOnTheNextUpdate) {
    animator->Play("Attack");
    EXPECT_EQ(Current(), "Attack");
    EXPECT_TRUE(sink->calls.empty());
    driver.Step();
    ASSERT_EQ(sink->calls.size(), 1u);
    EXPECT_EQ(sink->calls[0].what, "Say hyah");
    EXPECT_EQ(sink->calls[0].stateTime, 0.f);
    EXPECT_THAT(entered, ElementsAre("Idle", "Attack"));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    engine::LogCapture capture;
    animator->SetBool("flying", true);
    animator->SetBool("attack", true);
    animator->Play("Fly");
    driver.Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'flying'"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'attack' of type Bool"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "state Fly could not be found"));
}

TEST(AnimatorControllerTest, ValidateNamesEveryBrokenReference) {
    auto c = WalkerMachine();
    c->layers[0].defaultState = "Nap";
    c->layers[0].transitions.push_back(
        {"Swim", "Dive", {{"depth", AnimatorConditionMode::Greater, 1}}, false, 1});
    auto problems = c->Validate();
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_THAT(problems[0], testing::HasSubstr("default state Nap"));
    EXPECT_THAT(problems[1], testing::HasSubstr("from unknown state Swim"));
    EXPECT_THAT(problems[2], testing::HasSubstr("to unknown state Dive"));
    EXPECT_THAT(problems[3], testing::HasSubstr("unknown parameter depth"));
    EXPECT_TRUE(WalkerMachine()->Validate().empty());
}

}  // namespace
