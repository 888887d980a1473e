/*
 * Shows and hides one figure's name label from pointer events, leaving the drawing to the shared
 * controller. A mouse works through enter and exit, a finger through clicks alone. Showing needs
 * the controller's selectable flag; the exit does without it, so a label can still go once
 * selecting is off.
 */
#include "hq/HQ_LabelHoverTrigger.h"

#include "engine/ui/PointerEventData.h"
#include "hq/HQ_ClickablesController.h"

namespace {

// Ids from 0 up count as fingers, so a mouse has to carry a negative one.
bool IsTouch(const engine::PointerEventData& eventData) { return eventData.pointerId >= 0; }

}  // namespace

void HQ_LabelHoverTrigger::OnPointerEnter(engine::PointerEventData& eventData) {
    if (IsTouch(eventData)) return;
    HQ_ClickablesController* labels = HQ_ClickablesController::instance.Get();
    if (labels && labels->selectable) labels->Show(memberIndex);
}

void HQ_LabelHoverTrigger::OnPointerExit(engine::PointerEventData& eventData) {
    if (IsTouch(eventData)) return;
    if (HQ_ClickablesController* labels = HQ_ClickablesController::instance.Get())
        labels->Visible_Hide(memberIndex);
}

void HQ_LabelHoverTrigger::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsTouch(eventData)) return;
    HQ_ClickablesController* labels = HQ_ClickablesController::instance.Get();
    if (!labels || !labels->selectable) return;
    if (labels->LabelShown(memberIndex)) {
        labels->Visible_Hide(memberIndex);
        return;
    }
    // Clearing the rest first leaves one label up when the finger moves from figure to figure.
    labels->Visible_HideAll();
    labels->Show(memberIndex);
}
