#include <gtest/gtest.h>

#include <set>
#include <string>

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

}  // namespace
