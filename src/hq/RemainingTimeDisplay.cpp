/*
 * Writes the remaining weeks into the text on its own object. UpdateTime is static and goes
 * through the shared instance, so callers need no reference, and it does nothing without a display
 * or a run.
 */
#include "hq/RemainingTimeDisplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"

void RemainingTimeDisplay::Awake() {
    display = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (RemainingTimeDisplay* old = instance.Get(); old && old != this)
        engine::Destroy(&old->gameObject());
    instance = engine::Ref<RemainingTimeDisplay>(this);
    UpdateTime();
}

void RemainingTimeDisplay::OnDestroy() {
    // A replaced display may be destroyed after its successor has registered, and must not clear
    // that entry.
    if (instance.Get() == this) instance.Reset();
}

void RemainingTimeDisplay::UpdateTime() {
    RemainingTimeDisplay* shown = instance.Get();
    engine::Text* text = shown ? shown->display.Get() : nullptr;
    DataController* run = DataController::instance.Get();
    if (!text || !run) return;
    // With finalTurn 12, week 10 shows 3 and week 12 shows 1.
    text->SetText(std::to_string(run->finalTurn - run->GetCurrentWeek() + 1));
}
