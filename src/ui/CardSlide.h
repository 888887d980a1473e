#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// A card's slide between its resting place and the place `offsetX` beside it, eased in and out
// over `duration` seconds of frame time, in anchored coordinates. Entering starts beside;
// leaving starts where the card is, so a slide cut short does not jump. A card that dies on
// the way is let go.
engine::Routine SlideCard(engine::Ref<engine::GameObject> card, engine::Vector2 rest, float offsetX,
                          float duration, bool enter);
