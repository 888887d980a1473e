#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player pressed, pointed at and touched, as of the current frame. Backends report
// raw events through the Report* calls during the frame's input step; "down" and "up" flags
// then hold for that frame only. Escape is also the back key.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Text typed this frame, UTF-8; '\b' for a backspace and '\n' for return, in typing order.
    static const std::string& InputString();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static bool MousePresent() { return mousePresent_; }
    // Wheel movement this frame; positive y scrolls up.
    static Vector2 MouseScrollDelta();
    // "Mouse X", "Mouse Y" (pointer movement this frame), "Mouse ScrollWheel", "Horizontal" and
    // "Vertical" (arrow keys and WASD, -1..1); unknown names log once and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return touchSupported_; }
    static void SetTouchSupported(bool supported) { touchSupported_ = supported; }
    // With multi-touch off only the first finger is reported.
    static bool MultiTouchEnabled() { return multiTouchEnabled_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    static DeviceOrientation deviceOrientation() { return orientation_; }

    static void ReportKey(KeyCode key, bool down);
    static void ReportText(std::string_view utf8);
    static void ReportMousePosition(Vector2 screen);
    static void ReportMouseButton(int button, bool down);
    static void ReportScroll(Vector2 delta);
    static void ReportTouch(int fingerId, TouchPhase phase, Vector2 screen);
    static void ReportOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

    static void Reset();

private:
    static void Roll();

    static inline bool touchSupported_ = false;
    static inline bool multiTouchEnabled_ = true;
    static inline bool mousePresent_ = true;
    static inline DeviceOrientation orientation_ = DeviceOrientation::LandscapeLeft;
};

}  // namespace engine
