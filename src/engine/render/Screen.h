#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    constexpr bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// The display the game draws to, in pixels. Headless it is a fixed 1920x1080 unless a test
// sets another size; the window backend reports the real one and applies requested changes.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // The part of the screen not covered by notches or rounded corners.
    static Rect SafeArea();
    static const std::vector<Resolution>& Resolutions();
    static Resolution CurrentResolution() { return {width_, height_, refreshRate_}; }
    static bool FullScreen() { return fullScreen_; }
    static void SetFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, bool fullScreen);
    static ScreenOrientation Orientation() { return orientation_; }
    static void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    // Backend side: what the device is, and how to apply a requested change to it.
    static void ReportSize(int width, int height);
    static void ReportDpi(float dpi) { dpi_ = dpi; }
    static void ReportSafeArea(Rect area);
    static void ReportResolutions(std::vector<Resolution> list);
    static void SetApplyHook(std::function<void(int width, int height, bool fullScreen)> hook);
    static void Reset();

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline int refreshRate_ = 60;
    static inline float dpi_ = 96;
    static inline bool fullScreen_ = false;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_;
    static inline ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

}  // namespace engine
