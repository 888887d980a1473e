// A save's file is made durable on the writer thread; what depends on it follows on the main
// thread. The writes here are held at a gate, so each case sees the save while it is in flight.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

#include "SaveFixture.h"
#include "base/VOVER_Scene.h"

namespace {

using Mode = GameSystemData::GameMode;
using SavePoint = SaveGame::SavePoint;

// Holds every write until Open(), and says on which thread and in which order they came.
class WriteGate {
public:
    WriteGate() {
        SaveGameSerialiser::writeFile = [this](const std::string& path, std::string_view bytes) {
            // A write on the main thread is never held: it would hold the test itself.
            const bool onMain = std::this_thread::get_id() == main_;
            if (!onMain) opened_.wait();
            std::lock_guard<std::mutex> guard(lock_);
            onMainThread_ = onMainThread_ || onMain;
            paths_.push_back(path);
            return engine::Files::WriteAtomic(path, bytes);
        };
    }
    ~WriteGate() {
        Open();
        if (SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get())
            serialiser->WaitForPendingWrites();
        SaveGameSerialiser::writeFile = nullptr;
    }
    void Open() {
        if (!isOpen_) open_.set_value();
        isOpen_ = true;
    }
    std::vector<std::string> Paths() {
        std::lock_guard<std::mutex> guard(lock_);
        return paths_;
    }
    bool AnyOnMainThread() {
        std::lock_guard<std::mutex> guard(lock_);
        return onMainThread_;
    }

private:
    std::promise<void> open_;
    std::shared_future<void> opened_ = open_.get_future().share();
    bool isOpen_ = false;
    std::mutex lock_;
    std::vector<std::string> paths_;
    bool onMainThread_ = false;
    const std::thread::id main_ = std::this_thread::get_id();
};

// Up to the main menu: leaving a scene waits for the writes, so a write held while the start
// goes on to the menu would hold the test itself.
void OnTheMenu(SaveFixture& game) {
    ASSERT_TRUE(game.driver.RunUntil(
        [] { return engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded(); },
        300));
}

TEST(SaveInFlight, returnsBeforeTheWriteAndEverythingThatNeedsTheFileComesAfterIt) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    game.Run("Gruppe A", Mode::History, 2);
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    ASSERT_TRUE(game.serialiser->WaitForPendingWrites());
    const std::string previous = game.controller->LastSaveGame();

    WriteGate gate;
    int saved = 0;
    std::thread::id savedOn;
    SaveGameSerialiser::Saved.Subscribe([&] {
        ++saved;
        savedOn = std::this_thread::get_id();
    });
    game.Run("Gruppe A", Mode::History, 3);
    game.SetClock(2025, 12, 17, 19, 0);
    const std::string next = SaveGameSerialiser::NewSaveFileName();
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    // Frames go on while the file is held: the previous save stays whole and named.
    game.driver.Step(3);
    EXPECT_TRUE(game.serialiser->HasPendingWrites());
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(game.controller->LastSaveGame(), previous);
    EXPECT_EQ(GameIO::GetString("LastSaveGame"), previous);
    EXPECT_EQ(game.Files(), std::vector<std::string>{previous});
    EXPECT_EQ(game.serialiser->SaveGames().front().saveGameName,
              std::vector<std::string>{previous});

    gate.Open();
    ASSERT_TRUE(game.driver.RunUntil([&] { return saved == 1; }, 5000));
    EXPECT_FALSE(gate.AnyOnMainThread());
    EXPECT_EQ(savedOn, std::this_thread::get_id());
    EXPECT_EQ(game.controller->LastSaveGame(), next);
    EXPECT_EQ(GameIO::GetString("LastSaveGame"), next);
    // Week 2 is neither the first week nor kept: the new save replaced it.
    EXPECT_EQ(game.Files(), std::vector<std::string>{next});
    EXPECT_EQ(game.serialiser->SaveGames().front().saveGameName, std::vector<std::string>{next});
    // The stored settings follow on the writer, behind the save's own file.
    EXPECT_TRUE(game.serialiser->WaitForPendingWrites());
    EXPECT_FALSE(game.serialiser->HasPendingWrites());
    const std::optional<std::string> stored =
        engine::Files::ReadText(engine::PlayerPrefs::FilePath());
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find(next), std::string::npos);
}

TEST(SaveInFlight, aSecondSaveWaitsForTheFirstAndBothAreFollowedInOrder) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    WriteGate gate;
    std::vector<std::string> told;
    SaveGameSerialiser::Saved.Subscribe([&] { told.push_back(game.controller->LastSaveGame()); });
    game.Run("Gruppe A", Mode::History, 1);
    const std::string first = SaveGameSerialiser::NewSaveFileName();
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    game.Run("Gruppe A", Mode::History, 2);
    game.SetClock(2025, 12, 17, 19, 5);
    const std::string second = SaveGameSerialiser::NewSaveFileName();
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    ASSERT_NE(first, second);
    gate.Open();
    EXPECT_TRUE(game.serialiser->WaitForPendingWrites());
    EXPECT_EQ(gate.Paths(),
              (std::vector<std::string>{game.Folder() + first, game.Folder() + second}));
    EXPECT_EQ(told, (std::vector<std::string>{first, second}));
    // The first week's save is kept beside the newer one, as without a writer thread.
    EXPECT_EQ(game.serialiser->SaveGames().front().saveGameName,
              (std::vector<std::string>{second, first}));
    EXPECT_TRUE(game.FileThere(first));
    EXPECT_TRUE(game.FileThere(second));
}

TEST(SaveInFlight, quittingWaitsForTheWriteAndTheIndexAndSettingsNameIt) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    game.Run("Gruppe A", Mode::History, 4);
    const std::string name = SaveGameSerialiser::NewSaveFileName();
    {
        // Released only once the quit has begun, from another thread, as a slow disk would.
        WriteGate gate;
        ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
        std::thread later([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            gate.Open();
        });
        engine::Application::NotifyQuitting();
        later.join();
        EXPECT_TRUE(game.FileThere(name));
    }
    game.Restart(false);
    EXPECT_EQ(game.controller->LastSaveGame(), name);
    ASSERT_FALSE(game.serialiser->SaveGames().empty());
    EXPECT_EQ(game.serialiser->SaveGames().front().saveGameName, std::vector<std::string>{name});
    ASSERT_TRUE(game.serialiser->Load(name));
    EXPECT_EQ(game.controller->week, 4);
}

TEST(SaveInFlight, loadingTheSaveStillBeingWrittenWaitsForIt) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    game.Run("Gruppe A", Mode::History, 5);
    const std::string name = SaveGameSerialiser::NewSaveFileName();
    WriteGate gate;
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.Open();
    });
    game.controller->week = 9;
    const bool loaded = game.serialiser->Load(name);
    later.join();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(game.controller->week, 5);
}

TEST(SaveInFlight, aWriteThatFailsOnTheWriterReachesThePlayerInALaterFrame) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    SaveGameSerialiser::writeFile = [](const std::string&, std::string_view) {
        return engine::IoResult::Failure("No space left on device");
    };
    engine::LogCapture log;
    int failed = 0;
    int saved = 0;
    SaveGameSerialiser::SaveFailed.Subscribe([&] { ++failed; });
    SaveGameSerialiser::Saved.Subscribe([&] { ++saved; });
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(game.driver.RunUntil([&] { return failed == 1; }, 5000));
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be written"));
    EXPECT_TRUE(game.Files().empty());
    EXPECT_EQ(GameIO::GetString("LastSaveGame"), "");
    EXPECT_FALSE(game.serialiser->HasPendingWrites());
}

TEST(SaveInFlight, leavingTheSceneRightAfterASaveLeavesItToContinueFrom) {
    SaveFixture game;
    ASSERT_NO_FATAL_FAILURE(OnTheMenu(game));
    game.Run("Gruppe A", Mode::History, 2);
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    ASSERT_TRUE(game.serialiser->WaitForPendingWrites());
    game.Run("Gruppe A", Mode::History, 3);
    game.SetClock(2025, 12, 17, 19, 0);
    const std::string next = SaveGameSerialiser::NewSaveFileName();
    WriteGate gate;
    ASSERT_TRUE(game.serialiser->Save(SavePoint::AfterWeekOpeningEvents));
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.Open();
    });
    // Back to the menu, as a player who quits the week at once.
    engine::SceneManager::LoadScene("Persistent");
    game.driver.Step();
    const std::string continued = game.serialiser->ContinueFileName();
    const std::string stored = GameIO::GetString("LastSaveGame");
    later.join();
    EXPECT_EQ(continued, next);
    EXPECT_EQ(stored, next);
}

TEST(SaveInFlight, storedSettingsWrittenLateNeverTakeBackALaterChange) {
    SaveFixture game;
    GameIO::SetString("Option_Language", "Deutsch");
    std::optional<engine::PlayerPrefs::Snapshot> older = engine::PlayerPrefs::TakeSnapshot();
    ASSERT_TRUE(older);
    GameIO::SetString("Option_Language", "Français");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // The older one comes from the writer thread after the newer one was written.
    std::thread late([&] { EXPECT_TRUE(engine::PlayerPrefs::WriteSnapshot(*older)); });
    late.join();
    engine::PlayerPrefs::ResetForTests();
    EXPECT_EQ(GameIO::GetString("Option_Language"), "Français");
}

}  // namespace
