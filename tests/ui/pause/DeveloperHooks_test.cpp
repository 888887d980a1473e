#include <string>
#include <vector>

#include "PauseFixture.h"
#include "audio/MusicManager.h"
#include "base/GameIO.h"
#include "base/VOVER_Option_Const.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "ui/CheatSubMenue.h"
#include "ui/GameMessageLog.h"
#include "ui/GameRestarter.h"
#include "ui/UserInput.h"

namespace {

class DeveloperHooksTest : public PauseFixture {
protected:
    // Every line the message log holds or is about to show, with its kind.
    static std::vector<std::pair<std::string, LogMessageType>> LogLines() {
        std::vector<std::pair<std::string, LogMessageType>> lines;
        GameMessageLog* log = GameMessageLog::instance.Get();
        if (!log) return lines;
        for (const auto& line : log->currentLog)
            if (line) lines.emplace_back(line->message, line->type);
        for (const auto& line : log->waitingLine)
            if (line) lines.emplace_back(line->message, line->type);
        return lines;
    }
    static bool Logged(const std::string& message) {
        for (const auto& [text, type] : LogLines())
            if (text == message && type == LogMessageType::Default) return true;
        return false;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) {
        return label ? label->GetText() : "(none)";
    }
};

TEST_F(DeveloperHooksTest, aCreatedSaveIsListedAndAnnouncedAndDeletingTakesEverySave) {
    EnterChapter();
    DataController& controller = *DataController::instance.Get();
    SaveGameSerialiser& serialiser = *SaveGameSerialiser::instance.Get();
    std::vector<std::string> files;
    for (const char* group : {"Rote Kapelle", "Weiße Tauben"}) {
        controller.gameSystemData.groupName = group;
        Pause().Button_CreateSave();
        files.push_back(controller.LastSaveGame());
        ASSERT_TRUE(
            SaveGameSerialiser::SaveExists(SaveGameSerialiser::CurrentProfile(), files.back()))
            << group;
    }
    EXPECT_TRUE(Logged("Save created"));
    ASSERT_EQ(serialiser.SaveGames().size(), 2u);
    EXPECT_EQ(serialiser.SaveGames().front().GroupName, "Weiße Tauben");

    Pause().DeleteSaveGames();
    EXPECT_TRUE(serialiser.SaveGames().empty());
    for (const std::string& file : files)
        EXPECT_FALSE(SaveGameSerialiser::SaveExists(SaveGameSerialiser::CurrentProfile(), file))
            << file;
}

TEST_F(DeveloperHooksTest, skippingASongShowsTheNextClipsTitle) {
    EnterChapter();
    Pause().SkipSong();
    ASSERT_TRUE(MusicManager::instance);
    const std::string playing = MusicManager::instance->currentMain->Clip()->Name();
    ASSERT_EQ(playing.rfind("Marrowvale_", 0), 0u) << playing;
    EXPECT_TRUE(Logged(playing.substr(11))) << "the real player's song: " << playing;

    struct Case {
        const char* clip;
        const char* shown;
    };
    for (Case c : {Case{"Marrowvale_RainOnTheCanal.ogg", "RainOnTheCanal"},
                   Case{"Marrowvale_Dawn.v2.ogg", "Dawn"}, Case{"Lullaby", "Lullaby"}}) {
        int started = 0;
        QuitMenue::chooseNextSong = [&] {
            ++started;
            return std::string(c.clip);
        };
        Pause().SkipSong();
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(Logged(c.shown)) << c.clip;
    }
}

TEST_F(DeveloperHooksTest, theOptionLabelsNameWhatTheirButtonsWouldSwitchTo) {
    QuitMenue& menu = Pause();
    EXPECT_EQ(Text(menu.musicButtonText), "Music Off") << "set when the menu starts";
    EXPECT_EQ(Text(menu.swastikaOptionText), "Swastikas On");

    struct Case {
        Localisation::Language language;
        bool music;
        int tutorialSetting;  // -1: never stored
        int restarter;        // -1: none, else its switch
        const char* languageLabel;
        const char* musicLabel;
        const char* tutorialLabel;
        const char* restartLabel;
    };
    using L = Localisation::Language;
    const Case cases[] = {
        {L::English, true, -1, -1, "Deutsch(Auto)", "Music Off", "Tutorials Off", "unchanged"},
        {L::German, false, 0, 1, "English", "Music On", "Tutorials On", "Auto-Intro Off"},
        {L::French, true, 1, 0, "English", "Music Off", "Tutorials Off", "Auto-Intro On"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageLabel);
        Localisation::ChangeLanguage(c.language);
        driver.Step(2);
        menu.musicActive = c.music;
        GameIO::DeleteKey(VOVER_Option_Const::Tutorial);
        if (c.tutorialSetting >= 0) GameIO::SetInt(VOVER_Option_Const::Tutorial, c.tutorialSetting);
        menu.autorestartButtonText->SetText("unchanged");
        if (c.restarter >= 0) {
            auto* restarter =
                engine::GameObject::Create("GameRestarter")->AddComponent<GameRestarter>();
            restarter->active = c.restarter == 1;
            GameRestarter::instance = engine::Ref<GameRestarter>(restarter);
        }
        menu.UpdateButtonOptionTexts();
        EXPECT_EQ(Text(menu.languageOption), c.languageLabel);
        EXPECT_EQ(Text(menu.musicButtonText), c.musicLabel);
        EXPECT_EQ(Text(menu.tutorialButtonText), c.tutorialLabel);
        EXPECT_EQ(Text(menu.autorestartButtonText), c.restartLabel);
        EXPECT_EQ(Text(menu.swastikaOptionText), "Swastikas On");
        if (GameRestarter* restarter = GameRestarter::instance.Get())
            engine::DestroyImmediate(&restarter->gameObject());
    }
}

TEST_F(DeveloperHooksTest, theDeveloperPanelsStayHiddenWhicheverWayTheMenuGoes) {
    EnterChapter();
    QuitMenue& menu = Pause();
    ASSERT_TRUE(menu.debugContainer && menu.cheatSubMenue && menu.languageSubMenue);
    engine::GameObject& panel = *menu.debugContainer.Get();
    engine::GameObject& cheats = menu.cheatSubMenue->gameObject();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(cheats.ActiveSelf());
    for (bool show : {true, false}) {
        panel.SetActive(true);
        menu.cheatSubMenue->Show(true);
        menu.SetVisibility(show);
        driver.Step();
        EXPECT_EQ(menu.IsVisible(), show);
        EXPECT_FALSE(panel.ActiveSelf()) << (show ? "shown" : "hidden");
        EXPECT_FALSE(cheats.ActiveSelf()) << (show ? "shown" : "hidden");
    }
}

TEST_F(DeveloperHooksTest, theBackKeyReachesTheTutorialScreensWhileThePauseMenuIsForbidden) {
    struct Case {
        bool menuCloses;
        bool screenCloses;
        bool stops;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {true, true, true, {"menu"}},
        {false, true, true, {"menu", "screen"}},
        {false, false, false, {"menu", "screen"}},
    };
    EnterChapter();
    UserInput& input = *UserInput::instance.Get();
    for (const Case& c : cases) {
        Pause().SetQuitMenuAllowed(false);
        std::vector<std::string> asked;
        UserInput::hooks.tutorialMenuBack = [&] { return asked.push_back("menu"), c.menuCloses; };
        UserInput::hooks.tutorialScreenBack = [&] {
            return asked.push_back("screen"), c.screenCloses;
        };
        EXPECT_EQ(input.HandleBackKey(), c.stops);
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(Pause().IsVisible());
    }

    // Allowed, the back key opens the menu wherever the settings button exists, even while a
    // tutorial hides it, and goes on to the shortcut keys either way.
    Pause().SetQuitMenuAllowed(true);
    Gear().ToggleVisibility(false);
    EXPECT_FALSE(input.HandleBackKey());
    EXPECT_TRUE(Pause().IsVisible());
    Pause().SetVisibility(false);
    engine::DestroyImmediate(&Gear().gameObject());
    ASSERT_FALSE(IngameSettingsButton::Instance);
    EXPECT_FALSE(input.HandleBackKey());
    EXPECT_FALSE(Pause().IsVisible());
}

}  // namespace
