/*
 * Drives the developer panel of the quit menu and its cheat lists on a group of four, and checks
 * the effects on the run, the message log, the platform achievements and the language. Tests begin
 * with StartGroup, which leaves the main menu and makes the members the cheats act on. Those that
 * need the menu on screen then call Open, which turns the cheat switch on first. Others call the
 * menu or the cheat list directly, without showing it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConsoleRun.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/Localisation.h"
#include "members/LevelCheck.h"
#include "members/ProgressTracker.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformAchievements.h"
#include "platform/UserManager.h"
#include "ui/CheatSubMenue.h"
#include "ui/GameMessageLog.h"
#include "ui/LogMessage.h"
#include "ui/QuitMenue.h"

namespace {

using Key = ItemData::ItemKey;
using Type = CheatSubMenue::Type;

class DeveloperButtonsTest : public ConsoleRun {
protected:
    QuitMenue& Menu() { return *QuitMenue::instance.Get(); }
    CheatSubMenue& Cheats() { return *Menu().cheatSubMenue.Get(); }

    // The switch is set before the menu is shown because showing it is what decides whether the
    // developer button appears. The two steps let the menu settle before it is checked.
    void Open() {
        Run().debugMode.cheats = true;
        Menu().SetQuitMenuAllowed(true);
        Menu().SetVisibility(true);
        driver.Step(2);
        ASSERT_TRUE(Menu().IsVisible());
    }
    std::vector<std::string> Messages() const {
        // Shown or still waiting for room.
        std::vector<std::string> lines;
        // The argument true takes in inactive entries too, so a line still waiting counts as said.
        for (const LogMessage* entry : engine::FindObjectsOfType<LogMessage>(true))
            lines.push_back(entry->message);
        return lines;
    }
    // Compares whole lines, so the expected text must match to the last character.
    bool Said(const std::string& line) const {
        const auto lines = Messages();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Skips hidden buttons, which stay in the pool after a shorter list. Gives null when no shown
    // button carries the key, and callers use that to prove an item is not offered.
    CheatSubMenueButton* ButtonFor(Key key) {
        for (const auto& button : Cheats().eventButtons)
            if (button && button->gameObject().ActiveSelf() && button->item == key)
                return button.Get();
        return nullptr;
    }
};

TEST_F(DeveloperButtonsTest, TheDeveloperToolsShowOnlyWhereTheSwitchIsOn) {
    StartGroup(4);
    Menu().SetQuitMenuAllowed(true);
    Menu().SetVisibility(true);
    driver.Step(2);
    EXPECT_FALSE(Menu().developerButton->ActiveSelf());
    // Called directly, past the hidden button, to show that the method itself refuses while the
    // switch is off.
    Menu().ShowDebug();
    EXPECT_FALSE(Menu().debugContainer->ActiveSelf());
    // Closed first, so that Open shows the menu afresh with the switch on.
    Menu().SetVisibility(false);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Menu().developerButton->ActiveSelf());
    ASSERT_TRUE(driver.Click("QuitMenueCanvas/QuitMenue/Container/DeveloperButton"));
    EXPECT_TRUE(Menu().debugContainer->ActiveSelf());
    // Showing or hiding the menu hides the panel and the cheats again.
    Menu().Cheat_Items();
    Menu().SetVisibility(false);
    EXPECT_FALSE(Menu().debugContainer->ActiveSelf());
    EXPECT_FALSE(Cheats().Visible());
}

TEST_F(DeveloperButtonsTest, TheItemListOffersEveryWantedKindAndGrantsIt) {
    StartGroup(4);
    ASSERT_NO_FATAL_FAILURE(Open());
    Menu().Cheat_Items();
    ASSERT_TRUE(Cheats().Visible());
    std::vector<Key> offered;
    // Collected in pool order. The vectors are compared element by element, so the order of
    // KnownItemKeys and the absence of duplicates are checked as well.
    for (const auto& button : Cheats().eventButtons)
        if (button && button->gameObject().ActiveSelf()) offered.push_back(button->item);
    std::vector<Key> expected;
    for (Key key : RunState::KnownItemKeys())
        if (key != Key::NONE && key != Key::SUPPORTER && key != Key::ATTACK_TARGET &&
            key != Key::RANDOM)
            expected.push_back(key);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(Cheats().eventButtons[1]->gameObject().Name(), "Generated Button 1");
    CheatSubMenueButton* money = ButtonFor(Key::MONEY);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->gameObject().GetComponentInChildren<engine::Text>(true)->GetText(), "MONEY");
    const int before = DataController::GroupOwned(Key::MONEY);
    money->ButtonClicked();
    // Money comes in 50 a press, so 20 would become 70; another item grows by one to three.
    EXPECT_EQ(DataController::GroupOwned(Key::MONEY), before + 50);
    // Takes the last item offered, or the first if the last is MONEY, so that the second grant is
    // not money again.
    const Key other = offered.back() == Key::MONEY ? offered.front() : offered.back();
    const int otherBefore = DataController::GroupOwned(other);
    ButtonFor(other)->ButtonClicked();
    EXPECT_GT(DataController::GroupOwned(other), otherBefore);
    EXPECT_LE(DataController::GroupOwned(other) - otherBefore, 3);

    // Pressed again, a list button hides the panel, whichever list it names.
    Menu().Cheat_Perks();
    // The item list is open here, yet the perk button closes it instead of switching lists. The
    // next two calls open the items and close them again.
    EXPECT_FALSE(Cheats().Visible());
    Menu().Cheat_Items();
    Menu().Cheat_Items();
    EXPECT_FALSE(Cheats().Visible());
}

TEST_F(DeveloperButtonsTest, AShorterListHidesTheButtonsItDoesNotNeed) {
    StartGroup(4);
    Cheats().GenerateButtons(Type::Item);
    const size_t made = Cheats().eventButtons.size();
    const int items = Cheats().ShownButtons();
    // One more unwanted key makes the list one shorter, while the pool keeps its size: the spare
    // button is hidden, not destroyed.
    Cheats().unwantedItems.push_back(Key::MONEY);
    Cheats().GenerateButtons(Type::Item);
    EXPECT_EQ(Cheats().ShownButtons(), items - 1);
    EXPECT_EQ(Cheats().eventButtons.size(), made);
    EXPECT_EQ(ButtonFor(Key::MONEY), nullptr);
}

TEST_F(DeveloperButtonsTest, AnAchievementIsDrivenToItsThresholdOrOneShort) {
    StartGroup(4);
    int arrests = 0;
    // Counts how often the event is raised and ignores the value passed with it.
    ProgressTracker::ArrestedStateTracked.Subscribe([&arrests](int) { ++arrests; });
    CheatSubMenue::AchievementData arrested;
    arrested.StringValue = "PlayerArrested";
    arrested.IntValue = 3;
    // Building the achievement list is what sets the static cheatToggle, so it has to come before
    // the toggle is used.
    Cheats().GenerateButtons(Type::Achievement);
    ASSERT_NE(CheatSubMenue::cheatToggle.Get(), nullptr);
    CheatSubMenue::cheatToggle->SetIsOn(true);
    CheatSubMenue::AddAchivement(arrested);
    // With the toggle on, threshold 3 raises the event three times. With it off the cheat stops
    // one short and raises it twice, bringing the total to 5.
    EXPECT_EQ(arrests, 3);
    CheatSubMenue::cheatToggle->SetIsOn(false);
    CheatSubMenue::AddAchivement(arrested);
    EXPECT_EQ(arrests, 5);
    // Only the achievement list shows the toggle.
    Cheats().GenerateButtons(Type::Item);
    EXPECT_EQ(CheatSubMenue::cheatToggle.Get(), nullptr);
    EXPECT_FALSE(Cheats().toggle->gameObject().ActiveSelf());

    CheatSubMenue::AchievementData sabotage;
    sabotage.StringValue = "CommitSabotage";
    sabotage.IntValue = 4;
    // No toggle exists at this point, and the full threshold of 4 is applied.
    CheatSubMenue::AddAchivement(sabotage);
    EXPECT_EQ(ProgressTracker::instance->playthroughProgress.actionTypesFullfilled.at(
                  keys::ActionType::ATTACK),
              4);
}

TEST_F(DeveloperButtonsTest, FinishingTheSmallSevenJumpsToTheLastChaptersEnd) {
    StartGroup(4);
    CheatSubMenue::AchievementData finish;
    finish.StringValue = "FinishSmallSeven";
    CheatSubMenue::AddAchivement(finish);
    DataController& run = Run();
    EXPECT_EQ(run.Chapter(), GameSystemData::Chapter::Chapter4);
    // Guards the index below: with fewer than two rows, the unsigned size minus 2 would wrap
    // around.
    ASSERT_GE(run.allWeekData.size(), 2u);
    const WeekData& row = run.allWeekData[run.allWeekData.size() - 2];
    // The jump aims at the last row but one. If its turn is 40, the week must be at least 39.
    EXPECT_GE(run.week, row.turn - 1);
    // StartGroup made "ConsoleTest" the active scene, so any other name shows that the jump has
    // moved the game on.
    EXPECT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() != "ConsoleTest"; }, 300));
}

TEST_F(DeveloperButtonsTest, TheValueButtonsChangeEveryMember) {
    StartGroup(4);
    ASSERT_NO_FATAL_FAILURE(Open());
    DataController& run = Run();
    // Values from before the cheats, in the order of allMemberData, so that index i means the same
    // member in the checks below.
    std::vector<int> heat, xp;
    for (const auto& member : run.allMemberData) {
        heat.push_back(member->individualHeat);
        xp.push_back(member->xp);
    }
    Menu().Cheat_OneHeat();
    Menu().Cheat_Experience();
    for (size_t i = 0; i < run.allMemberData.size(); ++i) {
        const MemberData& member = *run.allMemberData[i];
        EXPECT_EQ(member.individualHeat, heat[i] + 1);
        EXPECT_EQ(member.xp, xp[i] + 1000);
    }
    // Read after the cheat, so the expected line holds the new xp and the threshold for the level
    // the member has now. Only the last member's line is checked.
    const MemberData& last = *run.allMemberData.back();
    EXPECT_TRUE(Said(last.abbreviatedName() + " " + std::to_string(last.xp) + "/" +
                     std::to_string(LevelCheck::NextTreshhold(last.level)) + " XP"));
    Menu().Cheat_NoHeat();
    for (const auto& member : run.allMemberData) EXPECT_EQ(member->individualHeat, 0);

    const int morale = run.gameSystemData.morale;
    Menu().Cheat_LowMorale();
    // The full 1000 is taken off with no floor at zero: a morale of 20 would end at -980.
    EXPECT_EQ(run.gameSystemData.morale, morale - 1000);
    const int supporters = run.gameSystemData.Supporter();
    Menu().Cheat_Supporter();
    EXPECT_EQ(run.gameSystemData.Supporter(), supporters + 10);
    Menu().AllInjured();
    for (const auto& member : run.allMemberData) EXPECT_TRUE(member->IsMemberInjured());

    // The old value is kept because the message must name the new one: from false, the line ends
    // in "True".
    const bool disrupted = run.debugMode.MissionsAlwaysDisrupted;
    Menu().AlwaysDisrupt();
    EXPECT_EQ(run.debugMode.MissionsAlwaysDisrupted, !disrupted);
    EXPECT_TRUE(Said(std::string("All Disrupted: ") + (disrupted ? "False" : "True")));
    Menu().ToggleAutoStart();
    EXPECT_TRUE(Said("No Demo, no Auto-Restart."));
}

TEST_F(DeveloperButtonsTest, EveryAchievementIsUnlockedAndLockedAgainOnThePlatform) {
    StartGroup(4);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(AchivementManager::instance);
    // The platform's list arrives some time after the start, and the lock states are read only
    // once it is there.
    ASSERT_TRUE(driver.RunUntil([] { return PlatformAchievements::Listed(); }, 120));
    // The rows the platform knows an id for; the others never reach it.
    std::vector<std::string> known;
    for (const AchievementData& row : AchivementManager::instance->Achivements)
        if (Vexa::UserManager::Instance().Configured(row.SteamID)) known.push_back(row.SteamID);
    // Without this floor, an empty list would satisfy the counts below, 0 being equal to 0.
    ASSERT_GT(known.size(), 40u);
    auto unlocked = [&known] {
        return std::count_if(known.begin(), known.end(), &PlatformAchievements::IsUnlocked);
    };
    // Starting from none unlocked makes the full count below the work of the button alone.
    ASSERT_EQ(unlocked(), 0);
    Menu().UnlockAllAchievements();
    driver.Step(2);
    EXPECT_EQ(unlocked(), static_cast<std::ptrdiff_t>(known.size()));
    Menu().LockAllAchievements();
    driver.Step(2);
    EXPECT_EQ(unlocked(), 0);
}

TEST_F(DeveloperButtonsTest, TheLanguageLabelNamesTheOtherLanguage) {
    StartGroup(4);
    Menu().UpdateButtonOptionTexts();
    EXPECT_EQ(Menu().languageOption->GetText(), "Deutsch(Auto)");
    // French is neither of the two languages the button swaps between. From there the label offers
    // English, and the swap goes to English; from English it goes to German.
    Localisation::ChangeLanguage(Localisation::Language::French);
    driver.Step(3);
    Menu().UpdateButtonOptionTexts();
    EXPECT_EQ(Menu().languageOption->GetText(), "English");
    Menu().SwapLanguage();
    EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::English);
    EXPECT_EQ(Menu().languageOption->GetText(), "Deutsch(Auto)");
    Menu().SwapLanguage();
    EXPECT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    driver.Step(3);
}

TEST_F(DeveloperButtonsTest, ThePoliceVisitComesForAGroupWithHeat) {
    StartGroup(4);
    // The heat of 10 is set on each member within the call, so it can be checked at once, while
    // the scene change takes further steps and is waited for.
    Menu().EnterArrest();
    for (const auto& member : Run().allMemberData) EXPECT_EQ(member->individualHeat, 10);
    EXPECT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "HeatEventScreen"; }, 300));
}

}  // namespace
