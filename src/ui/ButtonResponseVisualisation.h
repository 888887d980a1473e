/*
 * Declares the hover effect, whose enter, exit and disable paths all go through one flag.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

// Grows a button a little while the pointer is over it.
class ButtonResponseVisualisation : public engine::Behaviour,
                                    public engine::IPointerEnterHandler,
                                    public engine::IPointerExitHandler {
public:
    static constexpr float BUTTON_SELECT_SCALE_UP_FACTOR = 1.1f;
    // True exactly between a growth and the shrink that undoes it.
    bool isScaledUp = false;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    // A button switched off under the pointer would otherwise come back still enlarged.
    void OnDisable() override { ScaleDown(); }

private:
    void ScaleDown();
};
