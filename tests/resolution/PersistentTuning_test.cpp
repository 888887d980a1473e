#include "scenes/PersistentTuning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/SceneTuning.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "resolution/MissionResultCalculator.h"
#include "scenes/GameScenes.h"
#include "support/TestWorld.h"

namespace {

std::string RealTuning() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    auto text = engine::Files::ReadText(std::filesystem::path(source ? source : ".") /
                                        "content/tuning/Persistent.yaml");
    return text ? *text : std::string();
}

void InstallTuning(const std::string& text) {
    std::filesystem::create_directories(
        std::filesystem::path(SceneTuning::PathOf("Persistent")).parent_path());
    engine::Files::WriteText(SceneTuning::PathOf("Persistent"), text);
}

TEST(PersistentTuningTest, TheShippedTuningHoldsSixteenDifficultiesFromEasyToHard) {
    TestWorld world;
    InstallTuning(RealTuning());
    PersistentTuning tuning;
    tuning.MissionResultCalculator.difficulties.clear();
    ASSERT_TRUE(SceneTuning::Read("Persistent", tuning));
    const auto& records = tuning.MissionResultCalculator.difficulties;
    ASSERT_EQ(records.size(), 16u);
    EXPECT_EQ(records.front().handycapSuccess, 100);
    EXPECT_EQ(records.back().handycapSuccess, 160);
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_GT(records[i].handycapSuccess, records[i - 1].handycapSuccess);
}

TEST(PersistentTuningTest, PersistentHoldsOneCalculatorWithItsTunedNumbersAcrossSceneLoads) {
    TestWorld world;
    std::string text = RealTuning();
    const std::string from = "danger100: 15";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "danger100: 18");
    InstallTuning(text);
    world.PutLanguageTable("en", "UI_en", "ID\tEnglish\nStart_NewGame\tStart\n");
    RegisterGameScenes();
    engine::SceneManager::Register("Elsewhere", [](engine::Scene) {});
    engine::LogCapture cap;
    engine::SceneManager::LoadScene("Persistent");
    world.driver.Step(2);
    MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    ASSERT_NE(calculator, nullptr);
    EXPECT_FLOAT_EQ(calculator->danger100, 18.0f);
    EXPECT_EQ(calculator->difficulties.at(15).handycapSuccess, 160);
    EXPECT_FALSE(cap.Contains("Tuning\t"));
    ASSERT_NE(ArrestController::instance.Get(), nullptr);
    EXPECT_EQ(ArrestController::instance.Get()->standardPrisonCh3,
              keys::DistrictKey::CHARLOTTENBURG);
    ASSERT_NE(HideoutController::instance.Get(), nullptr);
    EXPECT_EQ(HideoutController::instance.Get()->hideoutCha4.weeksPerSupplyMission, 3);
    engine::SceneManager::LoadScene("Elsewhere");
    world.driver.Step(3);
    EXPECT_EQ(MissionResultCalculator::instance.Get(), calculator);
}

TEST(PersistentTuningTest, ABrokenTuningFileIsReportedAndLeavesTheValuesAlone) {
    TestWorld world;
    InstallTuning("MissionResultCalculator:\n  danger100: lots\n");
    PersistentTuning tuning;
    engine::LogCapture cap;
    EXPECT_FALSE(SceneTuning::Read("Persistent", tuning));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Tuning\t"));
    EXPECT_FLOAT_EQ(tuning.MissionResultCalculator.danger100, 15.0f);
}

}  // namespace
