#include "engine/backend/headless/TestDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine::headless {

TestDriver::TestDriver() {
    World::Reset();
    Application::ResetForTests();
    Random::ClearScript();
    Input::Reset();
    Cursor::Reset();
    Screen::Reset();
    Platform::Install(&platform_);
}

TestDriver::~TestDriver() {
    World::Reset();
    Application::ResetForTests();
    Random::ClearScript();
    Input::Reset();
    Cursor::Reset();
    Screen::Reset();
    Platform::Install(nullptr);
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform_.Advance(Time::frameCount() == 0 ? 0 : frameStep_);
        World::Frame(platform_.Now());
    }
}

void TestDriver::AdvanceSeconds(double seconds) {
    double end = platform_.Now() + seconds - 1e-9;
    if (Time::frameCount() == 0) Step();
    while (platform_.Now() < end) Step();
}

bool TestDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool TestDriver::FastForward() {
    if (Time::frameCount() == 0) Step();
    std::optional<double> realDelta;
    if (auto game = World::NextDueGameTime(); game && Time::timeScale() > 0)
        realDelta = std::max(0.0, (*game - Time::timeAsDouble()) / Time::timeScale());
    if (auto real = World::NextDueRealtime()) {
        double d = std::max(0.0, *real - Time::realtimeAsDouble());
        if (!realDelta || d < *realDelta) realDelta = d;
    }
    if (!realDelta) return false;
    // A frame always moves the clock forward, so a wait due now still needs its own frame.
    platform_.Advance(std::max(*realDelta + 1e-7, 1e-6));
    World::Frame(platform_.Now());
    return true;
}

GameObject* TestDriver::Find(std::string_view path) const {
    std::string_view p = path.front() == '/' ? path.substr(1) : path;
    size_t slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    auto search = [&](SceneData& scene) -> GameObject* {
        for (auto& root : scene.roots) {
            if (root->Name() != rootName) continue;
            if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
        }
        return nullptr;
    };
    for (auto& scene : World::Scenes())
        if (GameObject* o = search(*scene)) return o;
    return search(World::Holder());
}

}  // namespace engine::headless
