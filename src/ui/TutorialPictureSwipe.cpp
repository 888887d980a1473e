/*
 * Turns a finished, mostly sideways drag into one step of TutorialScreen::TurnPicture.
 */
#include "ui/TutorialPictureSwipe.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "ui/TutorialScreen.h"

void TutorialPictureSwipe::OnBeginDrag(engine::PointerEventData&) {}

void TutorialPictureSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    TutorialScreen* shown = screen.Get();
    if (!shown) return;
    const float dx = eventData.position.x - eventData.pressPosition.x;
    const float dy = eventData.position.y - eventData.pressPosition.y;
    // 80 across and 30 up turns; 59 across, or 80 by 80, does nothing.
    if (std::abs(dx) < kMinimumSwipe || std::abs(dx) <= std::abs(dy)) return;
    shown->TurnPicture(dx < 0 ? 1 : -1);
}
