#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/StudioEventEmitter.h"
#include "engine/audio/StudioSystem.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::StudioEventEmitter;
using engine::StudioSystem;

namespace {

engine::StudioBank ScoreBank() {
    engine::StudioBank bank;
    bank.buses = {"bus:/MU", "bus:/SFX"};
    engine::StudioEventDescription score;
    score.path = "event:/Score/Chapter3";
    score.bus = "bus:/MU";
    score.parameters = {{"Int", 0, 10, 0}, {"CH3_HeartBeat", 0, 1, 0}};
    score.layers = {{"tone", 1, true, "", 0, 0}, {"click", 0.5f, true, "Int", 2, 3}};
    bank.events = {score};
    return bank;
}

class StudioTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        StudioSystem::Reset();
        StudioSystem::SetClipLoader([](std::string_view name) {
            return engine::AudioClip::FromFile(TestAsset(std::string(name) + ".wav"));
        });
        StudioSystem::AddBank(ScoreBank());
        emitter = engine::GameObject::Create("Score")->AddComponent<StudioEventEmitter>();
        emitter->SetEvent("event:/Score/Chapter3");
        driver.Step();
    }
    void TearDown() override { StudioSystem::Reset(); }

    engine::headless::TestDriver driver;
    FakeAudioBackend backend;
    engine::AudioCapture capture;
    StudioEventEmitter* emitter = nullptr;
};

TEST_F(StudioTest, AParameterSetFromCodeReachesTheEmitterAndItsLayers) {
    emitter->Play();
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->LayerGain("tone"), 1);
    EXPECT_EQ(emitter->LayerGain("click"), 0) << "Int starts at 0, outside the layer's 2..3";

    ASSERT_TRUE(emitter->SetParameter("Int", 2));
    EXPECT_EQ(emitter->GetParameter("Int"), 2);
    EXPECT_EQ(emitter->LayerGain("click"), 0.5f);
    EXPECT_THAT(backend.GainsOf("click"), testing::ElementsAre(0.5f));

    emitter->SetParameter("Int", 99);
    EXPECT_EQ(emitter->GetParameter("Int"), 10) << "clamped to the parameter's range";
    EXPECT_EQ(emitter->LayerGain("click"), 0);
}

TEST_F(StudioTest, ParametersSetBeforePlayApplyFromTheFirstFrame) {
    emitter->SetParameter("Int", 3);
    emitter->Play();
    EXPECT_EQ(emitter->LayerGain("click"), 0.5f);
    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitter->GetParameter("Int"), 3) << "values outlive a stop";
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::Play).size(), 2u);
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::Stop).size(), 2u);
}

TEST_F(StudioTest, BusVolumeScalesItsEventsAndBusesAreSharedByPath) {
    auto bus = StudioSystem::GetBus("bus:/MU");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus, StudioSystem::GetBus("bus:/MU"));
    EXPECT_EQ(bus->Volume(), 1);
    emitter->Play();
    bus->SetVolume(0.4f);
    driver.Step();
    EXPECT_FLOAT_EQ(emitter->LayerGain("tone"), 0.4f);
    EXPECT_THAT(backend.GainsOf("tone"), testing::ElementsAre(testing::FloatEq(0.4f)));
    StudioSystem::GetBus("bus:/")->SetVolume(0.5f);
    driver.Step();
    EXPECT_FLOAT_EQ(emitter->LayerGain("tone"), 0.2f) << "the master bus applies on top";
}

TEST_F(StudioTest, BankFromYamlMapsEventsPerLanguageToClips) {
    constexpr std::string_view kBank = R"(
buses: ["bus:/MU"]
events:
  - path: "event:/VO/Intro_German"
    bus: "bus:/MU"
    layers: [{clip: tone}]
  - path: "event:/VO/Intro_English"
    bus: "bus:/MU"
    layers: [{clip: click}]
)";
    ASSERT_TRUE(StudioSystem::LoadBank(kBank, "vo.yaml"));
    auto* english = engine::GameObject::Create("VO_English")->AddComponent<StudioEventEmitter>();
    english->SetEvent("event:/VO/Intro_English");
    english->Play();
    ASSERT_EQ(capture.Of(engine::AudioRecordKind::Play).size(), 1u);
    EXPECT_EQ(capture.Records()[0].clip, "click");
    EXPECT_EQ(capture.Records()[0].source, "VO_English");

    engine::LogCapture log;
    EXPECT_FALSE(StudioSystem::LoadBank("events: [{path: x, volume: 2}]", "bad.yaml"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad.yaml: "));
}

TEST_F(StudioTest, UnknownNamesWarnAndChangeNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(StudioSystem::GetBus("bus:/VO"));
    EXPECT_FALSE(emitter->SetParameter("Layer", 1));
    float value = -1;
    EXPECT_FALSE(emitter->GetParameter("Layer", value));
    EXPECT_EQ(value, -1);
    auto* lost = engine::GameObject::Create("Lost")->AddComponent<StudioEventEmitter>();
    lost->SetEvent("event:/Nowhere");
    lost->Play();
    EXPECT_FALSE(lost->IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no bus bus:/VO"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no parameter Layer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "event:/Nowhere not found on Lost"));
}

}  // namespace
