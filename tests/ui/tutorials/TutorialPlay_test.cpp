/*
 * Drives the tutorials from the player's side, by click, tap and key, and compares the title on
 * the card with the one TutorialManager holds for that key. Two tests open the tutorial menu from
 * the main menu and read its card through TutorialMenue::instance. The other two queue tutorials
 * with TutorialManager::Call and work the run's card, which sits under a canvas of its own. The
 * manager's countdowns are compared as whole vectors, to tell a tutorial that was played from one
 * that was only looked at.
 */
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "save/SaveGameSerialiser.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialMenue.h"
#include "ui/TutorialScreen.h"

namespace {

// The list's path ends in a slash because entry names are appended to it; the card paths do not,
// so callers add "/Title" or "/ContinueButton".
constexpr const char* kList = "TutorialMenueCanvas/TutorialMenue/Card/TutorialList/";
constexpr const char* kCard = "TutorialMenueScreenCanvas/TutorialScreen/TutorialCard";
constexpr const char* kRunCard = "TutorialCanvas/TutorialScreen/TutorialCard";

class TutorialPlayTest : public MenuFixture {
protected:
    void OpenTutorialMenu() {
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/TutorialButton"));
        ASSERT_TRUE(Until([] { return TutorialMenue::instance.Get() != nullptr; }));
        driver.Step(2);
    }
    TutorialScreen* MenuScreen() const {
        TutorialMenue* menu = TutorialMenue::instance.Get();
        return menu ? menu->tutorialScreen.Get() : nullptr;
    }
    // An empty string stands for no menu, no card or a hidden card, so comparing with "" tests
    // that the tutorial is closed.
    std::string MenuTitle() const {
        TutorialScreen* screen = MenuScreen();
        return screen && screen->IsVisible() ? screen->title->GetText() : "";
    }
    static std::string TitleOf(VOVER::Tutorial key) {
        TutorialManager::Values values;
        return TutorialManager::GetTutorialValues(key, values) ? values->title : "";
    }
    void Escape() {
        driver.PressKey(engine::KeyCode::Escape);
        driver.Step(2);
    }
};

}  // namespace

TEST_F(TutorialPlayTest, theMainMenuTutorialsOpenByClickReturnAndTapAndEscapeLeavesWithoutPause) {
    OpenTutorialMenu();
    // TitleOf gives "" for a key without values, as MenuTitle does for a closed card. Without this
    // guard the comparison below could pass on two empty strings.
    ASSERT_FALSE(TitleOf(VOVER::Tutorial::Citymap).empty());

    ASSERT_TRUE(Click(std::string(kList) + "Generated Button:Citymap"));
    EXPECT_EQ(MenuTitle(), TitleOf(VOVER::Tutorial::Citymap));
    Escape();
    EXPECT_EQ(MenuTitle(), "");
    EXPECT_TRUE(TutorialMenue::instance) << "the first Escape only closes the tutorial";

    driver.PressKey(engine::KeyCode::Tab);
    driver.Step();
    engine::GameObject* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
    auto* reached = selected ? selected->GetComponent<TutorialMenueButton>() : nullptr;
    ASSERT_NE(reached, nullptr) << "Tab reaches the tutorials";
    EXPECT_NE(reached->tutorialKey, VOVER::Tutorial::Citymap) << "Tab moves on";
    driver.PressKey(engine::KeyCode::Return);
    driver.Step(2);
    // The expected title comes from the key of the button that Tab reached, so the test does not
    // depend on the order of the list.
    EXPECT_EQ(MenuTitle(), TitleOf(reached->tutorialKey)) << "Return opens it";
    Escape();

    ASSERT_TRUE(driver.Tap(std::string(kList) + "Generated Button:Supporters"));
    driver.Step(2);
    EXPECT_EQ(MenuTitle(), TitleOf(VOVER::Tutorial::Supporters));
    // The continue button sleeps for the card's first quarter second, so a click has to come later
    // than that.
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kCard) + "/ContinueButton"));
    EXPECT_EQ(MenuTitle(), "");

    Escape();
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("TutorialMenue").IsValid(); }));
    // A pause menu opened by the same Escape would get these frames to appear before the checks.
    driver.Step(3);
    EXPECT_FALSE(TutorialMenue::visible);
    ASSERT_TRUE(QuitMenue::instance);
    EXPECT_FALSE(QuitMenue::instance->IsVisible()) << "no pause menu over the main menu";
    EXPECT_TRUE(MenuScreenController::instance);
}

TEST_F(TutorialPlayTest, theMenuShowsTutorialsWithoutTouchingTheirCountdowns) {
    OpenTutorialMenu();
    const std::vector<int> before = TutorialManager::GetTutorialStates();
    // Two empty vectors would compare equal and prove nothing about the countdowns.
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Click(std::string(kList) + "Generated Button:Members"));
    EXPECT_EQ(MenuTitle(), TitleOf(VOVER::Tutorial::Members));
    EXPECT_EQ(TutorialManager::GetTutorialStates(), before);
    EXPECT_EQ(driver.Find(std::string(kList) + "Generated Button:Member_Energy"), nullptr);
    EXPECT_NE(driver.Find(std::string(kList) + "Generated Button:Consequences"), nullptr);
}

TEST_F(TutorialPlayTest, theCityMapsFourTutorialsShowInTurnAndEndOnce) {
    const std::vector<VOVER::Tutorial> keys = {VOVER::Tutorial::Citymap, VOVER::Tutorial::Members,
                                               VOVER::Tutorial::Supporters,
                                               VOVER::Tutorial::Group_Morale};
    int ended = 0;
    TutorialManager::TutorialsEnded.Subscribe([&] { ++ended; });
    // All four are queued before a frame passes, so the loop below meets them in the order of the
    // calls.
    for (VOVER::Tutorial key : keys) EXPECT_TRUE(TutorialManager::Call(key));
    for (VOVER::Tutorial key : keys) {
        driver.Step(2);
        engine::GameObject* title = driver.Find(std::string(kRunCard) + "/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(Label(std::string(kRunCard) + "/Title"), TitleOf(key));
        // Holds for the fourth card too: the event may come only after the last close, once for
        // the whole queue and not once for each tutorial.
        EXPECT_EQ(ended, 0);
        driver.AdvanceSeconds(0.5);
        ASSERT_TRUE(Click(std::string(kRunCard) + "/ContinueButton"));
    }
    driver.Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TutorialManager::Showing());
    TutorialManager* manager = TutorialManager::instance.Get();
    ASSERT_TRUE(manager && manager->tutorialScreen);
    EXPECT_FALSE(manager->tutorialScreen->IsVisible());
}

TEST_F(TutorialPlayTest, theCountdownsSurviveASaveAndARestart) {
    TutorialManager::Call(VOVER::Tutorial::Citymap);
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(Click(std::string(kRunCard) + "/ContinueButton"));
    const std::vector<int> played = TutorialManager::GetTutorialStates();
    const std::string file = SaveRun("Rote Kapelle Nord");
    Restart();
    TutorialManager::Initialise();
    // The fresh countdowns must differ from the played ones, or the comparison after loading would
    // pass without anything being loaded.
    ASSERT_NE(TutorialManager::GetTutorialStates(), played);
    std::optional<SaveGame> save = SaveGameSerialiser::PreLoad(file);
    ASSERT_TRUE(save);
    // Checks what the file holds before Deserialise hands it to the manager, so a failure shows
    // whether saving or restoring lost the countdowns.
    EXPECT_EQ(save->tutorialManagerState, played);
    save->Deserialise();
    EXPECT_EQ(TutorialManager::GetTutorialStates(), played);
    EXPECT_FALSE(TutorialManager::NotShownYet(VOVER::Tutorial::Citymap));
    EXPECT_FALSE(TutorialManager::Call(VOVER::Tutorial::Citymap));
}
