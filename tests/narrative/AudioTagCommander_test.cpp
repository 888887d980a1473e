#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/StudioEventEmitter.h"
#include "engine/audio/StudioSystem.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "narrative/VOVER_AudioTagCommander.h"

namespace {

using Command = VOVER_AudioTagCommander::FmodCommand;

// The score's emitter with the three parameters, next to the commander.
class ScoreTagCommanderTest : public ::testing::Test {
protected:
    ScoreTagCommanderTest() {
        engine::Log::SetEcho(false);
        engine::StudioEventDescription score;
        score.path = "event:/Test/Score";
        score.parameters = {
            {"Int", 0, 10, 0}, {"Ch3_ChorusIn", 0, 1, 0}, {"CH3_HeartBeat", 0, 1, 0}};
        engine::StudioSystem::AddEvent(score);
        engine::GameObject* object = engine::GameObject::Create("Score");
        emitter = object->AddComponent<engine::StudioEventEmitter>();
        emitter->SetEvent(score.path);
        commander = object->AddComponent<VOVER_AudioTagCommander>();
    }
    ~ScoreTagCommanderTest() override { engine::StudioSystem::Reset(); }

    engine::headless::TestDriver driver;
    engine::StudioEventEmitter* emitter = nullptr;
    VOVER_AudioTagCommander* commander = nullptr;
};

struct ValueCase {
    const char* name;
    const char* tag;
    const char* parameter;
    float value;
    Command command;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class TagValueTest : public ScoreTagCommanderTest,
                     public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TagValueTest, eachTagSetsItsParameterToItsValue) {
    const ValueCase& c = GetParam();
    EXPECT_TRUE(commander->Command(c.tag));
    EXPECT_EQ(commander->lastCommand, c.command);
    EXPECT_FLOAT_EQ(emitter->GetParameter(c.parameter), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, TagValueTest,
    ::testing::Values(ValueCase{"TenthLayer", "fmLa10", "Int", 10, Command::Layer},
                      ValueCase{"NinthLayerIsNine", "fmLa9", "Int", 9, Command::Layer},
                      ValueCase{"OutroIsEight", "fmOt", "Int", 8, Command::Layer},
                      ValueCase{"SecondLayer", "fmLa2", "Int", 1, Command::Layer},
                      ValueCase{"UnknownLayerIsZero", "fmLa11", "Int", 0, Command::Layer},
                      ValueCase{"HeartBeatWithPoint", "fmHb0.5", "CH3_HeartBeat", 0.5f,
                                Command::HeartBeat},
                      ValueCase{"ChorusIn", "fmCi1", "Ch3_ChorusIn", 1, Command::ChorusIn}),
    [](const auto& info) { return std::string(info.param.name); });

// Scripts are written with '.', and a device whose number format uses ',' must read them the
// same: the comma form is not a number here, whatever the device.
TEST_F(ScoreTagCommanderTest, decimalsAreReadWithAPointOnEveryDevice) {
    ASSERT_TRUE(commander->Command("fmHb0.25"));
    EXPECT_FLOAT_EQ(emitter->GetParameter("CH3_HeartBeat"), 0.25f);
    engine::LogCapture log;
    for (const char* tag : {"fmHb0,5", "fmHbx"}) {
        EXPECT_FALSE(commander->Command(tag)) << tag;
        EXPECT_EQ(commander->lastCommand, Command::HeartBeat);
    }
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Audio\tUnreadable Value(0,5) for HeartBeat"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Audio\tUnreadable Value(x) for HeartBeat"));
    EXPECT_FLOAT_EQ(emitter->GetParameter("CH3_HeartBeat"), 0.25f) << "nothing was set";
}

TEST_F(ScoreTagCommanderTest, failuresAreLoggedAndReportedAsFalse) {
    engine::LogCapture log;
    EXPECT_FALSE(commander->Command("fmXy"));
    EXPECT_EQ(commander->lastCommand, Command::NONE);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fmXy"));
    EXPECT_FALSE(commander->SetValue(Command::NONE, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio\tUndefined for NONE"));

    auto* alone = engine::GameObject::Create("Silent")->AddComponent<VOVER_AudioTagCommander>();
    EXPECT_FALSE(alone->Command("fmLa1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Audio\tNo Emitter defined on Silent"));
}

}  // namespace
