#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "resolution/MissionController.h"
#include "results/MapActionIcons.h"
#include "results/MissionControllerDisplay.h"
#include "support/RealMapFixture.h"
#include "support/ResultsPlayer.h"

namespace {

struct WeekCase {
    int missions;
    bool byKeys;
};

void PrintTo(const WeekCase& c, std::ostream* os) {
    *os << c.missions << (c.byKeys ? " by keys" : " by clicks");
}

class ResultsScenePlayTest : public RealMapFixture, public ::testing::WithParamInterface<WeekCase> {
protected:
    // Missions of the chapter's own rows that need no one, so any number fits one week; each
    // has a place of its own on the map.
    int PlanMissions(DataController& run, int count) {
        int planned = 0;
        for (const ActionData::Ref& row : run.allActionData) {
            if (planned == count) break;
            if (!row || row->missionType != ActionData::MissionType::Normal) continue;
            auto* action = engine::GameObject::Create("Planned", &run.gameObject())
                               ->AddComponent<ActionObject>();
            action->actionKey = row->actionKey;
            action->actionData = row;
            action->duration = 1;
            action->minMember = 0;
            action->cameraPosition.distance = keys::CameraDistance::Near;
            action->cameraPosition.fixPosition = {-6.0f + 2.5f * static_cast<float>(planned),
                                                  1.0f + static_cast<float>(planned % 2), 0};
            ++planned;
        }
        return planned;
    }

    // Clicks, or Return whenever a button is offered, until the scene has handed the week on.
    bool PlayByKeys(int budget, int& frames) {
        for (frames = 0; frames < budget; ++frames) {
            if (Scene() != "MapMissionResults") return true;
            driver.PressKey(engine::KeyCode::Return);
        }
        return false;
    }
};

// A week plays from the tally through every mission to the week's summary within a frame
// budget that grows with the missions: the tally, a camera move, the fade and the value steps.
TEST_P(ResultsScenePlayTest, aWeekPlaysThroughToTheSummary) {
    const WeekCase& c = GetParam();
    DataController* run = OnTheMap();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(PlanMissions(*run, c.missions), c.missions);
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Mission_Results));
    ASSERT_TRUE(driver.RunUntil([&] { return Scene() == "MapMissionResults"; }, 30));
    driver.Step();
    MissionController* results = engine::FindObjectOfType<MissionController>();
    ASSERT_NE(results, nullptr);
    int shown = 0;
    results->MissionEnded.Subscribe(results, [&shown] { ++shown; });
    EXPECT_EQ(static_cast<int>(results->missionOutcomes.size()), c.missions);
    auto* icons = engine::FindObjectOfType<MapActionIcons>();
    ASSERT_NE(icons, nullptr);
    int marked = 0;
    for (const auto& icon : icons->actionIcon) marked += icon ? 1 : 0;
    EXPECT_EQ(marked, c.missions) << "each mission has its mark on the map";

    const int budget = 200 + 400 * c.missions;
    int frames = 0;
    const bool done =
        c.byKeys ? PlayByKeys(budget, frames) : PlayResultsThrough(driver, budget, &frames);
    ASSERT_TRUE(done) << "still on the results after " << budget << " frames";
    EXPECT_EQ(shown, c.missions);
    ASSERT_TRUE(driver.RunUntil([&] { return Scene() == "WeekEndResults"; }, 30));
    EXPECT_EQ(run->week, 2);
}

INSTANTIATE_TEST_SUITE_P(Weeks, ResultsScenePlayTest,
                         ::testing::Values(WeekCase{0, false}, WeekCase{1, false},
                                           WeekCase{3, true}, WeekCase{6, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.missions) + "Missions" +
                                    (info.param.byKeys ? "ByKeys" : "ByClicks");
                         });

class WeekReviewTest : public RealMapFixture {
protected:
    // The week's review of a week that starts with `supporters`, as it stands once told.
    std::string SupportersLine(int supporters) {
        DataController* run = OnTheMap();
        if (!run) return "(no map)";
        run->gameSystemData.supporter = supporters;
        if (!VOVER_Scene::Load(VOVER_Scene::Mission_Results) ||
            !driver.RunUntil([&] { return Scene() == "MapMissionResults"; }, 30))
            return "(no results)";
        auto* display = engine::FindObjectOfType<MissionControllerDisplay>();
        auto* results = engine::FindObjectOfType<MissionController>();
        if (!display || !results || !driver.RunUntil([&] { return results->weekShown; }, 400))
            return "(no review)";
        return display->supporterText->GetText();
    }
    static std::string NoneYet() {
        return Localisation::texts().ShortUItext(VOVER::ShortUItext::MissionResult_SupportNoneYet);
    }
};

// The week's review comes before any action's result: a group without supporters yet reads so,
// instead of a count of nobody, and one with supporters reads their number.
TEST_F(WeekReviewTest, aGroupWithoutSupportersReadsThatNobodyStandsWithItYet) {
    const std::string line = SupportersLine(0);
    EXPECT_EQ(line, NoneYet());
}

TEST_F(WeekReviewTest, aGroupWithSupportersReadsHowManyStandWithIt) {
    const std::string line = SupportersLine(12);
    EXPECT_NE(line.find(std::to_string(RunState::Support())), std::string::npos) << line;
    EXPECT_EQ(line.find(NoneYet()), std::string::npos) << line;
}

}  // namespace
