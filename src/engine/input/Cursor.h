#pragma once

#include <functional>

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The system pointer. The window backend listens for changes; headless only remembers them.
class Cursor {
public:
    static bool Visible() { return visible_; }
    static void SetVisible(bool visible);
    static CursorLockMode LockState() { return lockState_; }
    static void SetLockState(CursorLockMode mode);

    // The backend's way to apply a change to the real pointer.
    static void SetApplyHook(std::function<void()> hook);
    static void Reset();

private:
    static inline bool visible_ = true;
    static inline CursorLockMode lockState_ = CursorLockMode::None;
};

}  // namespace engine
