#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "save/SaveGameSerialiser.h"
#include "scenes/GameScenes.h"
#include "support/ContentCheck.h"
#include "support/ContentSource.h"
#include "support/SaveDurably.h"
#include "ui/ConfirmWindow.h"
#include "ui/GameModeMenu.h"
#include "ui/LoadMenuController.h"
#include "ui/MenuScreenController.h"
#include "ui/VOVER_OptionsMenue.h"

// The game started as a player starts it, on its real content, up to the main menu; and a
// restart that keeps only the files and the stored settings.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr const char* kYes =
        "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/YesButton";
    static constexpr const char* kMain = "MenuScreenCanvas/";
    static constexpr const char* kOptions = "OptionsMenueCanvas/OptionsMenue/OptionsPanel/";
    static constexpr const char* kLoad = "LoadingMenuCanvas/LoadingMenu/Card/Slots/Content/";

    MenuFixture() {
        engine::Log::SetEcho(false);
        // Stored settings and saves in the temporary folder, pictures and sounds from the content.
        engine::Paths::SetOverrides(paths.Root() + "/persistent",
                                    ContentSource::SourceDir() + "/content");
        BundleSource::Install(std::make_shared<ContentSource>());
        GameIO::DeleteAll();
        GameIO::SetString("Option_Language", "English");
        RegisterGameScenes();
        SaveGameSerialiser::localTime = [] {
            std::tm t{};
            t.tm_year = 125, t.tm_mon = 11, t.tm_mday = 17, t.tm_hour = 18, t.tm_min = 30;
            return t;
        };
        Start();
    }
    ~MenuFixture() override {
        SaveGameSerialiser::localTime = nullptr;
        SaveGameSerialiser::loadingState = SaveGame::SavePoint::Done;
        engine::StaticEvents::ClearAll();
        BundleSource::Install(nullptr);
        GameIO::DeleteAll();
    }

    void Start() {
        engine::SceneManager::LoadScene("Persistent");
        ASSERT_TRUE(OnMainMenu()) << "the game did not reach its main menu";
    }
    // Without `quit`, as after a crash: nothing the game does on quitting is done.
    void Restart(bool quit = true) {
        if (quit) engine::Application::NotifyQuitting();
        engine::World::Reset();
        engine::Application::ResetForTests();
        SaveGameSerialiser::loadingState = SaveGame::SavePoint::Done;
        DataController::LoadFinished.Clear();
        Start();
    }
    bool OnMainMenu() {
        return driver.RunUntil(
                   [] {
                       MenuScreenController* menu = MenuScreenController::instance.Get();
                       return menu && engine::SceneManager::GetSceneByName("MenuScreen").IsLoaded();
                   },
                   300) &&
               (driver.Step(3), true);
    }
    bool Until(const std::function<bool()>& condition) { return driver.RunUntil(condition, 300); }
    std::string Label(const std::string& path) const {
        engine::GameObject* object = driver.Find(path);
        auto* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->GetText() : "(missing " + path + ")";
    }
    bool Click(const std::string& path) {
        const bool clicked = driver.Click(path);
        driver.Step(2);
        return clicked;
    }
    void OpenOptions() {
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/OptionsButton"));
        ASSERT_TRUE(Until([] { return VOVER_OptionsMenue::IsActive; }));
        driver.Step(2);
    }
    void OpenLoadMenu() {
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/LoadSaveButton"));
        ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
        driver.Step(2);
    }
    // A save of a fresh run under a group name, as the week's save would write it.
    std::string SaveRun(const std::string& group) {
        DataController& c = *DataController::instance.Get();
        c.gameSystemData.groupName = group;
        c.gameSystemData.gameMode = GameSystemData::GameMode::History;
        EXPECT_TRUE(SaveDurably(SaveGame::SavePoint::AfterWeekOpeningEvents));
        return c.LastSaveGame();
    }

    // Groups "Gruppe 1" up to "Gruppe <count>", saved in turn: the index lists the last first.
    void SaveGroups(int count) {
        for (int i = 1; i <= count; ++i) {
            DataController::instance->gameSystemData.GameIdentifier += 1;
            SaveRun("Gruppe " + std::to_string(i));
        }
    }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
};
