/*
 * Builds the basic interface pieces: an anchored area, a picture on an existing rect, and a text
 * inside an area of its own. Sizes are used as given, so callers apply Scale() themselves.
 */
#include "hq/TurnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"

namespace TurnLayout {

engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 min, engine::Vector2 max) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(min, max);
    // With no size beyond the anchors the area follows its parent: corners (0, 0) and (0.5, 1)
    // cover half the width and the full height.
    rect->SetSizeDelta({0, 0});
    return rect;
}

engine::Image* Picture(engine::RectTransform& rect, const char* path, engine::Color fallback) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    if (auto svg = engine::Resources::Load<engine::VectorImage>(path))
        image->SetVectorImage(engine::Picture::Of(svg));
    else
        image->SetColor(fallback);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* TextIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                     engine::Vector2 max, float size, engine::Color color,
                     engine::TextAnchor alignment) {
    // The name goes to the area; the label inside is called "Text", and the label is what the
    // caller gets back.
    engine::Text* text =
        MenuWidgets::Label(Area(parent, name, min, max)->gameObject(), "Text", size, color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace TurnLayout
