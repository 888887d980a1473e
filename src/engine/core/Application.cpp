#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#ifndef GAME_VERSION
#define GAME_VERSION "0.0.0"
#endif

namespace engine {

Event<> Application::quitting;
Event<bool> Application::focusChanged;
Event<bool> Application::pauseChanged;

// Calls a protected lifecycle hook from outside the class hierarchy.
struct LifecycleAccess : Behaviour {
    static void Quit(Behaviour& b) { (b.*&LifecycleAccess::OnApplicationQuit)(); }
    static void Focus(Behaviour& b, bool f) { (b.*&LifecycleAccess::OnApplicationFocus)(f); }
    static void Pause(Behaviour& b, bool p) { (b.*&LifecycleAccess::OnApplicationPause)(p); }
};

SystemLanguage Application::ParseSystemLanguage(std::string_view locale) {
    auto starts = [&](std::string_view p) { return locale.substr(0, p.size()) == p; };
    if (starts("en") || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    if (starts("de")) return SystemLanguage::German;
    if (starts("fr")) return SystemLanguage::French;
    if (starts("es")) return SystemLanguage::Spanish;
    if (starts("ru")) return SystemLanguage::Russian;
    if (starts("ja")) return SystemLanguage::Japanese;
    if (starts("zh_TW") || starts("zh_HK") || starts("zh-Hant"))
        return SystemLanguage::ChineseTraditional;
    if (starts("zh")) return SystemLanguage::ChineseSimplified;
    if (starts("it")) return SystemLanguage::Italian;
    if (starts("pl")) return SystemLanguage::Polish;
    if (starts("pt")) return SystemLanguage::Portuguese;
    if (starts("nl")) return SystemLanguage::Dutch;
    if (starts("ko")) return SystemLanguage::Korean;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    if (languageOverride_ != SystemLanguage::Unknown) return languageOverride_;
    return ParseSystemLanguage(Platform::Current().SystemLanguage());
}

std::string Application::Version() { return GAME_VERSION; }

void Application::Quit() { quitRequested_ = true; }

void Application::FailAndQuit(std::string_view message) {
    exitCode_ = 1;
    Platform::Current().ShowFatalError(message);
    Quit();
}

void Application::OpenURL(std::string_view url) { Platform::Current().OpenURL(url); }

void Application::NotifyFocus(bool hasFocus) {
    World::ForEachBehaviour([&](Behaviour& b) {
        if (b.IsActiveAndEnabled()) LifecycleAccess::Focus(b, hasFocus);
    });
    focusChanged.Raise(hasFocus);
}

void Application::NotifyPause(bool paused) {
    World::ForEachBehaviour([&](Behaviour& b) {
        if (b.IsActiveAndEnabled()) LifecycleAccess::Pause(b, paused);
    });
    pauseChanged.Raise(paused);
}

void Application::NotifyQuitting() {
    if (quitting_) return;
    quitting_ = true;
    quitting.Raise();
    World::ForEachBehaviour([](Behaviour& b) {
        if (b.IsActiveAndEnabled()) LifecycleAccess::Quit(b);
    });
}

namespace {

// Frames shown unchanged in a row before the loop stops drawing at the display's rate.
constexpr int kStillFrames = 2;
// The longest an unchanged screen sleeps: a behaviour that moves something in its Update on
// its own clock, with no timed wait, still gets its frame this often.
constexpr double kIdleWakeUp = 0.1;

// How long nothing is due: the next timed wait on the game clock or the real one.
double QuietFor() {
    double quiet = kIdleWakeUp;
    if (std::optional<double> due = World::NextDueGameTime(); due && Time::timeScale() > 0)
        quiet = std::min(quiet, (*due - Time::timeAsDouble()) / Time::timeScale());
    if (std::optional<double> due = World::NextDueRealtime())
        quiet = std::min(quiet, *due - Time::realtimeAsDouble());
    return std::max(0.0, quiet);
}

}  // namespace

void Application::RunLoop() {
    Platform& platform = Platform::Current();
    int unchanged = 0;
    while (!quitRequested_) {
        double start = platform.Now();
        World::Frame(start);
        unchanged = platform.LastFrameUnchanged() ? unchanged + 1 : 0;
        // A screen nobody touches and nothing animates is not drawn again and again: the
        // loop sleeps until input comes or a wait falls due.
        if (unchanged >= kStillFrames && !quitRequested_ && !World::WorkDueNextFrame()) {
            platform.WaitForInput(QuietFor());
            continue;
        }
        if (targetFrameRate_ > 0) {
            double next = start + 1.0 / targetFrameRate_;
            double wait = next - platform.Now();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    NotifyQuitting();
}

void Application::ResetForTests() {
    targetFrameRate_ = -1;
    vSyncCount_ = 1;
    sleepTimeout_ = 0;
    quitting_ = false;
    quitRequested_ = false;
    exitCode_ = 0;
    languageOverride_ = SystemLanguage::Unknown;
    quitting.Clear();
    focusChanged.Clear();
    pauseChanged.Clear();
}

}  // namespace engine
