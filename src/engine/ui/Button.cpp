#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    lastPressPointerId_ = eventData.pointerId;
    Selectable::OnPointerDown(eventData);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    lastReleasePointerId_ = eventData.pointerId;
    Selectable::OnPointerUp(eventData);
}

}  // namespace engine
