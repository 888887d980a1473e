#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine::headless {

// Drives the engine frame by frame on the simulated clock. While a driver lives it owns the
// engine: it starts from a clean world and leaves one behind.
class TestDriver {
public:
    static constexpr double kDefaultFrameStep = 1.0 / 30.0;

    TestDriver();
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    HeadlessPlatform& Platform() { return platform_; }
    void SetFrameStep(double seconds) { frameStep_ = seconds; }
    double FrameStep() const { return frameStep_; }

    // Runs frames, each a frame step after the last.
    void Step(int frames = 1);
    // Runs frames until at least this much real time has passed.
    void AdvanceSeconds(double seconds);
    // Runs until the condition holds (checked before each frame); false when the limit is hit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // Jumps the clock to the next due timed wait or delayed call and runs that frame; false
    // when nothing is waiting on time.
    bool FastForward();

    // An object by path ("Root/Child/Leaf") over the loaded scenes and the persistent holder,
    // inactive ones included.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(std::string_view path) const {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Player input. Each action injects its events into the coming frames and runs them; a
    // path names an interface element (its rect's centre on screen) or a world object with a
    // 2D collider (its bounds' centre through the main camera). False, with a log line, when
    // the path leads nowhere.
    std::optional<Vector2> ScreenPointOf(std::string_view path) const;
    bool Click(std::string_view path, int button = 0);
    void ClickAt(Vector2 screen, int button = 0);
    // Press on one object, move over the other in a few frames, release there.
    bool Drag(std::string_view fromPath, std::string_view toPath, int moveFrames = 4);
    void DragBetween(Vector2 from, Vector2 to, int moveFrames = 4);
    void MoveMouse(Vector2 screen);
    void MouseButton(int button, bool down);
    void Scroll(Vector2 delta);
    bool Tap(std::string_view path);
    void TapAt(Vector2 screen, int fingerId = 0);
    // A finger put down on one object, moved over the other in a few frames, lifted there.
    bool FingerDrag(std::string_view fromPath, std::string_view toPath, int moveFrames = 6);
    void FingerDragBetween(Vector2 from, Vector2 to, int moveFrames = 6, int fingerId = 0);
    // Two fingers around a centre, from one distance apart to another, over a few frames.
    void Pinch(Vector2 center, float startDistance, float endDistance, int moveFrames = 4);
    void PressKey(KeyCode key);
    void HoldKey(KeyCode key, bool down);
    void TypeText(std::string_view utf8);

private:
    HeadlessPlatform platform_;
    double frameStep_ = kDefaultFrameStep;
};

}  // namespace engine::headless
