#include "ui/UI_Management.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "ui/DarkeningPanel.h"
#include "ui/MenueBase_VOVER.h"

namespace {

class FakeScreen : public MenueBase_VOVER {
public:
    bool IsVisible() const override { return shown; }
    void SetVisible(bool show) override { shown = show; }
    bool shown = false;
};

struct Sequence {
    const char* name;
    // Screens are A (group 10), B (10), C (20), D (5); "+A" opens, "-A" closes, "*" closes all.
    const char* steps;
    const char* visibleAfter;
    const char* announcedByLastStep;
    int openCountAfter;
};

void PrintTo(const Sequence& c, std::ostream* os) { *os << c.name; }

const Sequence kSequences[] = {
    {"tiesOfTheHighestGroupAreAllShownInListOrder", "+A +B", "AB", "AB", 2},
    {"aLowerScreenWaitsHiddenUntilTheHigherOneCloses", "+C +D", "C", "C", 2},
    {"closingTheHigherScreenShowsTheLowerOne", "+C +D -C", "D", "D", 1},
    {"aLowerGroupStaysHiddenUntilBothTiesClose", "+A +B +D -A", "B", "B", 2},
    {"closingALowerScreenAnnouncesTheHigherAgain", "+C +D -D", "C", "C", 1},
    {"aScreenOpenedTwiceIsListedOnceSoOneCloseHidesIt", "+A +A -A", "", "", 0},
    {"aScreenOpenedAgainIsAnnouncedOnce", "+A +A", "A", "A", 1},
    {"closingAScreenThatIsNotOpenStillHidesIt", "+A -C", "A", "A", 1},
    {"anEmptyListAnnouncesNothing", "+A -A", "", "", 0},
    {"closeAllHidesEverythingAndAnnouncesNothing", "+C +D *", "", "", 0},
};

class ScreenManagerTest : public ShellFixture, public ::testing::WithParamInterface<Sequence> {
protected:
    void SetUp() override {
        engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
        const std::map<char, int> groups{{'A', 10}, {'B', 10}, {'C', 20}, {'D', 5}};
        for (auto [name, group] : groups) {
            auto* screen =
                engine::GameObject::Create(std::string(1, name))->AddComponent<FakeScreen>();
            screen->priorityGroup = group;
            screens[name] = screen;
        }
        UI_Management::Visible.Subscribe(
            [this](MenueBase_VOVER* s) { announced += s->gameObject().Name(); });
        driver.Step();
    }

    std::string VisibleNames() const {
        std::string names;
        for (auto [name, screen] : screens)
            if (screen->IsVisible()) names += name;
        return names;
    }

    std::map<char, FakeScreen*> screens;
    std::string announced;
};

}  // namespace

TEST_P(ScreenManagerTest, ShowsOnlyTheHighestOpenGroup) {
    const Sequence& sequence = GetParam();
    std::istringstream steps(sequence.steps);
    std::string step;
    while (steps >> step) {
        announced.clear();
        if (step == "*") {
            UI_Management::CloseAllMenues();
        } else if (step[0] == '+') {
            UI_Management::Open(screens[step[1]]);
        } else {
            UI_Management::Close(screens[step[1]]);
        }
    }
    EXPECT_EQ(VisibleNames(), sequence.visibleAfter);
    EXPECT_EQ(announced, sequence.announcedByLastStep);
    EXPECT_EQ(UI_Management::OpenMenuCount(), sequence.openCountAfter);
    EXPECT_EQ(UI_Management::MenuVisible(), sequence.openCountAfter > 0);
    if (sequence.openCountAfter == 0 && step != "*") {
        EXPECT_EQ(UI_Management::instance->currentlyHighest, INT_MIN);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ScreenManagerTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFixture, destroyedScreensCountUntilThePassDropsThemAndAreNeverAsked) {
    engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<FakeScreen>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<FakeScreen>();
    gone->priorityGroup = 30;
    driver.Step();
    UI_Management::Open(kept);
    UI_Management::Open(gone);
    UI_Management::Open(nullptr);
    EXPECT_EQ(UI_Management::OpenMenuCount(), 2) << "the pass drops an empty entry at once";
    engine::DestroyImmediate(&gone->gameObject());
    EXPECT_EQ(UI_Management::OpenMenuCount(), 2);
    UI_Management::Close(nullptr);
    EXPECT_EQ(UI_Management::OpenMenuCount(), 1);
    EXPECT_TRUE(kept->shown);
}

// A screen whose closing opens a follow-up, as a confirmation that asks once more would.
class OpensOnClose : public FakeScreen {
public:
    void SetVisible(bool show) override {
        FakeScreen::SetVisible(show);
        if (!show && next) UI_Management::Open(std::exchange(next, nullptr));
    }
    MenueBase_VOVER* next = nullptr;
};

TEST_F(ShellFixture, aScreenOpenedWhileAllAreClosedStaysListed) {
    engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
    auto* first = engine::GameObject::Create("First")->AddComponent<OpensOnClose>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<FakeScreen>();
    auto* followUp = engine::GameObject::Create("FollowUp")->AddComponent<FakeScreen>();
    driver.Step();
    first->next = followUp;
    UI_Management::Open(first);
    UI_Management::Open(other);
    UI_Management::CloseAllMenues();
    EXPECT_EQ(UI_Management::OpenMenuCount(), 1);
    EXPECT_TRUE(UI_Management::IsOpen(followUp));
    EXPECT_FALSE(UI_Management::IsOpen(first));
    EXPECT_FALSE(UI_Management::IsOpen(other));
}

TEST_F(ShellFixture, aReloadedManagerInheritsTheOpenScreens) {
    engine::Ref<UI_Management> first(
        engine::GameObject::Create("First")->AddComponent<UI_Management>());
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<FakeScreen>();
    driver.Step();
    UI_Management::Open(screen);
    auto* second = engine::GameObject::Create("Second")->AddComponent<UI_Management>();
    driver.Step();
    EXPECT_EQ(UI_Management::instance.Get(), second);
    EXPECT_FALSE(first) << "the old manager is gone";
    EXPECT_EQ(UI_Management::OpenMenuCount(), 1);
}

TEST_F(ShellFixture, darkeningModeChangesOnlyWithTheFirstAndLastOverlay) {
    std::vector<bool> changes;
    DarkeningPanel::OnDarkeningModeChanged.Clear();
    DarkeningPanel::OnDarkeningModeChanged.Subscribe([&](bool on) { changes.push_back(on); });
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    first->SetActive(false);
    second->SetActive(false);
    first->AddComponent<DarkeningPanel>();
    second->AddComponent<DarkeningPanel>();
    first->SetActive(true);
    second->SetActive(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    first->SetActive(false);
    EXPECT_TRUE(DarkeningPanel::DarkeningPanelActive());
    EXPECT_EQ(changes, std::vector<bool>{true});
    second->SetActive(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(DarkeningPanel::DarkeningPanelActive());
    DarkeningPanel::OnDarkeningModeChanged.Clear();
}
