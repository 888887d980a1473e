#include "citymap/MapCardLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MapCardLook {
namespace {

constexpr float kAccentWidth = 8;

engine::RectTransform& Placed(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 position, engine::Vector2 size) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({position.x + kAccentWidth, -position.y});
    rect->SetSizeDelta(size);
    return *rect;
}

engine::Image& Paint(engine::RectTransform& rect, engine::Color color) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

}  // namespace

engine::RectTransform& Root(engine::GameObject& canvas, const std::string& name,
                            engine::Vector2 size) {
    auto* root = engine::RectTransform::CreateObject(name, &canvas);
    root->SetAnchors({0, 0}, {0, 0});
    root->SetPivot({0, 1});
    root->SetSizeDelta(size);
    // An upright phone fits the canvas's width to a third of a desktop's; the card grows so its
    // words stay legible there.
    if (engine::Screen::Height() > engine::Screen::Width())
        root->SetLocalScale({kUprightScale, kUprightScale, 1});
    return *root;
}

engine::GameObject& Face(engine::RectTransform& root) {
    auto* face = engine::RectTransform::CreateObject("Card", &root.gameObject());
    face->SetAnchors({0, 0}, {1, 1});
    face->SetOffsetMin({0, 0});
    face->SetOffsetMax({0, 0});
    Paint(*face, kPaper);
    auto* edge = engine::RectTransform::CreateObject("AccentEdge", &face->gameObject());
    edge->SetAnchors({0, 0}, {0, 1});
    edge->SetPivot({0, 0.5f});
    edge->SetSizeDelta({kAccentWidth, 0});
    Paint(*edge, kAccent);
    face->gameObject().SetActive(false);
    return face->gameObject();
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, float fontSize, engine::GlyphStyle style) {
    engine::RectTransform& rect = Placed(parent, name, position, size);
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(style);
    text->SetColor(kInk);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return *text;
}

engine::Image& Icon(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    float size) {
    engine::Image& image = Paint(Placed(parent, name, position, {size, size}), {1, 1, 1, 1});
    image.SetPreserveAspect(true);
    return image;
}

}  // namespace MapCardLook
