#pragma once

namespace engine {

class RectTransform;

// The sizes an element asks of a layout, from its LayoutElement, its own layout group or its
// graphic (text or picture), in that order of precedence.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
