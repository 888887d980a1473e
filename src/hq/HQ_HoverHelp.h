#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "interface/Tooltip.h"

// The pointer resting on a thing of the headquarters shows the card that says what it is for;
// clicks pass on untouched to whatever the thing does.
class HQ_HoverHelp : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    Tooltip::Unsorted term = Tooltip::Unsorted::Moral;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool shown_ = false;
};
