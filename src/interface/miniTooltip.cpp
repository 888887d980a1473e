/*
 * Static setters write a term's id, type and, in two overloads, a gender into the hook component
 * on an image's object, and the pointer handlers read those fields later. The mouse is served by
 * hover and click, a finger by the press alone, so one gesture does not run both paths. The mouse
 * path copies the gender to the shared card before it shows a term or raises the help event; the
 * touch path hands it over as an argument.
 */
#include "interface/miniTooltip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace {

// Mouse buttons are negative pointer ids, fingers count from 0.
bool IsTouch(const engine::PointerEventData& eventData) { return eventData.pointerId >= 0; }

}  // namespace

void miniTooltip::Set(engine::Image& image, ItemData::ItemKey tooltip) {
    Set(image, Tooltip::TooltipType::Item, static_cast<int>(tooltip));
}

// Leaves usedGender as it was. An image without a hook is skipped; none is added.
void miniTooltip::Set(engine::Image& image, Tooltip::TooltipType type, int id) {
    miniTooltip* hook = image.gameObject().GetComponent<miniTooltip>();
    if (!hook) return;
    hook->type = type;
    hook->matchingKeyID = id;
}

void miniTooltip::Set(engine::Image& image, MemberData::Status tooltip, MemberData::Gender gender) {
    Set(image, Tooltip::TooltipType::MemberStatus, static_cast<int>(tooltip), gender);
}

void miniTooltip::Set(engine::Image& image, Tooltip::TooltipType type, int id,
                      MemberData::Gender gender) {
    miniTooltip* hook = image.gameObject().GetComponent<miniTooltip>();
    if (!hook) return;
    hook->matchingKeyID = id;
    hook->type = type;
    hook->usedGender = gender;
}

void miniTooltip::Set(engine::Image& image, keys::ActionKey tooltip) {
    Set(image, Tooltip::TooltipType::Action, static_cast<int>(tooltip));
}

void miniTooltip::PassGender() const {
    if (Tooltip* card = Tooltip::instance.Get()) card->usedGender = usedGender;
}

void miniTooltip::OnPointerEnter(engine::PointerEventData& eventData) {
    if (IsTouch(eventData)) return;
    PassGender();
    Tooltip::ShowElement(matchingKeyID, type);
}

// A finger lifts off the icon at every tap; only the mouse leaving it takes the card away.
void miniTooltip::OnPointerExit(engine::PointerEventData& eventData) {
    if (!IsTouch(eventData)) Tooltip::Hide();
}

void miniTooltip::OnPointerDown(engine::PointerEventData& eventData) {
    if (IsTouch(eventData)) Tooltip::TouchPressed(matchingKeyID, type, usedGender);
}

void miniTooltip::OnPointerClick(engine::PointerEventData& eventData) {
    // A finger's press was already handled in OnPointerDown.
    if (IsTouch(eventData)) return;
    PassGender();
    if (ShowHelp.HasSubscribers()) ShowHelp.Raise(matchingKeyID, type);
}
