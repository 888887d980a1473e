#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

// Sits on a figure: the pointer resting on it shows the member's name label. A finger has no
// hover, so a tap shows the label and the next tap on the figure hides it again.
class HQ_LabelHoverTrigger : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerClickHandler {
public:
    int memberIndex = 0;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
