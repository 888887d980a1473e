#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and a rect's local space; the camera is the canvas's
// (null for an overlay canvas).
class RectTransformUtility {
public:
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                             const Camera* camera);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen,
                                                                     const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The rect's world corners on screen as an upright box.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
