#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "base/GameIO.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"
#include "scenes/GameScenes.h"
#include "support/ContentCheck.h"
#include "support/ContentSource.h"

// The game on its real content, in English, with the log recorded; a failing test shows the
// warnings and errors it logged.
class RealContentFixture : public ::testing::Test {
protected:
    engine::headless::TestDriver driver;
    engine::LogCapture log;

    void SetUp() override {
        engine::Log::SetEcho(false);
        BundleSource::Install(std::make_shared<ContentSource>());
        GameIO::SetString("Option_Language", "English");
        engine::StaticEvents::ClearAll();
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& entry : log.Entries())
                if (entry.level != engine::LogLevel::Info) std::cerr << entry.text << "\n";
        BundleSource::Install(nullptr);
        GameIO::DeleteKey("Option_Language");
        engine::StaticEvents::ClearAll();
    }

    // Boots "Persistent" as the game does; true once the data tables are loaded.
    bool StartPersistent(int maxFrames = 60) {
        bool finished = false;
        engine::SubscriptionId id =
            DataController::LoadFinished.Subscribe([&finished] { finished = true; });
        RegisterGameScenes();
        engine::SceneManager::LoadScene("Persistent");
        bool loaded = driver.RunUntil([&] { return finished; }, maxFrames);
        DataController::LoadFinished.Unsubscribe(id);
        // A weekly meeting would cover the headquarters in every play test, and a day-to-day
        // event the week's results; the tests of each switch theirs back on.
        if (DataController* controller = DataController::instance.Get()) {
            controller->debugMode.disableMemberEvents = true;
            controller->debugMode.disablePlayerEvents = true;
        }
        return loaded;
    }
};
