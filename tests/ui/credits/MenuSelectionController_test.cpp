#include "ui/MenuSelectionController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

using Flags = std::array<bool, 3>;

// Three tabs over three displays, clicked as a player clicks them.
class MenuSelectionControllerTest : public ::testing::Test {
protected:
    static constexpr std::array<const char*, 3> kTabs = {"Tab_People", "Tab_Items", "Tab_Places"};

    MenuSelectionControllerTest() {
        engine::Log::SetEcho(false);
        engine::GameObject& root =
            MenuWidgets::Canvas("TabsCanvas", 0, engine::SceneManager::GetActiveScene())
                ->gameObject();
        tabs = root.AddComponent<MenuSelectionController>();
        for (size_t i = 0; i < kTabs.size(); ++i) {
            engine::Button* tab = MenuWidgets::TextButton(root, kTabs[i], {0.5f, 1},
                                                          {-400 + 400 * static_cast<float>(i), -60},
                                                          {360, 80}, ShellLook::kMuted);
            engine::Ref<MenuSelectionController> self(tabs);
            engine::Ref<engine::Button> button(tab);
            tab->onClick.AddListener([self, button] {
                if (self) self->ClickButton(button.Get());
            });
            engine::GameObject& display = MenuWidgets::Box(std::string(kTabs[i]) + "_Display", root,
                                                           {0.5f, 0.5f}, {0, -60}, {1200, 700})
                                              ->gameObject();
            display.SetActive(i == 0);
            tabs->allButtons.emplace_back(tab);
            tabs->subMenuDisplays.emplace_back(&display);
        }
        tabs->allButtons[0]->SetInteractable(false);
        driver.Step(2);
    }

    Flags Shown() const {
        Flags f{};
        for (size_t i = 0; i < f.size(); ++i) f[i] = tabs->subMenuDisplays[i]->ActiveSelf();
        return f;
    }
    Flags Clickable() const {
        Flags f{};
        for (size_t i = 0; i < f.size(); ++i) f[i] = tabs->allButtons[i]->Interactable();
        return f;
    }

    engine::headless::TestDriver driver;
    MenuSelectionController* tabs = nullptr;
};

TEST_F(MenuSelectionControllerTest, aClickedTabShowsItsDisplayAloneAndOnlyItCannotBeClickedAgain) {
    struct Step {
        int tab;
        Flags shown, clickable;
    };
    for (const Step& s : {Step{1, {false, true, false}, {true, false, true}},
                          Step{2, {false, false, true}, {true, true, false}},
                          Step{0, {true, false, false}, {false, true, true}},
                          // The open tab is not clickable: clicking it changes nothing.
                          Step{0, {true, false, false}, {false, true, true}}}) {
        ASSERT_TRUE(driver.Click(std::string("TabsCanvas/") + kTabs[static_cast<size_t>(s.tab)]));
        EXPECT_EQ(Shown(), s.shown) << "after " << kTabs[static_cast<size_t>(s.tab)];
        EXPECT_EQ(Clickable(), s.clickable) << "after " << kTabs[static_cast<size_t>(s.tab)];
    }
}

TEST_F(MenuSelectionControllerTest, aTabThatIsNotInteractableChangesNothingWhenAskedDirectly) {
    tabs->allButtons[2]->SetInteractable(false);
    tabs->ClickButton(tabs->allButtons[2].Get());
    EXPECT_EQ(Shown(), (Flags{true, false, false}));
    EXPECT_EQ(Clickable(), (Flags{false, true, false}));
}

TEST_F(MenuSelectionControllerTest, tabsAreToldApartByTheirNames) {
    // A button outside the list that bears a tab's name opens that tab's display.
    engine::Button* shortcut =
        MenuWidgets::TextButton(*tabs->subMenuDisplays[0].Get(), "Tab_Items", {0.5f, 0.5f}, {0, 0},
                                {200, 60}, ShellLook::kMuted);
    tabs->ClickButton(shortcut);
    EXPECT_FALSE(shortcut->Interactable());
    EXPECT_EQ(Shown(), (Flags{false, true, false}));
    EXPECT_EQ(Clickable(), (Flags{true, true, true}));
}

TEST_F(MenuSelectionControllerTest, aTabWithoutADisplayIsLoggedAndTheOthersStillSwitch) {
    tabs->subMenuDisplays.pop_back();
    engine::LogCapture log;
    ASSERT_TRUE(driver.Click("TabsCanvas/Tab_Items"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tab_Places has no display"));
    EXPECT_FALSE(tabs->subMenuDisplays[0]->ActiveSelf());
    EXPECT_TRUE(tabs->subMenuDisplays[1]->ActiveSelf());
    EXPECT_FALSE(tabs->allButtons[1]->Interactable());
    EXPECT_TRUE(tabs->allButtons[2]->Interactable());
}

}  // namespace
