#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "base/VOVER_Scene.h"
#include "devtools/ConsoleView.h"
#include "devtools/DebugMenue.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/DrawnTextSize.h"
#include "support/RealContentFixture.h"
#include "ui/CheatSubMenue.h"
#include "ui/QuitMenue.h"

namespace {

constexpr float kLegible = 16;

// The developers' screens as they are drawn. Their words are the developers' own English, so
// they are looked at in English only.
class DeveloperScreenshotTest : public RealContentFixture,
                                public ::testing::WithParamInterface<ScreenSize> {
protected:
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        // Its settings and save index stay out of every other run's way.
        engine::Paths::SetOverrides(paths.Root() + "/persistent", engine::Paths::DataPath());
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent());
        ASSERT_TRUE(driver.RunUntil(
            [] { return engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded(); },
            300));
        driver.Step(3);
    }

    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(screen + "_" + GetParam().name + ".png"));
    }

    void ExpectLegible(const std::string& root) {
        engine::GameObject* object = driver.Find(root);
        ASSERT_NE(object, nullptr) << root;
        int shown = 0;
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            ++shown;
            EXPECT_EQ(DrawnTextProblem(*text, kLegible), "");
            EXPECT_EQ(text->GetText().find('['), std::string::npos) << text->GetText();
        }
        EXPECT_GT(shown, 0) << root;
        // The language switch names its target as "Deutsch(Auto)", which only looks like a
        // placeholder.
        for (const std::string& problem :
             ShownTexts().Problems(*object, Localisation::Language::English))
            if (problem.find("LanguageOption/Label shows a placeholder: \"Deutsch(Auto)\"") ==
                std::string::npos)
                ADD_FAILURE() << problem;
    }
};

TEST_P(DeveloperScreenshotTest, TheConsoleOverTheMainMenu) {
    driver.PressKey(ConsoleView::kToggleKey);
    driver.Step(2);
    ASSERT_TRUE(ConsoleView::instance->Visible());
    for (const char* line : {"help", "changexp 0 x"}) {
        driver.TypeText(line);
        driver.PressKey(engine::KeyCode::Return);
        driver.Step(1);
    }
    driver.TypeText("setlanguage");
    driver.Step(2);
    const auto& history = ConsoleView::instance->console().commandHistory();
    ASSERT_EQ(history, (std::vector<std::string>{"help", "changexp 0 x"}));
    Shoot("console");
    ExpectLegible("DeveloperConsoleCanvas");
    // The box shows the newest lines: the refusal is the last one.
    const std::string shown = ConsoleView::instance->logTextArea->GetText();
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), "Expected an integer for arg2.");
    // Up brings the last line typed back; F12 closes the console again.
    driver.PressKey(engine::KeyCode::UpArrow);
    driver.Step(1);
    EXPECT_EQ(ConsoleView::instance->inputField->GetText(), "changexp 0 x");
    driver.PressKey(ConsoleView::kToggleKey);
    driver.Step(1);
    EXPECT_FALSE(ConsoleView::instance->Visible());
}

TEST_P(DeveloperScreenshotTest, TheDebugMenuWithTheMemberEvents) {
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menue_EventDebug));
    ASSERT_TRUE(driver.RunUntil([] { return DebugMenue::instance.Get() != nullptr; }, 300));
    driver.Step(3);
    Shoot("debugmenu_chapters");
    ExpectLegible("DebugMenueCanvas");
    ASSERT_TRUE(driver.Click("DebugMenueCanvas/BaseButtons/MemberButton"));
    driver.Step(3);
    ASSERT_GT(DebugMenue::instance->ShownButtons(), 3);
    Shoot("debugmenu_members");
    ExpectLegible("DebugMenueCanvas");
}

TEST_P(DeveloperScreenshotTest, TheDeveloperPanelWithTheItemCheats) {
    DataController::instance->debugMode.cheats = true;
    QuitMenue& menu = *QuitMenue::instance.Get();
    menu.SetQuitMenuAllowed(true);
    menu.SetVisibility(true);
    driver.Step(2);
    Shoot("pause_developer_button");
    ExpectLegible("QuitMenueCanvas");
    ASSERT_TRUE(driver.Click("QuitMenueCanvas/QuitMenue/Container/DeveloperButton"));
    menu.Cheat_Items();
    driver.Step(3);
    ASSERT_TRUE(menu.cheatSubMenue->Visible());
    Shoot("developer_panel");
    ExpectLegible("QuitMenueCanvas/QuitMenue/Container/DebugContainer");
    ExpectLegible("QuitMenueCanvas/QuitMenue/Container/CheatSubMenue");
}

TEST_P(DeveloperScreenshotTest, TheLayeredMusicPanelWithItsLog) {
    ASSERT_TRUE(VOVER_Scene::Load("LayeredMusicTest"));
    ASSERT_TRUE(
        driver.RunUntil([&] { return driver.Find("Playground/Card/Start") != nullptr; }, 300));
    ASSERT_TRUE(driver.Click("Playground/Card/Start"));
    ASSERT_TRUE(driver.Click("Playground/Card/Layer1"));
    ASSERT_TRUE(driver.Click("Playground/Card/Layer3"));
    Shoot("layered_music");
    ExpectLegible("Playground");
}

INSTANTIATE_TEST_SUITE_P(Screens, DeveloperScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Small"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
