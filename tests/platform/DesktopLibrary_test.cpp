/*
 * Calls the desktop library's entry points directly or through the engine's thin wrappers, and
 * checks what it leaves on disk, returns, prints to stderr or sends back as messages. The fixture
 * loads the library afresh for each of its tests and points it at temporary folders, so
 * achievement files, package manifests and data packs can be planted there. Achievement and
 * package calls are checked as soon as they return, while the data pack check answers from another
 * thread and needs its messages pumped. One test stands outside the fixture because it replaces
 * the library itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BridgeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/Framework.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"
#include "platform/StoreManager.h"

namespace {

namespace fs = std::filesystem;

// The real desktop library, its folders in the test's own temporary ones.
class DesktopLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vexa::NativeLibrary::Reset();
        folders = Vexa::NativeLibrary::Entry<void(const char*, const char*)>("Platform_setFolders");
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to call
        // through a null pointer.
        ASSERT_NE(folders, nullptr);
        folders(engine::Paths::PersistentDataPath().c_str(), engine::Paths::DataPath().c_str());
    }
    template <class Fn>
    Fn* Entry(const char* name) {
        // The lookup has only a name to go by, so Fn must be written to match the library's
        // function exactly; a wrong signature would still compile.
        return Vexa::NativeLibrary::Entry<Fn>(name);
    }
    std::string Achievements() const {
        return engine::Paths::PersistentDataPath() + "/platform/achievements.txt";
    }
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Update(const char* id, std::uint32_t steps, std::uint32_t total) {
        Entry<void(const char*, const char*, std::uint32_t, std::uint32_t)>(
            "UserManager_updateAchievement")("me", id, steps, total);
    }

    engine::TemporaryPaths paths;
    void (*folders)(const char*, const char*) = nullptr;
};

TEST_F(DesktopLibraryTest, everyEntryPointTheGameCallsIsFound) {
    // The symbols are only looked up, not called, so the order of the names does not matter.
    // EXPECT rather than ASSERT lets one run report every missing name.
    for (const char* name : {"Platform_initFramework",
                             "NativeMessageHandler_RegisterCallbackObject",
                             "Platform_updateFramework",
                             "UserManager_setBackendData",
                             "UserManager_initModule",
                             "UserManager_getDefaultUser",
                             "UserManager_signIn",
                             "UserManager_requestAchievements",
                             "UserManager_showAchievements",
                             "UserManager_isSignedIn",
                             "UserManager_updateAchievement",
                             "UserManager_resetAchievement",
                             "CloudSaveManager_init",
                             "CloudSaveManager_getAccountStatus",
                             "CloudSaveManager_refresh",
                             "CloudSaveManager_saveSlot",
                             "CloudSaveManager_getMetaData",
                             "CloudSaveManager_getSaveData",
                             "CloudSaveManager_slotExists",
                             "CloudSaveManager_setMetaData",
                             "CloudSaveManager_setSaveData",
                             "StoreManager_getDlcInstallState",
                             "StoreManager_getDlcDataPath",
                             "ExpansionFileManager_init",
                             "ExpansionFileManager_checkExpansionFiles",
                             "Platform_free"})
        EXPECT_NE(Vexa::NativeLibrary::Symbol(name), nullptr) << name;
}

// A plain TEST, since the fixture's SetUp would load a library and demand an entry point from it.
TEST(PlatformLibraryLookupTest, anAbsentLibraryOrEntryIsNotSupportedAndSaidOnce) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    setenv("GAME_PLATFORM_LIBRARY", "/nonexistent/libnothing.so", 1);
    // The reset has to follow the change of the variable, so that the next lookup starts over with
    // the new path.
    Vexa::NativeLibrary::Reset();
    EXPECT_FALSE(Vexa::Framework::Init());
    EXPECT_FALSE(Vexa::Framework::Init());
    EXPECT_EQ(Vexa::Framework::Object(), nullptr);
    EXPECT_EQ(Vexa::StoreManager::Instance().GetDlcInstallState("x"),
              Vexa::DlcInstallState::UNKNOWN);
    // Four calls ran into the absent library, yet one entry is logged: the failure is remembered
    // rather than reported per call.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("without platform services"));

    log.Clear();
    // This library is found but lacks an entry point that Init needs, so the error names the entry
    // instead of the whole library.
    setenv("GAME_PLATFORM_LIBRARY", PARTIAL_LIBRARY, 1);
    Vexa::NativeLibrary::Reset();
    EXPECT_FALSE(Vexa::Framework::Init());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "NativeMessageHandler_RegisterCallbackObject is not supported"));
    // Later tests share this process, so both the variable and the remembered library are put
    // back.
    unsetenv("GAME_PLATFORM_LIBRARY");
    Vexa::NativeLibrary::Reset();
}

TEST_F(DesktopLibraryTest, achievementProgressSurvivesAndNeverGoesBack) {
    // A report gives the total reached, not an increment: 3 and then 1 of 5 leaves 3, neither 4
    // nor 1. Steps equal to the total, 2 of 2, set the unlocked column to 1.
    Update("ACH_A", 3, 5);
    Update("ACH_A", 1, 5);
    Update("ACH_B", 2, 2);
    EXPECT_EQ(Read(Achievements()),
              "# achievement\tsteps\ttotal\tunlocked\nACH_A\t3\t5\t0\nACH_B\t2\t2\t1\n");
}

// A developer's reset is the one way back: the achievement is forgotten and earned afresh.
TEST_F(DesktopLibraryTest, aResetAchievementIsForgottenAndCountsAgainFromNothing) {
    Update("ACH_A", 2, 2);
    Update("ACH_B", 1, 3);
    Entry<void(const char*, const char*)>("UserManager_resetAchievement")("me", "ACH_A");
    // Resetting an id that has no row must neither add one nor disturb the others.
    Entry<void(const char*, const char*)>("UserManager_resetAchievement")("me", "ACH_UNKNOWN");
    EXPECT_EQ(Read(Achievements()), "# achievement\tsteps\ttotal\tunlocked\nACH_B\t1\t3\t0\n");
    // One step is accepted although two were reached before, because the reset also dropped the
    // old highest value. The row returns ahead of ACH_B, so rows do not follow the order of the
    // updates.
    Update("ACH_A", 1, 2);
    EXPECT_EQ(Read(Achievements()),
              "# achievement\tsteps\ttotal\tunlocked\nACH_A\t1\t2\t0\nACH_B\t1\t3\t0\n");
}

// A damaged or cut file keeps what it could read, is kept aside as it was, and the game goes on.
TEST_F(DesktopLibraryTest, aDamagedOrCutAchievementFileIsKeptAsideAndItsGoodLinesUsed) {
    for (const char* broken : {"ACH_A\t3\t5\t0\nthis is noise\n", "ACH_A\t3\t5\t0\nACH_B\t1"}) {
        // Each pass needs the library to read the file anew, as the damage message is expected
        // from the Update below. The shutdown and the new folders therefore come before the file
        // is planted. The second text breaks off inside a row, after the steps of ACH_B.
        Entry<void()>("Platform_shutdownFramework")();
        folders(engine::Paths::PersistentDataPath().c_str(), engine::Paths::DataPath().c_str());
        Write(Achievements(), broken);
        testing::internal::CaptureStderr();
        Update("ACH_C", 1, 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
        // On the second pass a .damaged file from the first already exists, and the newer one must
        // replace it.
        EXPECT_EQ(Read(Achievements() + ".damaged"), broken);
        const std::string now = Read(Achievements());
        EXPECT_NE(now.find("ACH_A\t3\t5\t0\n"), std::string::npos) << now;
        EXPECT_NE(now.find("ACH_C\t1\t1\t1\n"), std::string::npos) << now;
    }
}

TEST_F(DesktopLibraryTest, anUnwritableAchievementFileIsSaidAndTheProgressKeptForLater) {
    // A folder where the file belongs stops every writer, whatever its rights.
    fs::create_directories(Achievements());
    testing::internal::CaptureStderr();
    Update("ACH_A", 2, 4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Could not write the achievement file"), std::string::npos) << said;
    // The remove succeeds only on an empty folder, so the failed write must have left nothing
    // inside. The update of ACH_B then has to write ACH_A as well, which shows its progress was
    // held in memory.
    fs::remove(Achievements());
    Update("ACH_B", 1, 4);
    EXPECT_NE(Read(Achievements()).find("ACH_A\t2\t4\t0"), std::string::npos);
}

TEST_F(DesktopLibraryTest, packageManifestsDecideStateAndPathAndMayNotLeaveThePackage) {
    // Packages live in a DLC folder beside the data folder, one subfolder per id, each described
    // by its package.manifest.
    const fs::path dlc = fs::path(engine::Paths::DataPath()).parent_path() / "DLC";
    Write(dlc / "Good/package.manifest", "id=Good\nstate=installed\ndata=content\n");
    fs::create_directories(dlc / "Good/content");
    fs::create_directories(dlc / "NoManifest");
    Write(dlc / "Damaged/package.manifest", "id=Damaged\nwhat is this\n");
    // From DLC/Escapes, three steps up end above the folder that holds DLC. Such a package counts
    // as UNKNOWN even though its manifest says installed, and it yields no path.
    Write(dlc / "Escapes/package.manifest", "id=Escapes\nstate=installed\ndata=../../..\n");
    Write(dlc / "Absolute/package.manifest", "id=Absolute\nstate=installed\ndata=/etc\n");
    const Vexa::StoreManager& store = Vexa::StoreManager::Instance();
    using State = Vexa::DlcInstallState;
    EXPECT_EQ(store.GetDlcInstallState("Good"), State::INSTALLED);
    // The expected path is made canonical because the library answers with a resolved one; a
    // temporary folder reached through a symbolic link would otherwise compare unequal.
    EXPECT_EQ(store.GetDlcDataPath("Good"), fs::weakly_canonical(dlc / "Good/content").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.GetDlcInstallState("NoManifest"), State::NOT_INSTALLED);
    EXPECT_EQ(store.GetDlcInstallState("Damaged"), State::UNKNOWN);
    EXPECT_EQ(store.GetDlcInstallState("Escapes"), State::UNKNOWN);
    EXPECT_EQ(store.GetDlcDataPath("Escapes"), std::nullopt);
    EXPECT_EQ(store.GetDlcDataPath("Absolute"), std::nullopt);
    // Followed as a path, this would reach the installed package Good. An id must be a plain
    // folder name, so it counts as not installed.
    EXPECT_EQ(store.GetDlcInstallState("../DLC/Good"), State::NOT_INSTALLED);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("has no manifest"), std::string::npos);
    EXPECT_NE(said.find("is damaged at line 2"), std::string::npos);
    EXPECT_NE(said.find("outside the package"), std::string::npos);
}

// The data packs are checked by the library's own thread against the versions the game asks for;
// the answer says what was wrong with the first unusable pack.
TEST_F(DesktopLibraryTest, dataPacksOfTheWrongVersionSizeOrDigestAreReported) {
    struct Case {
        const char* list;
        std::vector<std::string> answer;
    };
    // The pack written below holds hello, 5 bytes, so each failing row differs from a good one in
    // a single point. The answer is 1 alone, or 0 followed by the reason. No list at all is
    // accepted, a row may omit its digest, and patch.pack is never created yet does not spoil the
    // answer.
    const Case cases[] = {
        {nullptr, {"1"}},
        {"# kind version file size digest\nmain 557 main.pack 5\npatch 3 patch.pack 1\n", {"1"}},
        {"main 557 main.pack 5 a430d84680aabd0b\n", {"1"}},
        {"main 556 main.pack 5\n",
         {"0", "main data pack main.pack: version 556 where 557 is needed"}},
        {"main 557 main.pack 9\n", {"0", "main data pack main.pack: size 5 where 9 is listed"}},
        {"main 557 main.pack 5 0123456789abcdef\n",
         {"0", "main data pack main.pack: digest differs from the list"}},
        {"main 557 gone.pack 5\n", {"0", "main data pack gone.pack: missing"}},
        {"main five main.pack 5\n", {"0", "damaged list of data packs"}},
    };
    Write(fs::path(engine::Paths::DataPath()) / "main.pack", "hello");
    Entry<void()>("Platform_initFramework")();
    ASSERT_TRUE(Vexa::NativeMessageHandler::Initialize());
    RecordingReceiver receiver;
    const int id = Vexa::NativeMessageHandler::RegisterMessageReceiver(&receiver);
    // The receiver's id tells the library where to send its answers, so registration comes first;
    // 557 is the main version that the rows are measured against.
    Entry<void(int32_t, int32_t, int32_t, int32_t)>("ExpansionFileManager_init")(id, 1, 557, -1);
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        const fs::path list = fs::path(engine::Paths::DataPath()) / "expansion.manifest";
        if (c.list)
            Write(list, c.list);
        else
            fs::remove(list);
        // Emptied before the check starts, or the wait below would end at once on the previous
        // case's answer.
        receiver.messages.clear();
        Entry<void()>("ExpansionFileManager_checkExpansionFiles")();
        // The answer comes from the library's thread and reaches the receiver only through
        // ProcessMessages, so this loop must keep calling it. It gives up after 2000 tries, at
        // least two seconds.
        for (int tries = 0; receiver.messages.empty() && tries < 2000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Vexa::NativeMessageHandler::ProcessMessages();
        }
        ASSERT_EQ(receiver.messages.size(), 1u) << (c.list ? c.list : "no list");
        EXPECT_EQ(receiver.messages[0].method, 0);
        ASSERT_TRUE(receiver.messages[0].arguments);
        const std::vector<std::optional<std::string>> expected(c.answer.begin(), c.answer.end());
        EXPECT_EQ(*receiver.messages[0].arguments, expected) << (c.list ? c.list : "no list");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is unusable: version 556 where 557 is needed"), std::string::npos) << said;
    // The framework stops before the receiver is unregistered and leaves scope, so its thread can
    // no longer send to an object that is gone.
    Entry<void()>("Platform_shutdownFramework")();
    Vexa::NativeMessageHandler::UnregisterMessageReceiver(id);
}

// Regression: a game that ended without stopping the framework was killed at exit by its
// still running thread.
TEST_F(DesktopLibraryTest, anExitWithTheFrameworkRunningEndsWell) {
    // EXPECT_EXIT runs its block in a child process. The entry is looked up here but called only
    // in there, so the framework's thread belongs to the child and this process has nothing to
    // shut down. Death by a signal would not match exit code 0, and the empty pattern accepts
    // whatever is printed.
    auto* start = Entry<void()>("Platform_initFramework");
    EXPECT_EXIT(
        {
            start();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
