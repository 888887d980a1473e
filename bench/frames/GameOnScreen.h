#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "FrameMeter.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "game/DataController.h"
#include "scenes/GameScenes.h"
#include "support/ContentSource.h"
#include "ui/MenuScreenController.h"
#include "ui/TutorialManager.h"

// The game on its real content, stepped on the simulated clock, each frame drawn and presented
// by SDL's software renderer at 1920x1080, as on a machine without a GPU. Saves go to a folder
// of its own.
class GameOnScreen {
public:
    // Read before the temporary folders replace it.
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    FrameMeter meter;
    // Draws even a frame that shows what the window already shows, to time the drawing itself.
    bool drawEveryFrame = false;

    GameOnScreen() {
        setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
        engine::Log::SetEcho(false);
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        BundleSource::Install(std::make_shared<ContentSource>());
        GameIO::SetString("Option_Language", "English");
        engine::sdl::WindowOptions options;
        options.offscreen = true;
        options.software = true;
        options.width = 1920;
        options.height = 1080;
        platform = engine::sdl::SdlPlatform::Create(options);
        if (platform)
            driver.Platform().SetRenderHook([this] {
                if (drawEveryFrame) {
                    platform->DrawFrame();
                    platform->Present();
                } else {
                    platform->Render();
                }
                meter.Frame();
            });
        RegisterGameScenes();
    }
    ~GameOnScreen() {
        driver.Platform().SetRenderHook(nullptr);
        BundleSource::Install(nullptr);
        GameIO::DeleteAll();
        engine::StaticEvents::ClearAll();
    }

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }

    bool MainMenu() {
        if (!platform) return false;
        engine::SceneManager::LoadScene("Persistent");
        return driver.RunUntil(
                   [] {
                       return MenuScreenController::instance.Get() &&
                              engine::SceneManager::GetSceneByName("MenuScreen").IsLoaded();
                   },
                   300) &&
               (driver.Step(3), true);
    }
    // A new first-chapter run with its start group, in the headquarters past the newspaper.
    bool Headquarters() {
        if (!MainMenu()) return false;
        DataController* run = DataController::instance.Get();
        if (!run) return false;
        TutorialManager::SetTutorialsOn(false);
        run->debugMode.disableMemberEvents = true;
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()) ||
            !driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60))
            return false;
        driver.Step(2);
        return driver.Click("ChapterCanvas/NewsPaper/Continue") && (driver.AdvanceSeconds(1), true);
    }
    // On the city map once its camera has settled.
    bool CityMap() {
        return Headquarters() && driver.Click("ChapterCanvas/Headquarter/ToCityMap") &&
               (driver.Step(2), driver.AdvanceSeconds(1.2), true);
    }
};
