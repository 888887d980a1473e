#include "narrative/PressButton.h"

void PressButton::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    if (!IsInteractable() || !AcceptsPress()) return;
    onDown.Invoke();
}

void PressButton::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    if (!IsInteractable() || !AcceptsRelease()) return;
    onUp.Invoke();
}

void PressButton::OnSubmit() {
    if (!IsInteractable() || !AcceptsPress()) return;
    onDown.Invoke();
}
