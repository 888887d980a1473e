/*
 * Drives the results camera controller frame by frame and checks where it ends, how its size
 * changes on the way and how often it reports arrival. The fixture builds a tagged orthographic
 * camera before the controller, which takes that camera's place and size as its overview. Moves
 * are started through MoveCamera or MoveToPath, then SizesUntilArrival steps the clock until
 * IsMoving turns false. One counter, fed by ReachedTarget, shows that each finished move is
 * reported once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "results/Mission_CameraController.h"
#include "support/TestWorld.h"

namespace {

using Distance = Mission_CameraController::Distance;
using Setting = Mission_CameraController::CameraSetting;
constexpr float kOverview = 15;
constexpr float kDepth = -10;
constexpr double kFrame = 0.1;

// The size counts for Distance::Specific, where 0 means keeping the current size; the other
// distances tested with a size here bring their own.
Setting At(engine::Vector3 place, Distance distance, float size = 0) {
    Setting setting;
    setting.distance = distance;
    setting.specificSize = size;
    setting.fixPosition = place;
    return setting;
}

// An overview camera and the controller, on a scripted clock of a tenth of a second a frame.
class MissionCameraTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    Mission_CameraController* controller = nullptr;
    // Counts the arrivals of all controllers made by MakeController, so a test with several moves
    // compares running totals.
    int reached = 0;

    void SetUp() override {
        world.driver.SetFrameStep(kFrame);
        engine::GameObject* eye = engine::GameObject::Create("ResultsCamera");
        eye->SetTag("MainCamera");
        // Place and size must be set before the controller's first frames, because it adopts them
        // as defaultPosition. The depth stays at -10 in later moves, whatever z a target has.
        eye->transform().SetPosition({1, 2, kDepth});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(kOverview);
        controller = MakeController();
        controller->nearSize = 2;
        controller->mediumSize = 5;
        controller->farSize = 20;
        world.driver.Step(2);
    }

    Mission_CameraController* MakeController() {
        auto* made =
            engine::GameObject::Create("CameraRoute")->AddComponent<Mission_CameraController>();
        made->ReachedTarget.Subscribe([this] { ++reached; });
        return made;
    }

    float Size() const { return camera->OrthographicSize(); }
    engine::Vector3 Position() const { return camera->transform().Position(); }
    // The camera's size after the move's first step and after every frame until it ends.
    std::vector<float> SizesUntilArrival() {
        std::vector<float> sizes{Size()};
        // The cap of 100 frames, ten seconds on this clock, keeps a move that never ends from
        // hanging the test; callers can then still see IsMoving return true.
        for (int frame = 0; frame < 100 && controller->IsMoving(); ++frame) {
            world.driver.Step();
            sizes.push_back(Size());
        }
        return sizes;
    }
};

TEST_F(MissionCameraTest, takesTheOverviewAndTheInstanceOnSetUp) {
    EXPECT_EQ(Mission_CameraController::instance.Get(), controller);
    EXPECT_EQ(controller->myCamera.Get(), camera);
    EXPECT_EQ(controller->defaultPosition.distance, Distance::Specific);
    EXPECT_FLOAT_EQ(controller->defaultPosition.specificSize, kOverview);
    EXPECT_EQ(controller->defaultPosition.fixPosition, (engine::Vector3{1, 2, kDepth}));

    // The object is held by reference because the second controller removes the first one's
    // component but leaves its game object alive.
    engine::GameObject& older = controller->gameObject();
    Mission_CameraController* newer = MakeController();
    world.driver.Step();
    EXPECT_EQ(Mission_CameraController::instance.Get(), newer);
    EXPECT_EQ(older.GetComponent<Mission_CameraController>(), nullptr);
    engine::Destroy(&newer->gameObject());
    world.driver.Step();
    EXPECT_EQ(Mission_CameraController::instance.Get(), nullptr);
}

TEST_F(MissionCameraTest, namesEveryDistanceAndKeepsTheSizeOnAnUndefinedOne) {
    // A size of 7 differs from the overview's 15, so Current and Default cannot be mistaken for
    // each other. Specific also answers 7, since GetDistance is given no size of its own.
    camera->SetOrthographicSize(7);
    const std::vector<std::pair<Distance, float>> cases{
        {Distance::Current, 7}, {Distance::Specific, 7}, {Distance::Default, kOverview},
        {Distance::Near, 2},    {Distance::Medium, 5},   {Distance::Far, 20}};
    for (const auto& [distance, size] : cases)
        EXPECT_FLOAT_EQ(controller->GetDistance(distance), size) << static_cast<int>(distance);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Undefined Camera Distance"));

    // 9 lies outside the enumeration. The check for no error comes before this call because the
    // capture keeps what was logged earlier.
    EXPECT_FLOAT_EQ(controller->GetDistance(static_cast<Distance>(9)), 7);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Undefined Camera Distance: 9, using current."));
}

TEST_F(MissionCameraTest, withoutLiftZoomsSmoothlyFromStartToTarget) {
    controller->movehover = 0;
    controller->MoveCamera({9, 6, 4}, Distance::Near, 1.0f);
    std::vector<float> sizes = SizesUntilArrival();
    ASSERT_FALSE(controller->IsMoving());
    ASSERT_GE(sizes.size(), 10u);
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_LE(sizes[i], sizes[i - 1]) << i;
    // The first entry is already one step, 0.1 s, into the move, so entry 4 falls at 0.5 s of 1 s.
    // Smoothing is symmetric there: (15 + 2) / 2 = 8.5.
    EXPECT_NEAR(sizes[4], (kOverview + 2) / 2, 1e-3);
    // The size changes less near the start than around the middle, which a linear zoom would not
    // show.
    EXPECT_LT(sizes[0] - sizes[1], sizes[4] - sizes[5]);
    EXPECT_FLOAT_EQ(sizes.back(), 2);
    EXPECT_EQ(Position(), (engine::Vector3{9, 6, kDepth}));
    EXPECT_EQ(reached, 1);
}

TEST_F(MissionCameraTest, liftsAtHalfTimeAndComesDownOnTheTarget) {
    controller->SetCamera({0, 0, kDepth}, Distance::Near);
    controller->movehover = 0.05f;
    controller->MoveCamera({4, 0, 0}, Distance::Near, 1.0f);
    std::vector<float> sizes = SizesUntilArrival();
    ASSERT_GE(sizes.size(), 10u);
    // Start and target both have size 2, so any change comes from the lift. At half time it
    // reaches movehover times the gap to the overview: 2 + 13 * 0.05 = 2.65.
    const float lift = kOverview - 2;
    EXPECT_NEAR(sizes[4], 2 + lift * 0.05f, 1e-3);
    EXPECT_GT(sizes[2], 2);
    EXPECT_LT(sizes[2], sizes[4]);
    EXPECT_GT(sizes[6], 2);
    EXPECT_LT(sizes[6], sizes[4]);
    EXPECT_FLOAT_EQ(sizes.back(), 2);
    EXPECT_EQ(Position(), (engine::Vector3{4, 0, kDepth}));
}

TEST_F(MissionCameraTest, targetsFollowTheirRules) {
    struct Case {
        const char* name;
        Setting target;
        float size;
        engine::Vector3 place;
    };
    camera->SetOrthographicSize(8);
    // The order matters: the last case asks for size 0 and expects the 4 left behind by the case
    // before it. The first one ignores both its place and its size, as Default means the whole
    // overview setting.
    const std::vector<Case> cases{
        {"overviewWholeSetting", At({5, 5, 0}, Distance::Default, 3), kOverview, {1, 2, kDepth}},
        {"namedSizeOverridesTheGiven", At({3, 1, 0}, Distance::Medium, 9), 5, {3, 1, kDepth}},
        {"specificSizeKept", At({2, 2, 0}, Distance::Specific, 4), 4, {2, 2, kDepth}},
        {"specificZeroKeepsTheCurrent", At({0, 3, 0}, Distance::Specific, 0), 4, {0, 3, kDepth}},
    };
    for (const Case& c : cases) {
        controller->MoveCamera(c.target, 0.3f);
        SizesUntilArrival();
        EXPECT_FLOAT_EQ(Size(), c.size) << c.name;
        EXPECT_EQ(Position(), c.place) << c.name;
    }
    // This overload takes a plain size, and 0 again keeps the current 4.
    controller->MoveCamera({7, 7, 0}, 0, 0.3f);
    SizesUntilArrival();
    EXPECT_FLOAT_EQ(Size(), 4);
    controller->MoveCamera({7, 7, 0}, Distance::Default, 0.3f);
    SizesUntilArrival();
    EXPECT_EQ(Position(), (engine::Vector3{1, 2, kDepth}));
    EXPECT_FLOAT_EQ(Size(), kOverview);
}

TEST_F(MissionCameraTest, followsATargetObjectToItsLastPlace) {
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    Setting target = At({0, 0, 0}, Distance::Near);
    target.transform = engine::Ref<engine::Transform>(&walker->transform());
    controller->MoveCamera(target, 1.0f);
    world.driver.Step(3);
    // The walker moves after three frames, so the goal has to be read during the move; a goal
    // fixed at the start would end at the walker's first place.
    walker->transform().SetPosition({6, -2, 3});
    SizesUntilArrival();
    EXPECT_EQ(Position(), (engine::Vector3{6, -2, kDepth}));
}

TEST_F(MissionCameraTest, pathIndexOutsideThePathDoesNothing) {
    controller->path = {At({3, 3, 0}, Distance::Near), At({5, 5, 0}, Distance::Far)};
    // With two entries, 2 is the first index past the end.
    for (int index : {2, -1, 7}) {
        controller->MoveToPath(index);
        EXPECT_FALSE(controller->IsMoving()) << index;
    }
    world.driver.Step(15);
    EXPECT_EQ(reached, 0);
    EXPECT_FLOAT_EQ(Size(), kOverview);
    EXPECT_EQ(Position(), (engine::Vector3{1, 2, kDepth}));

    controller->moveTime = 0.5f;
    // The move lasts moveTime, 0.5 s, and not 9 s, which at 0.1 s a frame would give about 90
    // sizes.
    controller->MoveToPath(1, 9.0f);
    std::vector<float> sizes = SizesUntilArrival();
    EXPECT_LE(sizes.size(), 7u);
    EXPECT_FLOAT_EQ(Size(), 20);
    EXPECT_EQ(reached, 1);
}

TEST_F(MissionCameraTest, aNewMoveEndsTheOldOneAndSetCameraReportsTheEnd) {
    controller->MoveCamera({8, 8, 0}, Distance::Far, 1.0f);
    world.driver.Step(3);
    controller->MoveCamera({-4, 0, 0}, Distance::Near, 1.0f);
    SizesUntilArrival();
    world.driver.Step(5);
    // The replaced move reports nothing; the one arrival belongs to the second move.
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(Size(), 2);
    EXPECT_EQ(Position(), (engine::Vector3{-4, 0, kDepth}));

    controller->MoveCamera({8, 8, 0}, Distance::Far, 1.0f);
    world.driver.Step(2);
    controller->SetCamera({3, 3, kDepth}, Distance::Medium);
    EXPECT_EQ(reached, 2);
    EXPECT_FALSE(controller->IsMoving());
    // Twelve frames outlast the interrupted one-second move, so any remainder of it would shift
    // the camera or raise the count.
    world.driver.Step(12);
    EXPECT_FLOAT_EQ(Size(), 5);
    EXPECT_EQ(Position(), (engine::Vector3{3, 3, kDepth}));
    EXPECT_EQ(reached, 2);
}

TEST_F(MissionCameraTest, aMoveWithoutTimeStillEndsOnce) {
    // Arrival is reported inside the call itself, before any frame passes, and the frames after it
    // must not report again.
    for (float runtime : {0.0f, -2.0f}) {
        reached = 0;
        controller->MoveCamera({5, 1, 0}, Distance::Medium, runtime);
        EXPECT_EQ(reached, 1) << runtime;
        EXPECT_FALSE(controller->IsMoving());
        world.driver.Step(3);
        EXPECT_EQ(reached, 1) << runtime;
        EXPECT_FLOAT_EQ(Size(), 5);
        EXPECT_EQ(Position(), (engine::Vector3{5, 1, kDepth}));
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not positive"));
}

// Stands apart from the fixture because SetUp there creates a camera. Callers waiting for
// ReachedTarget still get their one signal without it.
TEST(MissionCameraWithoutCamera, aMoveStillEndsOnce) {
    TestWorld world;
    engine::LogCapture log;
    auto* controller =
        engine::GameObject::Create("CameraRoute")->AddComponent<Mission_CameraController>();
    int reached = 0;
    controller->ReachedTarget.Subscribe([&] { ++reached; });
    world.driver.Step();
    controller->path = {At({1, 1, 0}, Distance::Near)};
    controller->MoveToPath(0);
    world.driver.Step(40);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No camera"));
}

}  // namespace
