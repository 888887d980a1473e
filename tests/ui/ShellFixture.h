#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/SoundManager.h"
#include "engine/audio/StudioSystem.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Screen.h"
#include "ui/ConfirmWindow.h"
#include "ui/UI_Management.h"

// A clean world with stored settings in a temporary folder, the game's own sounds and the
// shell's static state reset, on a desktop-sized headless screen.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        engine::Log::SetEcho(false);
        // Settings in the temporary folder, resources (the real sounds) from the content.
        const char* source = std::getenv("GAME_SOURCE_DIR");
        engine::Paths::SetOverrides(paths.Root() + "/persistent",
                                    std::string(source ? source : ".") + "/content");
        engine::Resources::UnloadUnusedAssets();
        engine::PlayerPrefs::ResetForTests();
        engine::StudioSystem::Reset();
        engine::Screen::ReportSize(1920, 1080);
        engine::StaticEvents::ClearAll();
        ConfirmWindow::vexaQuestions.clear();
        SoundManager::masterVolume01 = 1;
        SoundManager::musicVolume01 = 1;
    }
    ~ShellFixture() override { engine::PlayerPrefs::ResetForTests(); }

    engine::Scene Scene() const { return engine::SceneManager::GetActiveScene(); }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
};
