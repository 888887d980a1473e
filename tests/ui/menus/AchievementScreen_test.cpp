/*
 * Drives the achievement list through the running game: it is opened by a click in the pause menu,
 * and its labels are read back by their path in the object tree. Progress is written into the
 * tracker singleton before the list opens, and the rows are then compared with those numbers. A
 * second fixture builds on the first and draws into an offscreen platform, so the same opening
 * steps can be measured and saved as pictures at several window sizes. Game frames advance only
 * when the driver steps them, which is why the helpers step and poll instead of just waiting.
 */
#include "ui/AchievementScreen.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "members/ProgressTracker.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformAchievements.h"
#include "ui/AchievementNotice.h"
#include "ui/QuitMenue.h"

namespace {

using Language = Localisation::Language;
constexpr const char* kPauseCard = "QuitMenueCanvas/QuitMenue/Container/Card/";
constexpr const char* kCard = "AchievementScreenCanvas/AchievementScreen/Card/";

// Rows count from zero: Row(11, "State") gives
// "AchievementScreenCanvas/AchievementScreen/Card/List/Content/Row11/State".
std::string Row(int index, const char* part) {
    return std::string(kCard) + "List/Content/Row" + std::to_string(index) + "/" + part;
}

// The list as a player reaches it: the pause menu over the running game, then its button.
class AchievementScreenTest : public MenuFixture {
protected:
    // The pause menu has to be allowed before it is toggled, because it is forbidden while the
    // main menu is up. An ASSERT in here returns from this helper and not from the test, so a test
    // goes on after a failed opening.
    void OpenFromPause() {
        QuitMenue& pause = *QuitMenue::instance.Get();
        pause.SetQuitMenuAllowed(true);
        // ToggleMenue would shut a menu that is already open, so it is called only on a hidden
        // one.
        if (!pause.IsVisible()) pause.ToggleMenue();
        ASSERT_TRUE(Click(std::string(kPauseCard) + "AchievementsButton"));
        ASSERT_TRUE(Until([] { return AchievementScreen::instance.Get() != nullptr; }));
        driver.Step(3);
    }
    // The platform library answers from its own thread, in real time.
    bool UntilListed() {
        // Sleeping a millisecond per frame gives the library's thread about two seconds or more of
        // real time over the 2000 frames; stepping alone could use them up before it answers.
        for (int frame = 0; frame < 2000; ++frame) {
            if (PlatformAchievements::Listed()) return true;
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

TEST_F(AchievementScreenTest, thePauseMenusButtonListsEveryAchievementWithItsProgress) {
    ASSERT_TRUE(UntilListed());
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    ASSERT_NE(tracker, nullptr);
    tracker->playthroughProgress.itemsGained[ItemData::ItemKey::MONEY] = 120;
    // The two kinds of attack are counted together: 2 + 5 makes the seven that row 11 is checked
    // against.
    tracker->chapterProgress.actionTypesFullfilled[keys::ActionType::ATTACK] = 2;
    tracker->chapterProgress.actionTypesFullfilled[keys::ActionType::ATTACK_SPECTACULAR] = 5;
    tracker->playthroughProgress.playerArrested = 2;
    // Earned before the list opens: the platform has it, and the player was told at once.
    AchivementManager::S_TrackMissionProgress(keys::ActionKey::SABOTAGE_EXHIBITION, true,
                                              AchievementData::UnlockType::Game);
    // The same report a second time must not bring a second notice: one still waiting its turn
    // would be showing when the check after the pause runs.
    AchivementManager::S_TrackMissionProgress(keys::ActionKey::SABOTAGE_EXHIBITION, true,
                                              AchievementData::UnlockType::Game);
    AchievementNotice* notice = AchievementNotice::instance.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(Label("AchievementNoticeCanvas/Card"), "Achievement earned: Where it hurts");
    // Half a second beyond the showing time keeps the check clear of the exact moment the notice
    // goes.
    driver.AdvanceSeconds(AchievementNotice::kShownSeconds + 0.5);
    EXPECT_FALSE(notice->IsShown());

    OpenFromPause();
    // The pause menu hides while the list is open and has to be back once the list has closed.
    EXPECT_FALSE(QuitMenue::instance->IsVisible());
    EXPECT_EQ(Label(std::string(kCard) + "Title"), "Achievements");
    // Row 55 is there and row 56 is not, which pins the list to 56 rows numbered from 0.
    EXPECT_NE(driver.Find(Row(55, "Title")), nullptr);
    EXPECT_EQ(driver.Find(Row(56, "Title")), nullptr);
    EXPECT_EQ(Label(Row(0, "Title")), "Donations (500)");
    EXPECT_EQ(Label(Row(0, "Goal")), "Collect 500 Reichsmark in donations in one game.");
    EXPECT_EQ(Label(Row(0, "State")), "120 / 500");
    // Seven sabotages in the chapter, three needed: the count stops at its goal.
    EXPECT_EQ(Label(Row(11, "State")), "3 / 3");
    // An earned achievement shows words in place of a count, and a row with nothing to count
    // leaves the state empty.
    EXPECT_EQ(Label(Row(14, "State")), "Achievement earned");
    EXPECT_EQ(Label(Row(15, "State")), "");
    EXPECT_EQ(Label(Row(24, "State")), "2 / 5");

    // The main menu forbids the pause menu at every load; over a chapter it stays allowed.
    QuitMenue::instance->SetQuitMenuAllowed(true);
    ASSERT_TRUE(Click(std::string(kCard) + "BackButton"));
    ASSERT_TRUE(Until([] { return AchievementScreen::instance.Get() == nullptr; }));
    EXPECT_TRUE(QuitMenue::instance->IsVisible());
}

// The list stays open during the switch, so its labels have to change in place without being
// opened again.
TEST_F(AchievementScreenTest, theListIsWrittenAgainInTheNewLanguage) {
    OpenFromPause();
    ASSERT_TRUE(SwitchLanguage(driver, Language::German));
    driver.Step(2);
    EXPECT_EQ(Label(std::string(kCard) + "Title"), "Erfolge");
    EXPECT_EQ(Label(Row(14, "Title")), "Wo es wehtut");
    EXPECT_EQ(Label(std::string(kCard) + "BackButton"), "Zurück");
}

class AchievementScreenshotTest : public AchievementScreenTest,
                                  public ::testing::WithParamInterface<ScreenSize> {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can use the
    // platform without checking it again.
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }
    // Stepping before drawing lets the latest change reach the layout. With "en" at the first size
    // the file is achievements_en_Small.png.
    void Shoot(const std::string& name) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("achievements_" + name + "_" + GetParam().name + ".png"));
    }
    // No text needs more room than its box or reads smaller than 16 pixels.
    void ExpectTextsFit(engine::GameObject& root, const std::string& name);
    // Owned by this fixture and, as a member of the derived class, destroyed before anything the
    // base fixture holds.
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

// Every language's words fit their boxes, on a desktop and upright on a phone; no text reads
// smaller than the screens allow.
TEST_P(AchievementScreenshotTest, theListAndTheNoticeInEveryLanguage) {
    OpenFromPause();
    Shoot("en");
    const ShownTexts shown;
    AchievementNotice* notice = AchievementNotice::instance.Get();
    ASSERT_NE(notice, nullptr);
    for (Language language : kEveryLanguage) {
        // The switch comes before Show, so the notice is raised with the new language already in
        // force.
        ASSERT_TRUE(SwitchLanguage(driver, language));
        // The longest title of all.
        notice->Show("VOVER_ACHIEVEMENT_37");
        driver.Step(2);
        const std::string name = engine::Enum<Language>::Name(language);
        // The notice hangs on a canvas of its own, so walking the list's canvas alone would miss
        // it.
        for (const char* canvas : {"AchievementScreenCanvas", "AchievementNoticeCanvas"}) {
            engine::GameObject* root = driver.Find(canvas);
            ASSERT_NE(root, nullptr);
            for (const std::string& problem : shown.Problems(*root, language))
                ADD_FAILURE() << name << ": " << problem;
            ExpectTextsFit(*root, name);
        }
        // Every language is measured, but besides the English picture taken above only these two
        // are saved.
        if (language == Language::German || language == Language::Japanese) Shoot(name);
    }
    ASSERT_TRUE(SwitchLanguage(driver, Language::English));
}

void AchievementScreenshotTest::ExpectTextsFit(engine::GameObject& root, const std::string& name) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || text->GetText().empty()) continue;
        // One unit of slack absorbs rounding: a box 40 high accepts a text that wants 41.
        EXPECT_LE(text->PreferredHeight(), rect->GetRect().height + 1)
            << name << " " << text->gameObject().Parent()->Name() << ": \"" << text->GetText()
            << "\"";
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their difference in y is the box's height as
        // drawn. A box 50 high in layout that covers 25 has a scale of 0.5, and a font size of 32
        // then reads as 16, which just passes.
        const float scale = (corners[2].y - corners[0].y) / rect->GetRect().height;
        EXPECT_GE(text->FontSize() * scale, 16) << name << " " << text->GetText();
    }
}

// The last argument turns each size's name into the end of the test's name, such as
// "/PhoneUpright". The test framework accepts only letters, digits and underscores there, and the
// names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Screens, AchievementScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Small"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhoneUpright"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
