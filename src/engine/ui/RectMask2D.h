#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Clips the drawing and the pointer hits of everything below it to its own rectangle (as
// upright on screen); a scroll view's viewport carries one.
class RectMask2D : public Behaviour {
public:
    bool Contains(Vector2 screen, const Camera* camera) const;
    Rect ScreenRect(const Camera* camera) const;
};

}  // namespace engine
