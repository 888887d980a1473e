#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct CoroutineState {
    Behaviour* owner = nullptr;
    std::weak_ptr<void> ownerAlive;
    Routine root;
    Routine::Handle top;
    Wait wait;
    double due = 0;
    int suspendedFrame = 0;
    int endOfFrameTarget = 0;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

// Runs the started coroutines: each frame after the delayed calls, and again at the end of
// the frame for those that wait for it.
struct CoroutineScheduler {
    static Coroutine Start(Behaviour& owner, Routine routine);
    static void Stop(const Coroutine& coroutine);
    static void StopAll(Behaviour& owner);
    static void RunFrameStep();
    static void RunEndOfFrame();
    static std::optional<double> NextDueGameTime();
    static std::optional<double> NextDueRealtime();
    static size_t RunningCount();
    // A routine waits on something only a later frame can tell: the next frame, its end, a
    // condition, an operation or another routine.
    static bool AnyWaitsFrameByFrame();
    static void Clear();
    // Called by awaiters when a routine suspends on a wait.
    static void Suspended(CoroutineState& state);

private:
    static void Resume(CoroutineState& state);
    static void Finish(CoroutineState& state);
};

}  // namespace engine
