#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Work that finishes on a later frame (scene loads, bundle loads). Producers poll or complete
// it on the main thread; coroutines can await it.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Event<AsyncOperation&> completed;

    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done and tells its listeners; later calls do nothing.
    void Complete();

    // Called once per frame on the main thread while the operation is tracked and not done.
    virtual void Poll() {}

    // Keeps the operation polled every frame until it completes.
    static void Track(std::shared_ptr<AsyncOperation> operation);
    static void PollTracked();
    static void ClearTracked();
    static bool AnyTracked();

private:
    bool done_ = false;
    bool allowSceneActivation_ = true;
    float progress_ = 0;
    int priority_ = 0;
};

}  // namespace engine
