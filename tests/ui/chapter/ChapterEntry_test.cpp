#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "citymap/CM_ActionMarker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

class ChapterEntryTest : public MenuFixture {};

// Regression: the markers' layout reported the depth it reached as an error at every build of
// the chapter scene, so the error log of every game began with a line that was no error.
TEST_F(ChapterEntryTest, enteringAChapterLaysOutTheMarkersWithoutAnErrorLine) {
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Game_Ch01");
    ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().Name() == "Game_Ch01"; }));
    driver.Step(3);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Final Z"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Laid out all the same: each marker's head stands at a depth of its own.
    std::set<float> depths;
    size_t heads = 0;
    for (CM_ActionMarker* marker : engine::FindObjectsOfType<CM_ActionMarker>(true))
        if (marker->transform().ChildCount() > 2) {
            depths.insert(marker->transform().GetChild(2)->LocalPosition().z);
            ++heads;
        }
    ASSERT_GT(heads, 1u);
    EXPECT_EQ(depths.size(), heads);
}

TEST_F(ChapterEntryTest, theLoadingScreensGoalBannerGrowsIntoViewAsTheScreenAppears) {
    engine::SceneManager::LoadScene("ChapterScreen");
    ASSERT_TRUE(
        Until([] { return engine::SceneManager::GetActiveScene().Name() == "ChapterScreen"; }));
    engine::GameObject* banner = driver.Find("LoadingScreen/GoalBanner");
    ASSERT_NE(banner, nullptr);
    std::vector<float> scales{banner->transform().LocalScale().x};
    for (int frame = 0; frame < 60 && scales.back() < 1; ++frame) {
        driver.Step();
        scales.push_back(banner->transform().LocalScale().x);
    }
    EXPECT_LT(scales.front(), 0.5f) << "it starts small";
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end())) << "and only grows";
    EXPECT_GT(scales.size(), 5u) << "over several frames";
    EXPECT_FLOAT_EQ(scales.back(), 1.f);
}

}  // namespace
