#pragma once

namespace engine {

class RectTransform;
struct UiDrawContext;

// The mark around the control the keys have selected: a dark line hugging it inside a bright
// blue one, so it shows on light and dark grounds alike and whatever tint the control carries.
class SelectionOutline {
public:
    // scale: canvas units to screen pixels, so the mark keeps its weight on any screen.
    static void Draw(const RectTransform& rect, const UiDrawContext& context, float scale);
};

}  // namespace engine
