#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

// The game's achievements as the platform's user service holds them, for the phone's glue and
// the desktop platform manager alike: an unlock goes to the signed-in default user once, and
// one made before the service has listed the user's achievements waits for that list.
class PlatformAchievements {
public:
    // The scene that shows the list where the platform draws no screen of its own.
    static constexpr std::string_view kScreenScene = "AchievementScreen";

    // An achievement the service had not unlocked was unlocked now: the key, once.
    static inline engine::StaticEvent<const std::string&> Earned;

    static void Unlock(const std::string& key);
    // Developer use: the service forgets the achievement, and so do its siblings that share
    // one platform id.
    static void Lock(const std::string& key);
    static bool IsUnlocked(const std::string& key);
    // The service has listed the user's achievements: the unlocks made before it go out now.
    static void ListReceived();
    static void ShowScreen();
    // Keys waiting for the list; for the start of a test.
    static void Reset();
    static const std::set<std::string>& Pending() { return pending_; }
    static bool Listed() { return !listedFor_.empty(); }

private:
    static inline std::set<std::string> pending_;
    static inline std::set<std::string> withoutId_;
    static inline std::string listedFor_;
};
