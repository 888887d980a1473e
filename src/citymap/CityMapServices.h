#pragma once

#include <functional>

namespace engine {
class Canvas;
}

// What the chapter scene asks of the subsystems above the city map: the screen manager, the
// tutorials, the sounds, the save point the scene was entered by and the run's own canvas.
// The scene builder connects them; an unconnected one answers as if that subsystem were
// absent (no screen, no tutorial, no sound, a normal entry, no canvas).
struct CityMapServices {
    static inline std::function<bool()> MenuVisible;
    static inline std::function<bool()> TutorialShowing;
    static inline std::function<bool()> TutorialMenuVisible;
    static inline std::function<bool()> DarkeningPanelActive;
    // True when the scene was entered by loading the save made after the week's opening.
    static inline std::function<bool()> EnteredAfterWeekOpening;
    static inline std::function<void()> PlayNewRound;
    static inline std::function<void()> CheckForRadioReportAndPlay;
    static inline std::function<void(bool towardsMap)> SwapFromHQToMap;
    static inline std::function<void()> CheckDisruptionData;
    static inline std::function<engine::Canvas*()> RunCanvas;
    // The weeks-left counter follows every refresh of the markers.
    static inline std::function<void()> UpdateRemainingTime;

    static bool Ask(const std::function<bool()>& query) { return query && query(); }
    static void Reset() {
        MenuVisible = TutorialShowing = TutorialMenuVisible = DarkeningPanelActive =
            EnteredAfterWeekOpening = nullptr;
        PlayNewRound = CheckForRadioReportAndPlay = CheckDisruptionData = nullptr;
        SwapFromHQToMap = nullptr;
        RunCanvas = nullptr;
        UpdateRemainingTime = nullptr;
    }
};
