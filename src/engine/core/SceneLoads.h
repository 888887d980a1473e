#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The queue of scene loads and unloads, applied in request order at the end of each frame.
struct SceneLoads {
    static std::shared_ptr<AsyncOperation> QueueLoad(std::string name, LoadSceneMode mode,
                                                     bool async);
    static std::shared_ptr<AsyncOperation> QueueUnload(int handle);
    static void ApplyDue();
    static bool AnyPending();
    static void Clear();
};

}  // namespace engine
