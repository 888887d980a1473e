#include "scenes/PlainScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PlainScreen {

engine::RectTransform* Canvas(const std::string& name, int sortingOrder) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, nullptr);
    rect->gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    rect->gameObject().AddComponent<engine::CanvasScaler>();
    return rect;
}

engine::Text* Line(engine::RectTransform* canvas, const std::string& name, float bottom, float top,
                   float fontSize) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &canvas->gameObject());
    rect->SetAnchors({0.1f, bottom}, {0.9f, top});
    rect->SetSizeDelta({0, 0});
    auto* text = rect->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    return text;
}

engine::GameObject* Button(engine::RectTransform* canvas, const std::string& name,
                           const std::string& label, std::function<void()> onClick) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &canvas->gameObject());
    rect->SetAnchors({0.4f, 0.05f}, {0.6f, 0.13f});
    rect->SetSizeDelta({0, 0});
    rect->gameObject().AddComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    Line(rect, "Label", 0, 1, 28)->SetText(label);
    return &rect->gameObject();
}

}  // namespace PlainScreen
