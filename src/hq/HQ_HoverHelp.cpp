#include "hq/HQ_HoverHelp.h"

void HQ_HoverHelp::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    Tooltip::ShowElement(static_cast<int>(term), Tooltip::TooltipType::Unsorted);
    shown_ = true;
}

void HQ_HoverHelp::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (shown_) Tooltip::Hide();
    shown_ = false;
}

// A card left up by a room that closed under the pointer would stay over the next screen.
void HQ_HoverHelp::OnDisable() {
    if (shown_) Tooltip::Hide();
    shown_ = false;
}
