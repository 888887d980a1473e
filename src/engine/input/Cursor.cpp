#include "engine/input/Cursor.h"

namespace engine {
namespace {

std::function<void()>& ApplyHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void Cursor::SetVisible(bool visible) {
    visible_ = visible;
    if (ApplyHook()) ApplyHook()();
}

void Cursor::SetLockState(CursorLockMode mode) {
    lockState_ = mode;
    if (ApplyHook()) ApplyHook()();
}

void Cursor::SetApplyHook(std::function<void()> hook) { ApplyHook() = std::move(hook); }

void Cursor::Reset() {
    visible_ = true;
    lockState_ = CursorLockMode::None;
}

}  // namespace engine
