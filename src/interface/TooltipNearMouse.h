#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Puts a card beside the pointer inside its canvas, keeping a margin to the canvas's edges and
// turning the card to the other side of the pointer where it would run off. The general card,
// the city map's own cards and the world-space panels share it, so they all behave alike.
class TooltipNearMouse : public engine::Behaviour {
public:
    static void SetToMousePosition(engine::Canvas& usedCanvas, engine::RectTransform& placedObject,
                                   engine::Vector2 defaultPivot);
    // Clamps `newPos` (canvas units from the lower-left corner) into the canvas less `border`
    // and returns the pivot that keeps a card of `cardSize` inside. Each axis is tested once:
    // a card too big for either side keeps the flipped pivot.
    static engine::Vector2 BorderFlip(engine::Vector3& newPos, engine::Vector2 cardSize,
                                      engine::Vector2 canvasSize, float border,
                                      engine::Vector2 defaultPivot);
};
