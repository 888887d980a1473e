#include <cstring>
#include <string>
#include <string_view>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/audio/SdlMixerBackend.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "scenes/GameScenes.h"

namespace {

constexpr std::string_view kFirstScene = "Boot";
constexpr std::string_view kNoScene = "Game\tNo content scene is registered yet; nothing to run.";
// Frames run before a screenshot is taken: enough for the start scenes to hand over to the
// main menu and for its first layout.
constexpr int kScreenshotFrames = 90;

// Each run ends by destroying every object while the platform and the statics their
// destructors touch still exist; left to exit, they would go in an undefined order.
int RunHeadless() {
    engine::headless::HeadlessPlatform platform;
    engine::Platform::Install(&platform);
    if (!engine::SceneManager::IsRegistered(kFirstScene)) {
        engine::Log::Info(kNoScene);
        engine::World::Reset();
        engine::Platform::Install(nullptr);
        return 0;
    }
    engine::SceneManager::LoadScene(kFirstScene);
    while (!engine::Application::QuitRequested()) {
        platform.Advance(1.0 / 30.0);
        engine::World::Frame(platform.Now());
    }
    engine::Application::NotifyQuitting();
    engine::World::Reset();
    engine::Platform::Install(nullptr);
    return 0;
}

int RunWindow() {
    auto platform = engine::sdl::SdlPlatform::Create({});
    if (!platform) return 1;
    engine::Platform::Install(platform.get());
    // Without a sound device the game still runs; the mixer logs why it stays silent.
    engine::sdl::SdlMixerBackend mixer;
    mixer.Open();
    if (engine::SceneManager::IsRegistered(kFirstScene))
        engine::SceneManager::LoadScene(kFirstScene);
    else
        engine::Log::Info(kNoScene);
    engine::Application::RunLoop();
    mixer.Close();
    engine::World::Reset();
    engine::Platform::Install(nullptr);
    return 0;
}

int RunScreenshot(const std::string& file) {
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 1920;
    options.height = 1080;
    auto platform = engine::sdl::SdlPlatform::Create(options);
    if (!platform) return 1;
    engine::Platform::Install(platform.get());
    if (engine::SceneManager::IsRegistered(kFirstScene))
        engine::SceneManager::LoadScene(kFirstScene);
    else
        engine::Log::Info(kNoScene);
    for (int i = 0; i < kScreenshotFrames; ++i) engine::World::Frame(i / 30.0);
    platform->DrawFrame();
    bool ok = platform->SavePng(file);
    engine::Application::NotifyQuitting();
    engine::World::Reset();
    engine::Platform::Install(nullptr);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            screenshot = argv[++i];
    }
    // Videos decode the same way in every mode, so the video flow runs headless too.
    engine::sdl::FfmpegVideoCodec::InstallDefault();
    RegisterGameScenes();
    if (!screenshot.empty()) return RunScreenshot(screenshot);
    return headless ? RunHeadless() : RunWindow();
}
