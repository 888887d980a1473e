#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Selectable;
struct UiDrawContext;

// Something visible on a canvas. Its drawn colour is its own colour times the tint of the
// control that targets it, its renderer alpha and its canvas groups' alpha.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Off: the pointer passes through this element to whatever lies behind it.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A multiplier kept apart from the colour, for fades that must not touch the colour.
    float RendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float a) { rendererAlpha_ = a; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether a screen point falls on this element (the canvas's camera given, null for an
    // overlay). Filters on the object and its parents may refuse or force the hit.
    virtual bool Raycast(Vector2 screen, const Camera* camera) const;
    virtual void Draw(const UiDrawContext& context) const = 0;
    // The size it would like in a layout; negative for "no preference".
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

    // Set by a control whose target graphic this is; its state tints the colour.
    void SetTintSource(Selectable* source);
    Color DrawnColor(const UiDrawContext& context) const;
    Color DrawnColor(const UiDrawContext& context, Color base) const;

private:
    Color color_;
    bool raycastTarget_ = true;
    float rendererAlpha_ = 1;
    Ref<Selectable> tintSource_;
};

}  // namespace engine
