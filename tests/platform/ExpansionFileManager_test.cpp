/*
 * Runs the expansion-file service over the fake library: its start from the build's settings, its
 * refusal of a second check, and the ways a check can be waited for, by handler or by coroutine.
 * With the library present a check stays open until Finish delivers the library's message, so the
 * tests decide when the answer comes. Init comes before the check in these tests.
 */
#include "platform/ExpansionFileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakePlatformLibrary.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/NativeMessageHandler.h"

namespace {

using Vexa::Android::ExpansionFileManager;
using Calls = std::vector<std::string>;

class ExpansionFileManagerTest : public FakeLibraryTest {
protected:
    static ExpansionFileManager& Packs() { return ExpansionFileManager::Instance(); }
    static void Finish() {
        // The message needs no arguments. Deliver also processes it, so the check's handler has
        // run by the time Finish returns.
        Deliver(Packs().receiverIdentifier,
                ExpansionFileManager::CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED, {});
    }
};

TEST_F(ExpansionFileManagerTest, theBuildsSettingsStartTheLibraryOnce) {
    Packs().InitFromSettings();
    Packs().InitFromSettings();
    EXPECT_EQ(FakePlatformLibrary::calls,
              (Calls{"ExpansionFileManager_init(" + std::to_string(Packs().receiverIdentifier) +
                     ",1,557,-1)"}));
}

TEST_F(ExpansionFileManagerTest, oneCheckRunsAtATimeAndItsEndCallsItsHandlerOnce) {
    Packs().Init(true, 557, -1);
    int first = 0;
    int refused = 0;
    Packs().CheckExpansionFiles([&] {
        ++first;
        // The finished check still counts as running while its handler runs.
        Packs().CheckExpansionFiles([&] { ++refused; });
    });
    Packs().CheckExpansionFiles([&] { ++refused; });
    Finish();
    EXPECT_EQ(first, 1);
    // One warning is for the check asked for before the end, the other for the one asked for
    // inside the first handler.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Check already running!"));
    // An end with no check running is said and changes nothing.
    Finish();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Permission Check finished but no handler found!"));
}

class Waiter : public engine::Behaviour {};

TEST_F(ExpansionFileManagerTest, theWaitingRoutineEndsAtItsFirstStepAfterTheCheck) {
    engine::headless::TestDriver driver;
    Packs().Init(true, 557, -1);
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    auto ended = std::make_shared<bool>(false);
    // The flag is passed as a parameter because a coroutine keeps its parameters, while captures
    // would sit in the temporary lambda, which is gone after this statement.
    waiter->StartCoroutine([](auto ended) -> engine::Routine {
        co_await ExpansionFileManager::Instance().CheckExpansionFiles();
        *ended = true;
    }(ended));
    driver.Step(3);
    EXPECT_FALSE(*ended);
    Finish();
    driver.Step();
    EXPECT_TRUE(*ended);
}

// Without the library no end would ever come: the check ends at once rather than hold the start.
TEST_F(ExpansionFileManagerTest, withoutTheLibraryTheCheckEndsAtOnce) {
    // Finding no entry at all is how a missing library looks to the service.
    Vexa::NativeLibrary::UseResolver([](std::string_view) -> void* { return nullptr; });
    Packs().Init(true, 557, -1);
    int ended = 0;
    Packs().CheckExpansionFiles([&] { ++ended; });
    EXPECT_EQ(ended, 1);
}

}  // namespace
