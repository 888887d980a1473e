#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::AnimationContent;

namespace {

constexpr std::string_view kPhone = R"(
name: Phone
parameters:
  - {name: ringing, type: Bool}
layers:
  - name: Base
    defaultState: Quiet
    states:
      - {name: Quiet, duration: 1, loop: true}
      - name: Blink
        duration: 0.5
        loop: true
        events:
          - {time: 0.25, function: Ping}
    transitions:
      - from: Quiet
        to: Blink
        conditions: [{parameter: ringing, mode: If}]
)";

constexpr std::string_view kLogos = R"(
name: Logos
duration: 2
activationTracks:
  - name: Marker
    clips: [{start: 1.5, duration: 0.5}]
subtitleTracks:
  - name: Subtitles
    clips:
      - {start: 0, duration: 1, subtitleId: 7, voiceOverLanguage: German}
)";

TEST(AnimationContentTest, ControllerFromYamlRunsLikeOneBuiltInCode) {
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    auto controller = AnimationContent::ReadController(kPhone, "Phone.yaml");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->parameters[0].type, engine::AnimatorParameterType::Bool);
    EXPECT_EQ(controller->layers[0].transitions[0].conditions[0].mode,
              engine::AnimatorConditionMode::If);

    auto* animator = engine::GameObject::Create("Phone")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    driver.Step();
    animator->SetBool("ringing", true);
    driver.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Blink");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.5f);
}

TEST(AnimationContentTest, TimelineFromYamlKeepsItsTracks) {
    auto timeline = AnimationContent::ReadTimeline(kLogos, "Logos.yaml");
    ASSERT_TRUE(timeline);
    EXPECT_DOUBLE_EQ(timeline->Duration(), 2);
    ASSERT_EQ(timeline->subtitleTracks.size(), 1u);
    EXPECT_EQ(timeline->subtitleTracks[0].clips[0].subtitleId, 7);
    EXPECT_EQ(timeline->subtitleTracks[0].clips[0].voiceOverLanguage, "German");
    EXPECT_DOUBLE_EQ(timeline->activationTracks[0].clips[0].start, 1.5);
}

TEST(AnimationContentTest, BrokenFilesAreNamedInTheLog) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_FALSE(AnimationContent::ReadTimeline("name: X\nspeed: 3\n", "Bad.yaml"));
    EXPECT_FALSE(AnimationContent::ReadController("name: [", "Worse.yaml"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad.yaml: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Worse.yaml: "));

    auto odd = AnimationContent::ReadController(
        "name: Odd\nlayers:\n  - {name: Base, defaultState: Nowhere, states: [{name: A}]}\n",
        "Odd.yaml");
    EXPECT_TRUE(odd) << "a readable machine with a bad reference is kept";
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        "Odd.yaml: Animator controller Odd layer Base: unknown default state Nowhere"));
}

}  // namespace
