#include <string>
#include <vector>

#include "MenuFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "scenes/CreditsScene.h"
#include "ui/CreditsController.h"

namespace {

constexpr const char* kRoll = "CreditsSceneCanvas/CreditRoll";

class CreditsPlayTest : public MenuFixture {
protected:
    CreditsPlayTest() {
        loaded_ = engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { loads.push_back(scene.Name()); });
    }
    ~CreditsPlayTest() override {
        engine::SceneManager::sceneLoaded.Unsubscribe(loaded_);
        CreditsController::enteredViaMenue = false;
    }

    bool InCredits() {
        return Until([] {
                   return engine::SceneManager::GetSceneByName("CreditsScene").IsLoaded();
               }) &&
               (driver.Step(2), true);
    }
    void OpenFromMenu() {
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/CreditsButton"));
        ASSERT_TRUE(InCredits());
    }
    CreditsController& Credits() {
        auto* credits = driver.FindComponent<CreditsController>("CreditsController");
        EXPECT_NE(credits, nullptr);
        return *credits;
    }
    float RollHeight() {
        return driver.FindComponent<engine::RectTransform>(kRoll)->AnchoredPosition().y;
    }

    std::vector<std::string> loads;

private:
    engine::SubscriptionId loaded_ = 0;
};

TEST_F(CreditsPlayTest, theCreditsButtonRollsTheCreditsUpAndEscapeGoesBackToTheMainMenu) {
    OpenFromMenu();
    EXPECT_TRUE(CreditsController::enteredViaMenue);
    EXPECT_EQ(MenuScreenController::instance.Get(), nullptr);
    EXPECT_NE(Label(kRoll).find("Studio Kellerfenster"), std::string::npos);
    const float start = RollHeight();
    driver.AdvanceSeconds(5);
    const float later = RollHeight();
    EXPECT_GT(later, start + 50) << "the credits do not roll";
    driver.AdvanceSeconds(5);
    EXPECT_NEAR(RollHeight() - later, later - start, 3) << "the roll does not keep an even pace";

    driver.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(OnMainMenu());
    EXPECT_FALSE(CreditsController::enteredViaMenue);
    EXPECT_EQ(loads.back(), "MenuScreen");
}

TEST_F(CreditsPlayTest, theCreditsRunTheirCourseAndEndOnTheMainMenu) {
    OpenFromMenu();
    engine::PlayableDirector& timeline = *Credits().pd;
    EXPECT_GE(timeline.Duration(), 40);
    EXPECT_LE(timeline.Duration(), 60);
    timeline.SetTime(timeline.Duration() - 1.5);
    driver.Step(2);
    // Near the end the closing lines are on the screen and the roll's top has left it.
    engine::Vector3 corners[4];
    driver.FindComponent<engine::RectTransform>(kRoll)->GetWorldCorners(corners);
    engine::Vector3 screen[4];
    driver.FindComponent<engine::RectTransform>("CreditsSceneCanvas")->GetWorldCorners(screen);
    EXPECT_GT(corners[1].y, screen[1].y);
    EXPECT_LT(corners[0].y, screen[1].y);
    loads.clear();
    ASSERT_TRUE(OnMainMenu());
    EXPECT_EQ(loads, std::vector<std::string>{"MenuScreen"});
}

TEST_F(CreditsPlayTest, creditsOpenedAnotherWayStartTheGameAfreshAfterADoubleClick) {
    ASSERT_TRUE(VOVER_Scene::Load("CreditsScene"));
    ASSERT_TRUE(InCredits());
    EXPECT_FALSE(CreditsController::enteredViaMenue);
    loads.clear();
    ASSERT_TRUE(Click("CreditsSceneCanvas/Background"));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("CreditsScene").IsLoaded())
        << "one click left the credits";
    ASSERT_TRUE(Click("CreditsSceneCanvas/Background"));
    ASSERT_TRUE(OnMainMenu());
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front(), "Persistent");
}

TEST_F(CreditsPlayTest, theRollingCreditsFollowTheLanguage) {
    OpenFromMenu();
    const std::string english = Label(kRoll);
    EXPECT_NE(english.find("Made by"), std::string::npos);
    const std::string library(CreditsController::ThirdPartyLibraries().front().name);
    struct Case {
        Localisation::Language language;
        const char* heading;
    };
    for (const Case& c : {Case{Localisation::Language::German, "Gemacht von"},
                          Case{Localisation::Language::Japanese, "制作"},
                          Case{Localisation::Language::English, "Made by"}}) {
        Localisation::ChangeLanguage(c.language);
        driver.Step(3);
        const std::string shown = Label(kRoll);
        EXPECT_NE(shown.find(c.heading), std::string::npos) << c.heading;
        EXPECT_NE(shown.find(library), std::string::npos) << c.heading;
        auto* text = driver.FindComponent<engine::Text>(std::string(kRoll) + "/Text");
        EXPECT_LE(text->PreferredHeight(),
                  text->gameObject().GetComponent<engine::RectTransform>()->GetRect().height)
            << c.heading << ": the roll did not grow with the words";
    }
    EXPECT_EQ(Label(kRoll), english);
}

}  // namespace
