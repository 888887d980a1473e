/*
 * Plays touches, mouse moves and key presses against a map camera controller and checks the state,
 * size and position the camera ends up with. The fixture builds a camera and a map on a fixed
 * screen. Input is injected through the test driver, frames are stepped, and the controller's
 * public fields are read back. A zoom runs over many frames, so a test looks at the state right
 * after the gesture and at size and position once the controller is idle again. The map's
 * instance, the details flag, the services and the computed view sizes are static and outlive a
 * single map object, so setup clears the sizes and services first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adaptation/CameraRatioAdjust.h"
#include "citymap/CityMapServices.h"
#include "citymap/MapCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "support/TestWorld.h"

namespace {

using State = MapCameraController::State;
constexpr float kDepth = -10;
// The middle of the 1920 x 1080 screen. With the camera at home it lies over world (0, 4), so
// zooming in here does not shift the view sideways.
const engine::Vector2 kCentre{960, 540};

// A map-sized collider under a main camera at its home, on a 1920 x 1080 screen; touches and
// mouse go through the engine's event system on the scripted clock.
class MapCameraTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    MapCameraController* map = nullptr;
    // Read by the service callback on each call, so a test can switch the panel on in the middle
    // of a gesture.
    bool darkening = false;

    // The resolution is set and the cached sizes are dropped before the map is made, because the
    // map takes its fully zoomed-out size from that cache. The camera also exists and carries its
    // tag before the map is switched on.
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080, false);
        CameraRatioAdjust::ForgetComputedSizes();
        CityMapServices::Reset();
        CityMapServices::DarkeningPanelActive = [this] { return darkening; };
        engine::EventSystem::Ensure();
        engine::GameObject* eye = engine::GameObject::Create("MapCamera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 4, kDepth});
        camera = eye->AddComponent<engine::Camera>();
        map = MakeMap();
        world.driver.Step();
    }
    void TearDown() override { CityMapServices::Reset(); }

    // The object stays inactive until its collider and ZoomMin are set, since the controller
    // checks its zoom range as soon as it is switched on. Made active first, it would judge the
    // default instead of the value passed in.
    static MapCameraController* MakeMap(float zoomMin = MapCameraController::kZoomMinDefault) {
        engine::GameObject* object = engine::GameObject::Create("Map");
        object->SetActive(false);
        object->transform().SetPosition({0, 4, 0});
        object->AddComponent<engine::BoxCollider2D>()->SetSize({60, 34});
        auto* controller = object->AddComponent<MapCameraController>();
        controller->ZoomMin = zoomMin;
        object->SetActive(true);
        return controller;
    }

    float Size() const { return camera->OrthographicSize(); }
    engine::Vector3 Position() const { return camera->transform().Position(); }
    // Steps until the controller is idle, for at most 600 frames. The outcome of the wait is not
    // returned, so the expectations that follow are what show a zoom that did not end.
    void Settle() {
        world.driver.RunUntil([&] { return map->state == State::IDLE; }, 600);
    }
    // The second tap follows at once and at the same point, which keeps the pair within
    // doubleTapTime.
    void DoubleTap(engine::Vector2 at) {
        world.driver.TapAt(at);
        world.driver.TapAt(at);
    }
    void ZoomIn() {
        DoubleTap(kCentre);
        Settle();
    }
};

TEST_F(MapCameraTest, theMapStartsFullyOutAndASingleTapThereDoesNotPan) {
    EXPECT_FLOAT_EQ(Size(), CameraRatioAdjust::OrthographicSizeMap());
    EXPECT_FLOAT_EQ(map->ZoomMax, CameraRatioAdjust::OrthographicSizeMap());
    world.driver.TapAt({300, 300});
    EXPECT_EQ(map->state, State::IDLE);
    EXPECT_EQ(Position(), (engine::Vector3{0, 4, kDepth}));
}

TEST_F(MapCameraTest, aDoubleTapZoomsInOnTheTappedPointClampedIntoTheBounds) {
    // At full size 540 pixels cover 17 world units, so this corner lies at about x = 940 / 540 *
    // 17 = 29.6 and y = 4 + 520 / 540 * 17 = 20.4.
    const engine::Vector2 corner{1900, 1060};
    engine::Vector3 tapped = camera->ScreenToWorldPoint({corner.x, corner.y, 0});
    // The clamp is tested only if the tapped point really lies outside the bounds, so this is a
    // precondition and not a result.
    ASSERT_GT(tapped.x, map->mapBoundsMax.x);
    DoubleTap(corner);
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN);
    EXPECT_EQ(map->moveTargetPosition, map->mapBoundsMax);
    Settle();
    EXPECT_TRUE(MapCameraController::ShowingDetails);
    EXPECT_TRUE(map->ZoomedIn());
    EXPECT_FLOAT_EQ(Size(), map->ZoomMin);
    // The size has to hit its limit exactly, while the position is accepted within 0.32 units of
    // the target.
    EXPECT_NEAR(Position().x, map->mapBoundsMax.x, 0.32f);
    EXPECT_NEAR(Position().y, map->mapBoundsMax.y, 0.32f);
    EXPECT_FLOAT_EQ(Position().z, kDepth) << "automatic moves keep the camera in front";
    EXPECT_FLOAT_EQ(map->zoomSpeedFactorCurrent, 1);
}

TEST_F(MapCameraTest, aDoubleTapWhileZoomedInAtAllGoesBackHome) {
    // 12 is smaller than the fully zoomed-out 17 but was not reached by a gesture. The double tap
    // must therefore go by the size itself, and it leads to home at (0, 4) instead of the tapped
    // corner.
    camera->SetOrthographicSize(12);
    world.driver.Step();
    DoubleTap({100, 100});
    EXPECT_EQ(map->state, State::ZOOM_TO_MAX);
    Settle();
    EXPECT_FALSE(MapCameraController::ShowingDetails);
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
    EXPECT_NEAR(Position().x, 0, 0.32f);
    EXPECT_NEAR(Position().y, 4, 0.32f);
    EXPECT_FLOAT_EQ(Position().z, kDepth);
}

TEST_F(MapCameraTest, aTapAfterTheWindowCountsAsAFirstTapAgain) {
    world.driver.TapAt(kCentre);
    // A tenth of a second past the window, so the next tap opens a new pair instead of closing the
    // old one.
    world.driver.AdvanceSeconds(map->doubleTapTime + 0.1);
    world.driver.TapAt(kCentre);
    EXPECT_EQ(map->state, State::IDLE);
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
}

TEST_F(MapCameraTest, aFingerDraggedOverTheZoomedMapKeepsItsPointUnderIt) {
    ZoomIn();
    world.driver.AdvanceSeconds(2);
    const engine::Vector3 before = Position();
    const engine::Vector2 from{900, 500}, to{700, 500};
    // Taken before the finger goes down, because the same pixel maps to another world point once
    // the camera has moved.
    const engine::Vector3 grabbed = camera->ScreenToWorldPoint({from.x, from.y, 0});
    world.driver.Platform().InjectInput(
        [from] { engine::Input::ReportTouch(0, engine::TouchPhase::Began, from); });
    world.driver.Step();
    EXPECT_EQ(map->state, State::DRAG);
    world.driver.Platform().InjectInput(
        [to] { engine::Input::ReportTouch(0, engine::TouchPhase::Moved, to); });
    world.driver.Step(2);
    // The finger went 200 pixels left, so the camera must have gone right by the same stretch of
    // world. The point now under the finger is then the one that was grabbed.
    const engine::Vector3 under = camera->ScreenToWorldPoint({to.x, to.y, 0});
    EXPECT_NEAR(under.x, grabbed.x, 0.01f);
    EXPECT_GT(Position().x, before.x);
    EXPECT_FLOAT_EQ(Position().z, kDepth);
    world.driver.Platform().InjectInput(
        [to] { engine::Input::ReportTouch(0, engine::TouchPhase::Ended, to); });
    world.driver.Step(2);
    EXPECT_EQ(map->state, State::IDLE);
}

// One two-finger gesture. The distances are pixels between the fingers, so their ratio tells a
// spread from a closing, and the last flag fixes both the details state and the final size.
struct PinchCase {
    const char* name;
    bool startZoomedIn;
    float startDistance, endDistance;
    bool endsShowingDetails;
};
// GoogleTest finds this by its name and prints the case's name in a failure in place of the raw
// bytes.
void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.name; }

class PinchTest : public MapCameraTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(PinchTest, liftingTheFingersCompletesTheZoomInTheLastDirection) {
    const PinchCase& c = GetParam();
    if (c.startZoomedIn) {
        ZoomIn();
        world.driver.AdvanceSeconds(2);
    }
    world.driver.Pinch(kCentre, c.startDistance, c.endDistance, 3);
    // What is left to zoom when the fingers lift differs by case, so either direction and an
    // already finished zoom are accepted here. The end state is checked after settling.
    EXPECT_TRUE(map->state == State::ZOOM_TO_MIN || map->state == State::ZOOM_TO_MAX ||
                map->state == State::IDLE);
    Settle();
    EXPECT_EQ(MapCameraController::ShowingDetails, c.endsShowingDetails);
    EXPECT_FLOAT_EQ(Size(), c.endsShowingDetails ? map->ZoomMin : map->ZoomMax);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PinchTest,
    ::testing::Values(
        PinchCase{"spreadingZoomsIn", false, 200, 500, true},
        PinchCase{"fingersPutDownAndLiftedZoomInWhenNotAtALimit", false, 300, 300, true},
        PinchCase{"closingZoomsOut", true, 600, 200, false},
        // After a finished zoom the direction starts outward; 1 % wider is inside the dead zone.
        PinchCase{"aSpreadInsideTheDeadZoneKeepsTheOutwardDirection", true, 400, 404, false},
        PinchCase{"aSpreadPastTheDeadZoneTurnsInward", true, 400, 480, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCameraTest, threeFingersOrNoneChangeNothing) {
    // Set by hand to something other than IDLE, so a state that is kept can be told from one that
    // is reset.
    map->state = State::DRAG;
    std::vector<engine::Touch> three(3);
    EXPECT_EQ(map->CheckForInput(three), State::DRAG);
    EXPECT_EQ(map->CheckForInput({}), State::DRAG);
}

TEST_F(MapCameraTest, aDarkeningPanelDropsPressesAndEndsAPinchWithItsZoom) {
    darkening = true;
    DoubleTap(kCentre);
    EXPECT_EQ(map->state, State::IDLE);
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
    darkening = false;
    world.driver.AdvanceSeconds(2);
    world.driver.Platform().InjectInput([] {
        engine::Input::ReportTouch(0, engine::TouchPhase::Began, {800, 540});
        engine::Input::ReportTouch(1, engine::TouchPhase::Began, {1100, 540});
    });
    world.driver.Step();
    ASSERT_EQ(map->state, State::PINCH_ZOOM);
    // The panel appears while both fingers are still down. The pinch ends as if they had been
    // lifted, and since it began fully out it completes inward.
    darkening = true;
    world.driver.Step();
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN);
}

TEST_F(MapCameraTest, sizeAndPositionAreClampedEveryFrameAlsoWhenIdle) {
    // Both values are out of range with no gesture running: 40 is above the maximum of 17, and the
    // position is too far right and too far down. The position must land on the right and lower
    // bounds with its depth kept.
    camera->SetOrthographicSize(40);
    camera->transform().SetPosition({100, -100, kDepth});
    world.driver.Step();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
    EXPECT_EQ(Position(), (engine::Vector3{map->mapBoundsMax.x, map->mapBoundsMin.y, kDepth}));
    camera->SetOrthographicSize(2);
    world.driver.Step();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMin);
}

TEST_F(MapCameraTest, anEmptyZoomRangeIsLoggedAndTheDefaultsApply) {
    // The old map goes first, so that the new one is the only map acting on the camera.
    engine::DestroyImmediate(&map->gameObject());
    map = MakeMap(40);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is empty; the defaults apply"));
    EXPECT_FLOAT_EQ(map->ZoomMin, MapCameraController::kZoomMinDefault);
    EXPECT_GT(map->ZoomMax, map->ZoomMin);
    // 25 lies below the refused minimum of 40, so a clamp still using that minimum would enlarge
    // the view instead of bringing it down to ZoomMax.
    camera->SetOrthographicSize(25);
    world.driver.Step();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax) << "the clamp is not turned around";
}

TEST_F(MapCameraTest, theMouseIsOneFingerAndTheWheelZoomsTowardThePointerOrHome) {
    world.driver.ClickAt({1400, 700});
    world.driver.ClickAt({1400, 700});
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN) << "a double click zooms in";
    Settle();
    EXPECT_TRUE(MapCameraController::ShowingDetails);

    world.driver.AdvanceSeconds(2);
    const engine::Vector3 before = Position();
    // The pointer goes right, so the camera goes left to keep the map under it.
    world.driver.DragBetween({800, 500}, {1000, 500}, 4);
    EXPECT_LT(Position().x, before.x) << "a drag pans";
    world.driver.Step(2);

    world.driver.MoveMouse(kCentre);
    world.driver.Scroll({0, -1});
    EXPECT_EQ(map->state, State::ZOOM_TO_MAX);
    Settle();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
    EXPECT_NEAR(Position().x, 0, 0.32f);

    const engine::Vector2 pointer{800, 600};
    // Read before the wheel turns, since the zoom changes what the pixel maps to. From home (800,
    // 600) is about (-5.0, 5.9), which lies inside the bounds, so the target is expected
    // unclamped.
    const engine::Vector3 aimed = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    world.driver.MoveMouse(pointer);
    world.driver.Scroll({0, 1});
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN);
    EXPECT_NEAR(map->moveTargetPosition.x, aimed.x, 0.01f);
    EXPECT_NEAR(map->moveTargetPosition.y, aimed.y, 0.01f);
    Settle();
    EXPECT_TRUE(MapCameraController::ShowingDetails);
}

TEST_F(MapCameraTest, arrowKeysPanTheZoomedMapAndPlusAndMinusZoom) {
    // The key is pressed at full size first, where x must stay exactly 0.
    world.driver.PressKey(engine::KeyCode::RightArrow);
    EXPECT_EQ(Position().x, 0) << "fully zoomed out there is nothing to pan to";
    world.driver.PressKey(engine::KeyCode::Equals);
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN);
    Settle();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMin);
    world.driver.HoldKey(engine::KeyCode::RightArrow, true);
    world.driver.Step(10);
    world.driver.HoldKey(engine::KeyCode::RightArrow, false);
    EXPECT_GT(Position().x, 0.5f);
    EXPECT_FLOAT_EQ(Position().z, kDepth);
    world.driver.PressKey(engine::KeyCode::Minus);
    Settle();
    EXPECT_FLOAT_EQ(Size(), map->ZoomMax);
    EXPECT_FALSE(MapCameraController::ShowingDetails);
}

TEST_F(MapCameraTest, aNewMapTakesOverOnceTheOldOneIsGone) {
    ASSERT_EQ(MapCameraController::Instance.Get(), map);
    MapCameraController* second = MakeMap();
    EXPECT_EQ(MapCameraController::Instance.Get(), map) << "a later map does not replace it";
    // The second map is still alive, yet the instance becomes empty: a map claims the place when
    // it is made and not later. That is why the third one gets it.
    engine::DestroyImmediate(&map->gameObject());
    EXPECT_FALSE(MapCameraController::Instance);
    MapCameraController* third = MakeMap();
    EXPECT_EQ(MapCameraController::Instance.Get(), third);
    (void)second;
}

// The view's shape is taken once per run, so a map made after a turn of the screen frames
// the city as the one before it did.
TEST_F(MapCameraTest, theFullyZoomedOutSizeKeepsTheShapeTheRunStartedWith) {
    engine::Screen::SetResolution(1080, 1080, false);
    world.driver.Step();
    EXPECT_FLOAT_EQ(map->ZoomMax, 17);
    EXPECT_FLOAT_EQ(Size(), 17);
    engine::DestroyImmediate(&map->gameObject());
    map = MakeMap();
    EXPECT_FLOAT_EQ(map->ZoomMax, 17);
    // Dropping the cached sizes is what makes the next map measure the square screen. Destroying
    // and remaking the map above did not.
    CameraRatioAdjust::ForgetComputedSizes();
    map = MakeMap();
    EXPECT_FLOAT_EQ(map->ZoomMax, CameraRatioAdjust::MapSizeFor(1.0f))
        << "a fresh run on a square screen widens the view";
    EXPECT_GT(map->ZoomMax, 17);
    // The resolution is a global setting, so it is put back for whatever runs next.
    engine::Screen::SetResolution(1920, 1080, false);
}

TEST_F(MapCameraTest, aMarkerFocusZoomsInOrPansWhenDetailsShow) {
    // (50, 50) lies beyond the 60 x 34 collider, so the focus is clamped like a tap would be.
    map->ZoomInAndFocus({50, 50, 0});
    EXPECT_EQ(map->state, State::ZOOM_TO_MIN);
    EXPECT_EQ(map->moveTargetPosition, map->mapBoundsMax);
    Settle();
    // Details show by now, so the same call pans at the present size and uses the drag state for
    // it.
    map->ZoomInAndFocus({0, 0, 0});
    EXPECT_EQ(map->state, State::DRAG);
    world.driver.Step();
    EXPECT_EQ(map->state, State::IDLE) << "the drag ends at once without a finger down";
}

}  // namespace
