#include "ui/CreditsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Text.h"

namespace {

constexpr double kFrame = 0.1;
constexpr double kTimeline = 6;

// The controller on its own, over a short timeline, with the scenes it may leave to standing
// in as empty ones whose loads are recorded.
class CreditsControllerTest : public ::testing::Test {
public:
    CreditsControllerTest() {
        engine::Log::SetEcho(false);
        driver.SetFrameStep(kFrame);
        for (const char* name : {"MenuScreen", "Persistent"})
            engine::SceneManager::Register(
                name, [](engine::Scene scene) { engine::GameObject::Create("Arrived", scene); });
        loaded_ = engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { loads.push_back(scene.Name()); });
        CreditsController::enteredViaMenue = false;
    }
    ~CreditsControllerTest() override {
        engine::SceneManager::sceneLoaded.Unsubscribe(loaded_);
        CreditsController::enteredViaMenue = false;
        VOVER_Scene::persistentLoadingOperation.reset();
        engine::Cursor::Reset();
    }

    void Open(bool viaMenu) {
        if (holder_) engine::DestroyImmediate(holder_.Get());
        loads.clear();
        CreditsController::enteredViaMenue = viaMenu;
        engine::GameObject* holder = engine::GameObject::Create("Credits");
        holder_ = engine::Ref<engine::GameObject>(holder);
        holder->SetActive(false);
        director = holder->AddComponent<engine::PlayableDirector>();
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->duration = kTimeline;
        director->SetPlayableAsset(timeline);
        text = engine::GameObject::Create("CreditText", holder)->AddComponent<engine::Text>();
        credits = holder->AddComponent<CreditsController>();
        credits->pd = engine::Ref<engine::PlayableDirector>(director);
        credits->creditText = engine::Ref<engine::Text>(text);
        holder->SetActive(true);
        driver.Step();
    }

    // Two left presses whose frames lie `gap` seconds apart.
    void ClickPair(double gap) {
        driver.MouseButton(0, true);
        const double first = engine::Time::unscaledTime();
        driver.MouseButton(0, false);
        driver.Step(static_cast<int>(std::lround(gap / kFrame)) - 2);
        driver.MouseButton(0, true);
        EXPECT_NEAR(engine::Time::unscaledTime() - first, gap, 1e-4);
        driver.MouseButton(0, false);
    }

    // Whatever the credits load within a few seconds.
    std::vector<std::string> Settle() {
        driver.AdvanceSeconds(2);
        return loads;
    }

    engine::headless::TestDriver driver;
    std::vector<std::string> loads;
    engine::PlayableDirector* director = nullptr;
    engine::Text* text = nullptr;
    CreditsController* credits = nullptr;

private:
    engine::SubscriptionId loaded_ = 0;
    engine::Ref<engine::GameObject> holder_;
};

using Loads = std::vector<std::string>;

TEST_F(CreditsControllerTest, eachWayOutLeadsBackToWhereTheCreditsWereOpenedFrom) {
    using Act = std::function<void(CreditsControllerTest&)>;
    struct Case {
        const char* what;
        bool viaMenu;
        Act act;
        Loads expected;
    };
    const Act escape = [](CreditsControllerTest& t) { t.driver.PressKey(engine::KeyCode::Escape); };
    const Act runOut = [](CreditsControllerTest& t) { t.driver.AdvanceSeconds(kTimeline); };
    const Act quickPair = [](CreditsControllerTest& t) { t.ClickPair(0.9); };
    const Act slowPair = [](CreditsControllerTest& t) { t.ClickPair(1.1); };
    const Case cases[] = {
        {"Escape, opened from the main menu", true, escape, {"MenuScreen"}},
        {"Escape, opened another way", false, escape, {"Persistent"}},
        {"two clicks 0.9 s apart", true, quickPair, {"MenuScreen"}},
        {"two clicks 1.1 s apart", true, slowPair, {}},
        {"the timeline's end", false, runOut, {"Persistent"}},
        {"the timeline's end, opened from the main menu", true, runOut, {"MenuScreen"}},
    };
    for (const Case& c : cases) {
        Open(c.viaMenu);
        c.act(*this);
        EXPECT_EQ(Settle(), c.expected) << c.what;
        EXPECT_EQ(CreditsController::enteredViaMenue, c.viaMenu && c.expected.empty()) << c.what;
    }
}

TEST_F(CreditsControllerTest, aSingleFirstClickShowsTheCursorAndStays) {
    engine::Cursor::SetVisible(false);
    Open(true);
    ASSERT_LT(engine::Time::unscaledTime(), 1)
        << "the first click must come early to tell a late start";
    driver.MouseButton(0, true);
    driver.MouseButton(0, false);
    EXPECT_TRUE(engine::Cursor::Visible());
    EXPECT_EQ(Settle(), Loads{});
    EXPECT_TRUE(CreditsController::enteredViaMenue);
}

TEST_F(CreditsControllerTest, leavingTwiceLoadsOnlyOnce) {
    Open(true);
    credits->Leave();
    EXPECT_FALSE(text->Enabled()) << "the credit text stays up while leaving";
    credits->Leave();
    driver.PressKey(engine::KeyCode::Escape);
    // A second leave with the flag already cleared would add a load of "Persistent".
    EXPECT_EQ(Settle(), Loads{"MenuScreen"});
}

TEST_F(CreditsControllerTest, aDisabledControllerNoLongerHearsItsTimelineEnd) {
    Open(false);
    credits->SetEnabled(false);
    driver.AdvanceSeconds(kTimeline);
    EXPECT_EQ(director->State(), engine::PlayState::Stopped)
        << "the timeline did not run to its end";
    EXPECT_EQ(Settle(), Loads{});
    credits->SetEnabled(true);
    director->Play();
    driver.AdvanceSeconds(kTimeline);
    EXPECT_EQ(Settle(), Loads{"Persistent"});
}

}  // namespace
