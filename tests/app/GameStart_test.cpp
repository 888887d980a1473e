#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/AssetBundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/io/TextAsset.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string output;
    // CPU time of the game and its helpers, user and system together.
    double cpuSeconds = 0;
};

double ChildrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class GameStartTest : public ::testing::Test {
protected:
    // The game with its settings and saves in the test's own folder. `prefix` sets the
    // environment or wraps the command; every run is bounded so a hang fails instead of
    // stalling the suite.
    Outcome Game(const std::string& arguments, const std::string& prefix = "") const {
        const std::string command = "GAME_PERSISTENT_DATA_PATH='" + paths.Root() + "/persistent' " +
                                    prefix + " timeout -s INT 120 '" GAME_EXECUTABLE "' " +
                                    arguments + " 2>&1";
        Outcome run;
        const double before = ChildrenCpu();
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.cpuSeconds = ChildrenCpu() - before;
        return run;
    }

    // The built data with the data-table bundle replaced by `bundle` (none when empty).
    std::string DataWithTables(const std::string& bundle) const {
        const fs::path root = paths.Root() + "/broken-data";
        fs::create_directories(root / "StreamingAssets");
        fs::create_directory_symlink(fs::path(GAME_BUILT_DATA) / "Resources", root / "Resources");
        fs::create_directory_symlink(fs::path(GAME_BUILT_DATA) / "StreamingAssets/localisation",
                                     root / "StreamingAssets/localisation");
        if (!bundle.empty()) std::ofstream(root / "StreamingAssets/ab_datatables") << bundle;
        return "GAME_DATA_PATH='" + root.string() + "'";
    }

    engine::TemporaryPaths paths;
};

TEST_F(GameStartTest, aGoodStartRunsTheAskedFramesAndEndsWell) {
    const Outcome run = Game("--headless --frames 60");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string picture = paths.Root() + "/menu.png";
    const Outcome shot = Game("--screenshot '" + picture + "'");
    EXPECT_EQ(shot.exitCode, 0) << shot.output;
    EXPECT_TRUE(fs::exists(picture));
}

// Regression: without its data the game went on into a chapter with nothing in it, and the
// window closed with exit code 0.
TEST_F(GameStartTest, aMissingOrDamagedDataBundleEndsTheStartWithAMessageAndAFailure) {
    for (const char* bundle : {"", "this is not a zip archive"}) {
        const std::string data = DataWithTables(bundle);
        const std::string picture = paths.Root() + "/none.png";
        for (const std::string& mode :
             {std::string("--headless"), "--screenshot '" + picture + "'"}) {
            const Outcome run = Game(mode, data);
            EXPECT_EQ(run.exitCode, 1) << mode << "\n" << run.output;
            EXPECT_NE(run.output.find("The game's data could not be loaded, so it cannot start."),
                      std::string::npos)
                << mode << "\n"
                << run.output;
        }
        EXPECT_FALSE(fs::exists(picture)) << "a failed start still wrote a picture";
        fs::remove_all(paths.Root() + "/broken-data");
    }
}

// The built data tables with one of them replaced by `text`, or left out when it is empty.
std::string BuiltTablesWith(const std::string& assetName, const std::string& text) {
    auto built = engine::AssetBundle::LoadFromFile(std::string(GAME_BUILT_DATA) +
                                                   "/StreamingAssets/ab_datatables");
    engine::BundleWriter writer;
    if (!built) return {};
    for (const auto& asset : built->LoadAllTextAssets())
        if (asset->Name() != assetName) writer.Add(asset->Name() + ".txt", asset->Text());
    if (!text.empty()) writer.Add(assetName + ".txt", text);
    return writer.Finish().value_or(std::string());
}

// Regression: a bundle without a table every run needs, or with one emptied or without its key
// column, started chapters with no actions, items or weeks.
TEST_F(GameStartTest, aBundleWithoutATableEveryRunNeedsRefusesToStartAndNamesIt) {
    struct Case {
        const char* table;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"itemdata", "", "itemdata.csv is missing"},
        {"actiondata_ch1", "ActionName,ActionType\n", "actiondata_ch1.csv holds no rows"},
        {"datedata_ch2", "Week\tDate\n1\t6-3-1933\n", "datedata_ch2.tsv has no column ID"},
    };
    for (const Case& c : cases) {
        const std::string bundle = BuiltTablesWith(c.table, c.text);
        ASSERT_FALSE(bundle.empty()) << c.table;
        const Outcome run = Game("--headless", DataWithTables(bundle));
        EXPECT_EQ(run.exitCode, 1) << c.table << "\n" << run.output;
        EXPECT_NE(run.output.find("The game's data could not be loaded, so it cannot start."),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.reason << "\n" << run.output;
        fs::remove_all(paths.Root() + "/broken-data");
    }
}

// Regression: with no display the game started on SDL's invisible fallback driver and ran
// unseen.
TEST_F(GameStartTest, withoutADisplayTheWindowRefusesToStartAndSaysWhatToDo) {
    const Outcome run = Game("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Window: no display to show the game on"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(GameStartTest, anUnknownOptionIsRefusedWithTheUsage) {
    const Outcome run = Game("--frames many --headless");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("usage: game"), std::string::npos) << run.output;
}

// Asked for, the usage is all the game prints, and it does not start, whatever other options
// stand beside it.
TEST_F(GameStartTest, helpPrintsTheUsageAndEndsWell) {
    for (const char* arguments : {"--help", "-h", "--headless --help"}) {
        const Outcome run = Game(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
        EXPECT_EQ(run.output.rfind("usage: game", 0), 0u) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
    }
}

// The terminal is the player's: the chatter of the start (past the intro, some 1,000 frames)
// goes to the log file beside the saves, and only --verbose puts it on the terminal too.
TEST_F(GameStartTest, theTerminalGetsWarningsAndErrorsWhileTheLogFileGetsEveryLine) {
    const Outcome quiet = Game("--headless --frames 1500");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    std::ifstream file(paths.Root() + "/persistent/game.log");
    ASSERT_TRUE(file) << "no game.log in the persistent folder";
    std::string chatter;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '[' && line[0] != '\t') {
            chatter = line;
            break;
        }
    ASSERT_FALSE(chatter.empty()) << "the start logs no information at all";
    EXPECT_EQ(quiet.output.find(chatter), std::string::npos) << quiet.output;

    const Outcome verbose = Game("--headless --frames 1500 --verbose");
    EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_NE(verbose.output.find(chatter), std::string::npos) << chatter;
}

// Every start opens the platform library once the persistent scene comes up behind the intro
// (some 1,000 frames). Without it the game runs all the same, without platform services, and
// says so once on the player's terminal.
TEST_F(GameStartTest, aHeadlessStartRunsWithThePlatformLibraryAndWithoutIt) {
    const std::string missing = "without platform services";
    const Outcome with = Game("--headless --frames 1500 --verbose");
    EXPECT_EQ(with.exitCode, 0) << with.output;
    EXPECT_NE(with.output.find("Platform services started."), std::string::npos) << with.output;
    EXPECT_EQ(with.output.find(missing), std::string::npos) << with.output;

    const Outcome without =
        Game("--headless --frames 1500", "GAME_PLATFORM_LIBRARY=/nonexistent/libvexa_none.so");
    EXPECT_EQ(without.exitCode, 0) << without.output;
    const std::size_t first = without.output.find(missing);
    EXPECT_NE(first, std::string::npos) << without.output;
    EXPECT_EQ(without.output.find(missing, first + 1), std::string::npos) << without.output;
}

// Pacing is judged by the CPU time a few seconds of an idle game cost, never by how long
// anything took: a loop that spins burns the whole span on at least one core. Starting and
// stopping cost the same with or without the idle span (much more under the sanitizers), so a
// run that reaches the main menu as fast as it can is taken off first.
TEST_F(GameStartTest, anIdleRunSleepsBetweenFramesInsteadOfSpinning) {
    constexpr double kSpan = 4;
    const std::string stopAfter = "timeout -s INT " + std::to_string(kSpan);
    const Outcome headlessStart = Game("--headless --frames 90");
    const Outcome headless = Game("--headless", stopAfter);
    EXPECT_LT(headless.cpuSeconds - headlessStart.cpuSeconds, kSpan * 0.25) << headless.output;
    // The offscreen driver has no vsync at all, so only the frame cap holds the window back.
    const std::string offscreen = "env SDL_VIDEODRIVER=offscreen";
    const Outcome windowStart = Game("--frames 90", offscreen);
    const Outcome window = Game("", stopAfter + " " + offscreen);
    // Capped it costs about one core on a software renderer; uncapped it took three or more.
    EXPECT_LT(window.cpuSeconds - windowStart.cpuSeconds, kSpan * 1.8) << window.output;
}

}  // namespace
