#include <cstring>
#include <string_view>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "scenes/GameScenes.h"

namespace {

constexpr std::string_view kFirstScene = "Boot";

int RunHeadless() {
    engine::headless::HeadlessPlatform platform;
    engine::Platform::Install(&platform);
    if (!engine::SceneManager::IsRegistered(kFirstScene)) {
        engine::Log::Info("Game\tNo content scene is registered yet; nothing to run.");
        engine::Platform::Install(nullptr);
        return 0;
    }
    engine::SceneManager::LoadScene(kFirstScene);
    while (!engine::Application::QuitRequested()) {
        platform.Advance(1.0 / 30.0);
        engine::World::Frame(platform.Now());
    }
    engine::Application::NotifyQuitting();
    engine::Platform::Install(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    }
    if (!headless) {
        engine::Log::Info("Game\tOnly --headless is available in this build; running headless.");
    }
    RegisterGameScenes();
    return RunHeadless();
}
