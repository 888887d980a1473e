#pragma once

// The options screen. What exists so far is the start-up half: applying the stored settings
// that take effect before any menu is shown.
class VOVER_OptionsMenue {
public:
    // Preferred resolution, tooltip delay and picture switch, each only when it is stored.
    static void CheckPlayerPreferences();
    // Applies the size only when the screen offers exactly it; full screen unless stored off.
    static bool SetResolution(int width, int height);
};
