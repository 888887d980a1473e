/*
 * Plays the city map's action markers on real content: which ones show, what a first and a second
 * tap do, and how a rise in support unlocks rows. The fixture starts a run, clicks through the
 * chapter screens to the map, and taps a marker by projecting its world position through the
 * current camera. The run has to be started before the map is entered, and the marker helpers read
 * the map controller's instance, so they come after that. A parameterised suite repeats the walk
 * at two window sizes and saves pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "game/DataController.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Key = keys::ActionKey;

// A screen standing in for the action screen, so a tap that opens an action can be seen.
class StandInActionScreen : public engine::Behaviour, public ActionScreenEntry {
public:
    // Kept in call order, so a test can tell no opening, one opening and a repeated opening apart.
    std::vector<Key> opened;
    void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker&, bool) override {
        // A call without action data is still recorded, as NONE, so it counts as an opening.
        opened.push_back(actionData ? actionData->actionKey : Key::NONE);
    }
};

class MarkerPlayTest : public RealContentFixture {
protected:
    // Read while the fixture is constructed, ahead of the member below and of SetUp, so it holds
    // the content path from before the override. SetUp passes it back unchanged and only the
    // persistent folder moves.
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
    }
    // The log checks come first, so a failure among them also counts for HasFailure and prints the
    // collected warnings and errors, just as a failure in the test body does.
    void TearDown() override {
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ISSUE: "));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "CityMap\t"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "RequiredBuilding"));
        if (HasFailure())
            for (const auto& entry : log.Entries())
                if (entry.level != engine::LogLevel::Info) std::cerr << entry.text << "\n";
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    // EXPECT is used because gtest's fatal assertions only compile in functions returning void.
    DataController& StartRun() {
        EXPECT_TRUE(StartPersistent());
        // The map's tutorials would cover the markers; what they do is tested with them.
        TutorialManager::SetTutorialsOn(false);
        DataController& controller = *DataController::instance.Get();
        controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
        controller.SetFirstAsFounder();
        return controller;
    }
    // Stops at the first step that fails and returns false, so callers wrap it in ASSERT_TRUE. It
    // loads whatever chapter is current, which lets a test call it again after a week has ended.
    bool EnterMap() {
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter())) return false;
        if (!driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60)) return false;
        driver.Step(3);
        if (!driver.Click("ChapterCanvas/NewsPaper/Continue") ||
            !driver.Click("ChapterCanvas/Headquarter/ToCityMap"))
            return false;
        // Past any appear animation, so every marker stands at its full size.
        driver.AdvanceSeconds(1.2);
        return true;
    }
    // Hidden markers and null entries are left out. Comparing the result as a set ignores scene
    // order and catches both missing and unexpected markers.
    static std::set<Key> Shown() {
        std::set<Key> shown;
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
            if (marker && marker->IsVisible()) shown.insert(key);
        return shown;
    }
    // The key must have a marker in the loaded map, because the lookup result is dereferenced
    // directly.
    static CM_ActionMarker& Marker(Key key) {
        return *CityMapController::instance->FindActionMarker(key);
    }
    // The screen point of a marker's touch area.
    static engine::Vector2 ScreenOf(const CM_ActionMarker& marker) {
        // Aims 0.75 units above the marker's origin: a marker at (2, 0, 5) is tapped at (2, 0.75,
        // 5). The projection is redone for each tap, since zooming changes where that point falls
        // on screen.
        engine::Vector3 head = marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
        engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(head);
        return {screen.x, screen.y};
    }
    void Tap(const CM_ActionMarker& marker) {
        driver.ClickAt(ScreenOf(marker));
        driver.Step();
    }
    // Call this between a zooming tap and the next one, so the next screen point is computed from
    // a camera at rest.
    void WaitForCamera() {
        driver.RunUntil(
            [] { return MapCameraController::Instance->state == MapCameraController::State::IDLE; },
            300);
    }
};

// The unlocked actions without a building, the group's search while it has room, and the two
// teasers (workshop and hideout) that wait for supporters.
const std::set<Key> kWeekOne = {Key::WRITE_FLYER,
                                Key::OPEN_A_WORKSHOP,
                                Key::BUY_PAPER,
                                Key::BUY_PAINT,
                                Key::COLLECT_DONATIONS_MEMBER_KREUZBERG_1,
                                Key::CONVINCE_FRIENDS,
                                Key::FIND_MEMBER,
                                Key::CONTACT_SUPPORTER_TEMPELHOF_1,
                                Key::OPEN_A_HIDEOUT_TEMPELHOF_1,
                                Key::HAVE_A_PARTY,
                                Key::VISIT_A_MUSEUM,
                                Key::STEAL_EXPLOSIVES_WEISSENSEE_1};

TEST_F(MarkerPlayTest, everyRealRowNamesABuildingTheVisibilityRuleAccepts) {
    DataController& controller = StartRun();
    for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        controller.PrepareChapter(chapter);
        // Without this, a chapter with no rows would pass the loop below unchecked.
        ASSERT_FALSE(controller.allActionData.empty());
        for (const ActionData::Ref& row : controller.allActionData)
            EXPECT_TRUE(ActionData::IsKnownBuilding(row->requiredBuilding))
                << engine::Enum<Key>::Name(row->actionKey) << " '" << row->requiredBuilding << "'";
    }
}

// One long walk whose stages build on each other: zoom, open, unlock through support, then the
// next week.
TEST_F(MarkerPlayTest, weekOneShowsItsMarkersATapZoomsASecondOpensAndSupportUnlocks) {
    DataController& controller = StartRun();
    ASSERT_TRUE(EnterMap());
    ASSERT_TRUE(CityMapController::instance);
    EXPECT_EQ(CityMapController::instance->actionmarkerInScene().size(),
              ActionMarkerBuilder::ChapterRows(GameSystemData::Chapter::Chapter1).size())
        << "one marker per row of the chapter";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no marker for"));
    EXPECT_EQ(Shown(), kWeekOne);

    // Installed before the first tap, so even a premature opening would be recorded.
    auto* screen = engine::GameObject::Create("StandIn")->AddComponent<StandInActionScreen>();
    UI_CityMap::instance->ActionScreen = engine::Ref<engine::Behaviour>(screen);
    CM_ActionMarker& write = Marker(Key::WRITE_FLYER);
    Tap(write);
    WaitForCamera();
    EXPECT_TRUE(MapCameraController::ShowingDetails) << "the first tap zooms onto the marker";
    EXPECT_TRUE(screen->opened.empty());
    Tap(write);
    ASSERT_EQ(screen->opened.size(), 1u) << "the second tap opens the action";
    EXPECT_EQ(screen->opened[0], Key::WRITE_FLYER);

    // The guard can be bribed once 30 supporters stand behind the group, for four weeks.
    ActionData::Ref guard = controller.FindActionData(Key::BRIBE_PRISON_GUARD);
    // Locked and hidden beforehand, so the checks after the support change prove that the change
    // made the difference.
    ASSERT_FALSE(guard->Unlocked());
    ASSERT_FALSE(Marker(Key::BRIBE_PRISON_GUARD).IsVisible());
    // The argument is a difference, not a total: with support at 12 it passes 18 to reach 30,
    // exactly the threshold.
    controller.ChangeSupportValue(30 - RunState::Support(), false, false,
                                  RunState::supporterChangeReason::NONE);
    CityMapController::Update_ActionMarker();
    EXPECT_TRUE(guard->Unlocked());
    // In week 1 this gives 1 + 4 = 5.
    EXPECT_EQ(guard->weekToDisappear, controller.week + 4);
    EXPECT_TRUE(guard->alreadyAppeared);
    EXPECT_TRUE(Marker(Key::BRIBE_PRISON_GUARD).IsVisible());
    EXPECT_TRUE(Marker(Key::BRIBE_PRISON_GUARD).lifeTimeIcon->ActiveSelf());
    // This marker was already visible as a teaser in week one, so the unlock is checked on the row
    // instead.
    EXPECT_TRUE(controller.FindActionData(Key::OPEN_A_WORKSHOP)->Unlocked());
    CityMapController::Update_ActionMarker();
    EXPECT_EQ(guard->weekToDisappear, controller.week + 4) << "the end week is fixed once";
    // Taken after the unlock, so it includes the guard, which kWeekOne lacks.
    const std::set<Key> shownBefore = Shown();

    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/EndWeek"));
    ASSERT_TRUE(driver.RunUntil([&] { return Scene() == "MapMissionResults"; }, 60));
    // Called directly instead of clicking through the results screen; the map is then entered
    // afresh.
    controller.NewWeekPreparation();
    driver.Step(2);
    ASSERT_EQ(controller.week, 2);
    ASSERT_TRUE(EnterMap());
    EXPECT_EQ(Shown(), shownBefore) << "week 2 rebuilds the same map";
    EXPECT_TRUE(guard->alreadyAppeared);
    // Week 2 is still before the guard's end week of 5.
    EXPECT_FALSE(guard->alreadyDisappeared);
}

struct ShotSize {
    int width, height;
    const char* name;
};
// gtest finds this by argument-dependent lookup and prints the name in place of the struct's raw
// bytes.
void PrintTo(const ShotSize& c, std::ostream* os) { *os << c.name; }

class MarkerScreenshotTest : public MarkerPlayTest,
                             public ::testing::WithParamInterface<ShotSize> {};

// The pictures are not compared with anything; the test itself checks that the map loads and the
// tap zooms in.
TEST_P(MarkerScreenshotTest, theMarkersStandOnTheMapZoomedOutAndIn) {
    // Created before the run starts, so the scenes load with the requested size in place.
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    StartRun();
    ASSERT_TRUE(EnterMap());
    // Writes to the temporary root, and a second time to GAME_SCREENSHOT_DIR when that variable is
    // set.
    auto keep = [&](const std::string& name) {
        platform->SavePng(paths.Root() + "/" + name + ".png");
        if (const char* folder = std::getenv("GAME_SCREENSHOT_DIR"))
            platform->SavePng(std::string(folder) + "/" + name + ".png");
    };
    platform->DrawFrame();
    keep(std::string("markers_") + GetParam().name + "_out");
    Tap(Marker(Key::CONTACT_SUPPORTER_TEMPELHOF_1));
    WaitForCamera();
    platform->DrawFrame();
    keep(std::string("markers_") + GetParam().name + "_in");
    EXPECT_TRUE(MapCameraController::ShowingDetails);
}

// The two sizes differ in shape as well as in pixels, about 1.78:1 against 2.17:1.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MarkerScreenshotTest,
                         ::testing::Values(ShotSize{1920, 1080, "1920x1080"},
                                           ShotSize{1560, 720, "1560x720"}),
                         [](const auto& info) {
                             // Replaces the character at index 4, so "1920x1080" becomes
                             // "1920by1080". This relies on a four-digit width: "800x600" would
                             // turn into "800xby00".
                             return std::string(info.param.name).replace(4, 1, "by");
                         });

}  // namespace
