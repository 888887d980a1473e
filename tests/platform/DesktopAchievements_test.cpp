/*
 * Runs the desktop achievement path end to end over the native library, with the saved achievement
 * file as both input and output. A test plants a file, starts the platform manager, waits until
 * the account is signed in and its list has arrived, then reports mission progress through the
 * achievement table. Newly earned keys are collected by a subscriber, and the file is read back
 * from disk. The file must be planted before the start, because the checks right after it expect
 * the old rows to count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/AchivementManager.h"
#include "platform/MobileAchievementManager.h"
#include "platform/NativeLibrary.h"
#include "platform/PlatformAchievements.h"
#include "platform/PlatformManagerStandalone.h"
#include "platform/UserManager.h"

namespace {

namespace fs = std::filesystem;
using Vexa::UserManager;

// The desktop start's platform manager over the real library, whose achievement file a
// previous run of the game left behind.
class DesktopAchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vexa::NativeLibrary::Reset();
        PlatformAchievements::Reset();
        // The event is static and outlives the fixture while the callback holds this, so TearDown
        // must unsubscribe with the id kept here.
        earned = PlatformAchievements::Earned.Subscribe(
            [this](const std::string& key) { heard.push_back(key); });
        auto* table = engine::GameObject::Create("Table")->AddComponent<AchivementManager>();
        table->Achivements = {{14, 0, "m_whereithurts", AchievementData::UnlockType::Game, Key(14)},
                              {15, 0, "m_thetruth", AchievementData::UnlockType::Game, Key(15)}};
    }
    void TearDown() override { PlatformAchievements::Earned.Unsubscribe(earned); }

    static std::string Key(int n) { return MobileAchievementManager::KeyOf(n); }
    std::string File() const {
        return engine::Paths::PersistentDataPath() + "/platform/achievements.txt";
    }
    void LeaveFile(const std::string& text) {
        fs::create_directories(fs::path(File()).parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The library answers from its own thread in real time.
    bool Pump(const std::function<bool()>& done) {
        // At 1 ms of sleep per frame the wait lasts at least two seconds before giving up. The
        // condition is asked before each step, so one already met costs no frame, and once more
        // after the loop so that the last step counts.
        for (int frame = 0; frame < 2000; ++frame) {
            if (done()) return true;
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The game's start: the manager signs the account in and asks for its list.
    bool Start() {
        engine::GameObject::Create("Platform")->AddComponent<PlatformManagerStandalone>();
        return Pump([] {
            UserManager::ProfilePtr user = UserManager::Instance().DefaultUser();
            return user && user->IsSignedIn() && PlatformAchievements::Listed();
        });
    }
    static void PlayBoth() {
        AchivementManager::S_TrackMissionProgress(keys::ActionKey::SABOTAGE_EXHIBITION, true,
                                                  AchievementData::UnlockType::Game);
        AchivementManager::S_TrackMissionProgress(keys::ActionKey::FLYER_BOMB_BERLIN_DOME, true,
                                                  AchievementData::UnlockType::Game);
    }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    std::vector<std::string> heard;
    engine::SubscriptionId earned = 0;
};

TEST_F(DesktopAchievementsTest, anAchievementEarnedInAnEarlierRunIsNotEarnedAgain) {
    LeaveFile("# achievement\tsteps\ttotal\tunlocked\nvover.ach.14\t1\t1\t1\n");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(PlatformAchievements::IsUnlocked(Key(14)));
    EXPECT_FALSE(PlatformAchievements::IsUnlocked(Key(15)));
    PlayBoth();
    // The second round shows that key 15, earned a moment ago, is not announced twice; key 14 must
    // stay silent in both.
    PlayBoth();
    EXPECT_EQ(heard, std::vector<std::string>{Key(15)});
    // No frame is pumped before this read, so the row for key 15 must be on disk by the time the
    // progress call returns.
    EXPECT_EQ(
        Read(),
        "# achievement\tsteps\ttotal\tunlocked\nvover.ach.14\t1\t1\t1\nvover.ach.15\t1\t1\t1\n");
}

// What a damaged file still says is kept; the rest starts afresh and the game goes on.
TEST_F(DesktopAchievementsTest, aDamagedFileKeepsTheAchievementsItCanStillRead) {
    // Row 2 has the word one where a number belongs, so its unlocked mark does not count and key
    // 15 can still be earned.
    const std::string damaged = "vover.ach.14\t1\t1\t1\nvover.ach.15\t1\tone\t1\n\x01\x02garbage\n";
    LeaveFile(damaged);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is damaged from line 2"), std::string::npos) << said;
    EXPECT_TRUE(PlatformAchievements::IsUnlocked(Key(14)));
    EXPECT_FALSE(PlatformAchievements::IsUnlocked(Key(15)));
    PlayBoth();
    EXPECT_EQ(heard, std::vector<std::string>{Key(15)});
    const std::string now = Read();
    EXPECT_NE(now.find("vover.ach.14\t1\t1\t1\n"), std::string::npos) << now;
    EXPECT_NE(now.find("vover.ach.15\t1\t1\t1\n"), std::string::npos) << now;
    EXPECT_EQ(now.find("garbage"), std::string::npos) << now;
    // The bytes found at the start must survive unchanged beside the rewritten file, garbage
    // included.
    std::ifstream kept(File() + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
}

}  // namespace
