#pragma once

namespace engine {

class RectTransform;
struct UiDrawContext;

// The mark of the control the keys have selected: a light blue wash over it, and around it a
// dark line inside a light blue one, so it shows on light and dark grounds alike and whatever
// colour the control has.
class SelectionOutline {
public:
    // scale: canvas units to screen pixels, so the mark keeps its weight on any screen.
    static void Draw(const RectTransform& rect, const UiDrawContext& context, float scale);
};

}  // namespace engine
