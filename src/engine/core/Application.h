#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    German,
    French,
    Spanish,
    Russian,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Italian,
    Polish,
    Portuguese,
    Dutch,
    Korean,
};

// Application-wide settings and notifications.
class Application {
public:
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static constexpr int kNeverSleep = -1;
    static int SleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    static SystemLanguage systemLanguage();
    // Tests pin the device language; Unknown goes back to asking the platform.
    static void SetSystemLanguageOverride(SystemLanguage language) { languageOverride_ = language; }
    static SystemLanguage ParseSystemLanguage(std::string_view locale);

    static std::string Version();
    static bool IsPlaying() { return true; }
    static bool IsQuitting() { return quitting_; }
    static bool QuitRequested() { return quitRequested_; }
    // Ends the main loop after the current frame; OnApplicationQuit and `quitting` run first.
    static void Quit();
    // For failures the game cannot recover from: the player is told, then the game ends
    // instead of waiting for something that will never come.
    static void FailAndQuit(std::string_view message);
    // What the process reports when it ends: 0, or 1 once a failure ended the game.
    static int ExitCode() { return exitCode_; }
    static void OpenURL(std::string_view url);

    // The backend reports focus and pause changes here; behaviours and listeners hear them.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    // Runs the quit notifications once; the backend calls it when the loop ends.
    static void NotifyQuitting();

    static Event<> quitting;
    static Event<bool> focusChanged;
    static Event<bool> pauseChanged;

    // Runs frames on the current platform's clock until Quit, pacing to the target frame rate.
    static void RunLoop();

    static void ResetForTests();

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    static inline int sleepTimeout_ = 0;
    static inline bool quitting_ = false;
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline SystemLanguage languageOverride_ = SystemLanguage::Unknown;
};

}  // namespace engine
