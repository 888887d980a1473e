/*
 * Checks how stored preferences become a Settings record, how a record is written back, and how
 * the stored values reach the screen and the tooltip delay. The tests store keys through GameIO
 * and then call either Settings::GetLocalSettings, which only reports them, or the options menu's
 * functions and the controller's creation, which act on them. Screen size and tooltip delay are
 * global, so the fixture sets both before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "engine/render/Screen.h"
#include "game/DataController.h"
#include "interface/SwastikaToggle.h"
#include "interface/Tooltip.h"
#include "support/TestWorld.h"
#include "ui/VOVER_OptionsMenue.h"

namespace {

class PlayerPreferencesTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    void SetUp() override {
        // A static that applying the preferences overwrites. It is set here and again in TearDown,
        // so that the 2.0 one test leaves does not reach a test that expects 0.5.
        Tooltip::delayToShow = 0.5f;
        // The sizes on offer. The resolution tests below need 1280x720 and 2560x1440 in this list,
        // and 1920x1200 and 1024x768 out of it.
        engine::Screen::ReportResolutions({{1280, 720}, {1920, 1080}, {2560, 1440}});
        engine::Screen::ReportSize(1920, 1080);
    }
    void TearDown() override { Tooltip::delayToShow = 0.5f; }
};

// A fresh install's record must hold what the game runs with: a record that said tutorials off
// and an instant card would switch both when a platform hands it back.
TEST_F(PlayerPreferencesTest, NothingStoredGivesTheValuesTheGameRunsWith) {
    const Settings settings = Settings::GetLocalSettings();
    // Ties the reader's fallbacks to the record's own initial values. The lines after it pin the
    // values themselves, so a change made to both at once is still noticed.
    EXPECT_EQ(settings, Settings{});
    EXPECT_EQ(settings.language, "");
    EXPECT_EQ(settings.VO_language, "");
    EXPECT_FALSE(settings.Show_Swastikas);
    EXPECT_TRUE(settings.Show_Subtitles);
    EXPECT_TRUE(settings.Show_Tutorials);
    EXPECT_EQ(settings.Tooltip_Delay, Tooltip::delayToShow);
    EXPECT_EQ(settings.lastSaveGameName, "");
    for (int volume :
         {settings.Volume_Master_User, settings.Volume_Music_User, settings.Volume_Ambient_User,
          settings.Volume_Music_Code, settings.Volume_SFX_User, settings.Volume_UI_User})
        EXPECT_EQ(volume, 100);
}

TEST_F(PlayerPreferencesTest, EveryMemberComesFromItsOwnKey) {
    GameIO::SetString("Option_Language", "German");
    GameIO::SetString("Option_VO_Language", "English");
    GameIO::SetInt("Option_Swastikas", 1);
    GameIO::SetInt("Option_Subtitles", 2);
    GameIO::SetInt("Option_Tutorial", 1);
    GameIO::SetFloat("Option_TooltipDelay", 1.5f);
    GameIO::SetString("LastSaveGame", "week3.yaml");
    // Each volume gets a number of its own, so a member filled from another's key shows up as a
    // wrong value. Ambient, SFX and UI are stored under keys ending in Code although their members
    // end in User.
    GameIO::SetInt("Volume_Master_User", 11);
    GameIO::SetInt("Volume_Music_User", 12);
    GameIO::SetInt("Volume_Music_Code", 13);
    GameIO::SetInt("Volume_Ambient_Code", 14);
    GameIO::SetInt("Volume_SFX_Code", 15);
    GameIO::SetInt("Volume_UI_Code", 16);
    // Decoys under the names the members would suggest: the record must not read them.
    GameIO::SetInt("Volume_Ambient_User", 91);
    GameIO::SetInt("Volume_SFX_User", 92);
    GameIO::SetInt("Volume_UI_User", 93);

    const Settings settings = Settings::GetLocalSettings();
    EXPECT_EQ(settings.language, "German");
    EXPECT_EQ(settings.VO_language, "English");
    // Stored as 1 above and still read as off.
    EXPECT_FALSE(settings.Show_Swastikas);
    EXPECT_TRUE(settings.Show_Subtitles);
    EXPECT_TRUE(settings.Show_Tutorials);
    EXPECT_FLOAT_EQ(settings.Tooltip_Delay, 1.5f);
    EXPECT_EQ(settings.lastSaveGameName, "week3.yaml");
    EXPECT_EQ(settings.Volume_Master_User, 11);
    EXPECT_EQ(settings.Volume_Music_User, 12);
    EXPECT_EQ(settings.Volume_Music_Code, 13);
    EXPECT_EQ(settings.Volume_Ambient_User, 14);
    EXPECT_EQ(settings.Volume_SFX_User, 15);
    EXPECT_EQ(settings.Volume_UI_User, 16);
}

// What a platform hands back is written under the keys the record reads, so it reads back the
// same; the symbol stays off whatever the record says.
TEST_F(PlayerPreferencesTest, SettingsWrittenBackReadBackTheSame) {
    Settings given;
    given.language = "Japanese";
    given.VO_language = "German";
    given.Show_Swastikas = true;
    given.Show_Subtitles = false;
    given.Show_Tutorials = false;
    given.Tooltip_Delay = 1.25f;
    given.lastSaveGameName = "autosave_19330227_2512171830.yaml";
    given.Volume_Master_User = 21;
    given.Volume_Music_User = 22;
    given.Volume_Ambient_User = 23;
    given.Volume_Music_Code = 24;
    given.Volume_SFX_User = 25;
    given.Volume_UI_User = 26;
    Settings::SetSettings(given);
    // The fallback of -1 tells a written 0 from a key that was never written.
    EXPECT_EQ(GameIO::GetInt("Option_Swastikas", -1), 0);
    EXPECT_EQ(GameIO::GetInt("Volume_Ambient_Code"), 23);
    EXPECT_EQ(GameIO::GetInt("Volume_SFX_Code"), 25);
    EXPECT_EQ(GameIO::GetInt("Volume_UI_Code"), 26);
    // The SFX volume goes to the Code key alone; a second copy under the member's name would be
    // one the reader ignores.
    EXPECT_FALSE(GameIO::HasKey("Volume_SFX_User"));
    Settings expected = given;
    expected.Show_Swastikas = false;
    EXPECT_EQ(Settings::GetLocalSettings(), expected);
}

TEST_F(PlayerPreferencesTest, SettingsHandedBackOutOfRangeLeaveTheStoredValues) {
    GameIO::SetInt("Volume_Master_User", 40);
    GameIO::SetFloat("Option_TooltipDelay", 0.75f);
    Settings given;
    given.Volume_Master_User = 250;
    given.Volume_UI_User = -3;
    // NaN compares false with every number, so a check for too small or too large would let it
    // through.
    given.Tooltip_Delay = std::nanf("");
    Settings::SetSettings(given);
    const Settings read = Settings::GetLocalSettings();
    EXPECT_EQ(read.Volume_Master_User, 40);
    // Nothing was stored for this one, so refusing -3 leaves the default of 100, while the master
    // volume keeps its stored 40.
    EXPECT_EQ(read.Volume_UI_User, 100);
    EXPECT_FLOAT_EQ(read.Tooltip_Delay, 0.75f);
    // One warning for each refused value: 250, -3 and NaN. The untouched members of the record
    // must add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Volume_Master_User as 250"));
}

TEST_F(PlayerPreferencesTest, FlagThresholds) {
    struct Case {
        int subtitles;
        int tutorial;
        bool subtitlesOn;
        bool tutorialsOn;
    };
    // The value -1 parts the two rules: subtitles are on for it, as for anything tried but 0,
    // while tutorials need a value above 0.
    for (const Case& c :
         {Case{0, 0, false, false}, Case{1, 1, true, true}, Case{-1, -1, true, false}}) {
        GameIO::SetInt("Option_Subtitles", c.subtitles);
        GameIO::SetInt("Option_Tutorial", c.tutorial);
        const Settings settings = Settings::GetLocalSettings();
        EXPECT_EQ(settings.Show_Subtitles, c.subtitlesOn) << c.subtitles;
        EXPECT_EQ(settings.Show_Tutorials, c.tutorialsOn) << c.tutorial;
    }
}

TEST_F(PlayerPreferencesTest, PreferredResolutionOnlyWhenTwoNumbersNameAnOfferedSize) {
    struct Case {
        const char* stored;
        int width;
        int height;
    };
    // Only the first two numbers count, so the 60 in 2560x1440x60 is ignored. 1920x1200 is well
    // formed but not on offer, and the rest do not give two whole numbers; all of these leave the
    // screen at 1920x1080.
    for (const Case& c :
         {Case{"1280x720", 1280, 720}, Case{"2560x1440x60", 2560, 1440},
          Case{"1920x1200", 1920, 1080}, Case{"1280", 1920, 1080}, Case{"widexhigh", 1920, 1080},
          Case{"1280x", 1920, 1080}, Case{"x720", 1920, 1080}, Case{"12.5x720", 1920, 1080},
          Case{"", 1920, 1080}}) {
        // Put back for each case, otherwise the size applied by the case before would still be
        // there when a text is refused.
        engine::Screen::ReportSize(1920, 1080);
        GameIO::SetString("Option_PreferredResolution", c.stored);
        VOVER_OptionsMenue::CheckPlayerPreferences();
        EXPECT_EQ(engine::Screen::Width(), c.width) << c.stored;
        EXPECT_EQ(engine::Screen::Height(), c.height) << c.stored;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Screen\tSetting Resolution to 1280x720\n"));
    EXPECT_FALSE(log.Contains("Setting Resolution to 1920x1200"));
}

TEST_F(PlayerPreferencesTest, FullScreenUnlessStoredAsSomethingOtherThanOne) {
    struct Case {
        const char* stored;
        bool fullScreen;
    };
    for (const Case& c :
         {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        // Removes what the case before stored, so that a null entry really tests the missing key.
        GameIO::DeleteKey("Option_FullScreen");
        if (c.stored) GameIO::SetInt("Option_FullScreen", std::stoi(c.stored));
        // The stored switch is looked at when a resolution is set, so each case has to set one
        // again.
        EXPECT_TRUE(VOVER_OptionsMenue::SetResolution(1280, 720));
        EXPECT_EQ(engine::Screen::FullScreen(), c.fullScreen) << (c.stored ? c.stored : "missing");
    }
    EXPECT_FALSE(VOVER_OptionsMenue::SetResolution(1024, 768));
}

TEST_F(PlayerPreferencesTest, TooltipDelayOnlyWhenStoredAndThePictureSwitchStaysOn) {
    GameIO::SetInt("Option_Swastikas", 1);
    VOVER_OptionsMenue::CheckPlayerPreferences();
    // With no delay stored, the running value stays as it was.
    EXPECT_EQ(Tooltip::delayToShow, 0.5f);
    EXPECT_TRUE(SwastikaToggle::NoSwastikas());

    // Zero is a valid delay and must not be taken for a missing one.
    GameIO::SetFloat("Option_TooltipDelay", 0.0f);
    VOVER_OptionsMenue::CheckPlayerPreferences();
    EXPECT_EQ(Tooltip::delayToShow, 0.0f);
}

TEST_F(PlayerPreferencesTest, AppliedWhenTheControllerIsCreated) {
    // Both keys are stored before the controller exists, since its creation is what applies them.
    GameIO::SetFloat("Option_TooltipDelay", 2.0f);
    GameIO::SetString("Option_PreferredResolution", "1280x720");
    DataController* controller = world.AddController();
    EXPECT_EQ(Tooltip::delayToShow, 2.0f);
    EXPECT_EQ(engine::Screen::Width(), 1280);
    EXPECT_EQ(controller->LastSaveGame(), "autosave.yaml");
}

}  // namespace
