#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

class TutorialScreen;

// On a tutorial's picture: a sideways swipe turns to the next picture (to the left) or back to
// the one before (to the right), so a player need not wait for the pictures to change.
class TutorialPictureSwipe : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    // Screen pixels a swipe must cover sideways, more than it moves up or down.
    static constexpr float kMinimumSwipe = 60;

    engine::Ref<TutorialScreen> screen;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
