/*
 * `OnEnable` schedules the animation by method name, so its string must match the entry in
 * `GetMethods`. Each enabling schedules it anew, and without an animator the call does nothing.
 */
#include "ui/AnimatedTextController.h"

#include "engine/core/Log.h"

const engine::MethodTable* AnimatedTextController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("PlayTextAnimation", &AnimatedTextController::PlayTextAnimation)};
    return &table;
}

void AnimatedTextController::OnEnable() {
    engine::Log::Info("animated text enabled");
    Invoke("PlayTextAnimation", 1);
}

void AnimatedTextController::PlayTextAnimation() {
    if (engine::Animator* a = animator.Get()) a->Play("Entry", 0);
}
