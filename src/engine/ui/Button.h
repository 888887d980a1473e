#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Clicked with the primary pointer (or submitted from the keys) while interactable: onClick runs.
// The pointer id and button of the last press and release are kept for controls built on top of it.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSubmit() override { Press(); }
    // Runs the click as if the player had clicked (when interactable).
    void Press();

    int LastPressPointerId() const { return lastPressPointerId_; }
    int LastReleasePointerId() const { return lastReleasePointerId_; }

private:
    int lastPressPointerId_ = 0;
    int lastReleasePointerId_ = 0;
};

}  // namespace engine
