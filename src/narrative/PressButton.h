#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

// A button that acts on the press rather than the click, as the narrative choices do; the
// interface's own button adds its gating through the two checks.
class PressButton : public engine::Button {
public:
    engine::UiEvent<> onDown;
    engine::UiEvent<> onUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Enter on the selected button presses it under the same checks as the pointer.
    void OnSubmit() override;

protected:
    virtual bool AcceptsPress() { return true; }
    virtual bool AcceptsRelease() { return true; }
};
