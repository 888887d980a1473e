#pragma once

#include <functional>
#include <string_view>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/GameObject.h"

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

private:
    HeadlessPlatform platform_;
    double frameStep_ = kDefaultFrameStep;
};

}  // namespace engine::headless
