/*
 * Runs the slide as a coroutine that looks the card up again after each wait, because the card may
 * be destroyed between frames.
 */
#include "ui/CardSlide.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

engine::Routine SlideCard(engine::Ref<engine::GameObject> card, engine::Vector2 rest, float offsetX,
                          float duration, bool enter) {
    engine::RectTransform* rect = RectOf(card.Get());
    if (!rect) co_return;
    const engine::Vector2 aside{rest.x + offsetX, rest.y};
    const engine::Vector2 start = enter ? aside : rect->AnchoredPosition();
    const engine::Vector2 target = enter ? rest : aside;
    // Starting with the current frame's time makes the first step visible at once. A duration of 0
    // skips the loop and lands on the target.
    float elapsed = engine::Time::deltaTime();
    while (elapsed < duration) {
        const float t = elapsed / duration;
        // Smoothstep: a quarter of the time covers about 0.16 of the way, half the time exactly
        // 0.5.
        const float s = t * t * (3 - 2 * t);
        if ((rect = RectOf(card.Get())))
            rect->SetAnchoredPosition(
                {start.x * (1 - s) + target.x * s, start.y * (1 - s) + target.y * s});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends short of a full step, so the exact target is set here.
    if ((rect = RectOf(card.Get()))) rect->SetAnchoredPosition(target);
}
