#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

// A component that decides whether a pointer at a screen point may hit the element it sits on
// (or any element below it). Implemented next to a Behaviour; disabled ones are not asked.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const = 0;
};

}  // namespace engine
