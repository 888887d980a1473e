#include <gtest/gtest.h>

#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/ActionMarkerTooltip.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/Text.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

namespace {

// The marker card over the real chapter-1 map, hovered with the mouse.
class MapCardsPlayTest : public RealContentFixture {
protected:
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
    }
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool OnTheMap() {
        if (!StartPersistent()) return false;
        TutorialManager::SetTutorialsOn(false);
        DataController& controller = *DataController::instance.Get();
        controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
        controller.SetFirstAsFounder();
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()) ||
            !driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60))
            return false;
        driver.Step(2);
        if (!driver.Click("ChapterCanvas/NewsPaper/Continue") ||
            !driver.Click("ChapterCanvas/Headquarter/ToCityMap"))
            return false;
        driver.AdvanceSeconds(1.2);
        return true;
    }
    static CM_ActionMarker* FirstShownMarker() {
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
            if (marker && marker->IsVisible()) return marker.Get();
        return nullptr;
    }
    engine::Vector2 OnScreen(const CM_ActionMarker& marker) const {
        engine::Vector3 at =
            engine::Camera::Main()->WorldToScreenPoint(marker.markerCollider->GetBounds().center);
        return {at.x, at.y};
    }
};

TEST_F(MapCardsPlayTest, hoveringAMarkerShowsItsCardAfterTheDelayAndLeavingHidesIt) {
    ASSERT_TRUE(OnTheMap());
    ActionMarkerTooltip* card =
        driver.FindComponent<ActionMarkerTooltip>("ChapterCanvas/ActionMarkerTooltip");
    ASSERT_NE(card, nullptr);
    CM_ActionMarker* marker = FirstShownMarker();
    ASSERT_NE(marker, nullptr);
    driver.MoveMouse(OnScreen(*marker));
    driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(card->Visible());
    driver.AdvanceSeconds(0.3);
    ASSERT_TRUE(card->Visible());
    EXPECT_EQ(card->lastShown, marker->m_Action);
    EXPECT_FALSE(card->m_tooltip_Title->GetText().empty());
    driver.MoveMouse({3, 3});
    driver.Step(2);
    EXPECT_FALSE(card->Visible());
}

}  // namespace
