#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "base/DebugMode.h"
#include "devtools/ConsoleScript.h"
#include "devtools/ConsoleView.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/audio/SdlMixerBackend.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogOutput.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "scenes/GameScenes.h"

namespace {

constexpr std::string_view kFirstScene = "Boot";
constexpr std::string_view kNoScene = "Game\tNo content scene is registered yet; nothing to run.";
constexpr double kHeadlessStep = 1.0 / 30.0;
// Frames run before a screenshot is taken: enough for the start scenes to hand over to the
// main menu and for its first layout.
constexpr int kScreenshotFrames = 90;
constexpr const char* kUsage =
    "usage: game [--headless] [--frames N] [--screenshot FILE] [--console-script FILE]\n"
    "            [--developer] [--verbose] [--help]\n"
    "  (none)             the game in a window\n"
    "  --headless         no window and no sound, frames paced to real time\n"
    "  --frames N         stop after N frames; headless, they run as fast as they can\n"
    "  --screenshot FILE  draw offscreen, save the screen after the start (or N frames) as PNG\n"
    "  --console-script FILE  type the file's lines into the developer console, one at a time\n"
    "                     as the scenes settle (- reads standard input)\n"
    "  --developer        the pause menu offers the developer tools and cheats\n"
    "  --verbose          every log line on the terminal, not only warnings and errors\n"
    "  --help             print this and exit\n"
    "Every log line is also written to game.log in the folder of the settings and saves.\n";

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    bool verbose = false;
    std::string consoleScript;
};

constexpr const char* kLogFileName = "game.log";

// The terminal is the player's: warnings and errors only, unless asked. The whole story of
// the run goes to a file beside the saves, where a bug report can pick it up.
void StartLog(bool verbose) {
    engine::LogOutput::SetEchoLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    const std::filesystem::path folder = engine::Paths::PersistentDataPath();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = (folder / kLogFileName).string();
    if (!engine::LogOutput::OpenFile(file))
        engine::Log::Warning("Log\tThe log file " + file +
                             " cannot be written; the log goes to the terminal only.");
}

volatile std::sig_atomic_t stopAsked = 0;
void AskToStop(int) { stopAsked = 1; }

// An interrupt ends the run by the game's own quit path, so it saves and closes as on Quit.
void QuitWhenAsked() {
    if (stopAsked) engine::Application::Quit();
}

bool StartFirstScene() {
    if (!engine::SceneManager::IsRegistered(kFirstScene)) {
        engine::Log::Info(kNoScene);
        return false;
    }
    engine::SceneManager::LoadScene(kFirstScene);
    return true;
}

// Each run ends by destroying every object while the platform and the statics their
// destructors touch still exist; left to exit, they would go in an undefined order.
void EndRun() {
    engine::Application::NotifyQuitting();
    engine::World::Reset();
    engine::Platform::Install(nullptr);
}

// Frames on the simulated clock. With a frame count they run as fast as they can and stop by
// themselves; otherwise each waits for its share of real time, so an idle run costs little.
int RunHeadless(int frames) {
    engine::headless::HeadlessPlatform platform;
    engine::Platform::Install(&platform);
    if (StartFirstScene()) {
        const auto start = std::chrono::steady_clock::now();
        for (long frame = 0;
             !engine::Application::QuitRequested() && (frames < 0 || frame < frames); ++frame) {
            platform.Advance(kHeadlessStep);
            engine::World::Frame(platform.Now());
            QuitWhenAsked();
            if (frames < 0)
                std::this_thread::sleep_until(
                    start + std::chrono::duration<double>(kHeadlessStep * (frame + 1)));
        }
    }
    EndRun();
    return engine::Application::ExitCode();
}

int RunWindow() {
    auto platform = engine::sdl::SdlPlatform::Create({});
    if (!platform) return 1;
    engine::Platform::Install(platform.get());
    // Presenting waits for the display only where vsync really works; the cap keeps a machine
    // without it from drawing as fast as it can, and costs nothing where vsync already waits.
    if (engine::Application::TargetFrameRate() <= 0)
        engine::Application::SetTargetFrameRate(platform->FrameCap());
    // Without a sound device the game still runs; the mixer logs why it stays silent.
    engine::sdl::SdlMixerBackend mixer;
    mixer.Open();
    StartFirstScene();
    engine::Application::RunLoop();
    mixer.Close();
    engine::World::Reset();
    engine::Platform::Install(nullptr);
    return engine::Application::ExitCode();
}

int RunScreenshot(const std::string& file, int frames) {
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 1920;
    options.height = 1080;
    auto platform = engine::sdl::SdlPlatform::Create(options);
    if (!platform) return 1;
    engine::Platform::Install(platform.get());
    StartFirstScene();
    const int count = frames >= 0 ? frames : kScreenshotFrames;
    for (int i = 0; i < count && !engine::Application::QuitRequested(); ++i) {
        engine::World::Frame(i * kHeadlessStep);
        QuitWhenAsked();
    }
    // A start that failed shows nothing worth a picture; the failure is the result.
    bool ok = engine::Application::ExitCode() == 0;
    if (ok) {
        platform->DrawFrame();
        ok = platform->SavePng(file);
    } else {
        engine::Log::Error("Screenshot\tThe game did not start; no picture was written to " + file);
    }
    EndRun();
    return ok ? 0 : 1;
}

bool ParseFrames(const char* text, int& frames) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000000) return false;
    frames = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        // Asked for, the usage is an answer rather than a complaint: standard output, success.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--developer") == 0) {
            LaunchDebugMode().cheats = true;
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(argv[i], "--console-script") == 0 && i + 1 < argc) {
            options.consoleScript = argv[++i];
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc &&
                   ParseFrames(argv[i + 1], options.frames)) {
            ++i;
        } else {
            std::fprintf(stderr, "game: unknown or incomplete option \"%s\"\n%s", argv[i], kUsage);
            return 2;
        }
    }
    // The window hears an interrupt from SDL as a close request; the other runs hear it here.
    if (options.headless || !options.screenshot.empty()) {
        std::signal(SIGINT, AskToStop);
        std::signal(SIGTERM, AskToStop);
    }
    StartLog(options.verbose);
    if (!options.consoleScript.empty() &&
        !ConsoleScript::ReadLines(options.consoleScript, ConsoleView::startupScript)) {
        std::fprintf(stderr, "game: the console script \"%s\" cannot be read\n",
                     options.consoleScript.c_str());
        return 2;
    }
    // Videos decode the same way in every mode, so the video flow runs headless too.
    engine::sdl::FfmpegVideoCodec::InstallDefault();
    RegisterGameScenes();
    if (!options.screenshot.empty()) return RunScreenshot(options.screenshot, options.frames);
    if (options.headless) return RunHeadless(options.frames);
    if (options.frames >= 0) {
        std::fprintf(stderr, "game: --frames needs --headless or --screenshot\n%s", kUsage);
        return 2;
    }
    return RunWindow();
}
