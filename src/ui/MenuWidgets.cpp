#include "ui/MenuWidgets.h"

#include "base/VOVER_Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/LocalisationTextFontSwapper.h"
#include "ui/ShellLook.h"

namespace {
constexpr float kCheckSize = 56;
}

engine::RectTransform* MenuWidgets::Canvas(const std::string& name, int sortingOrder,
                                           engine::Scene scene) {
    engine::SortingLayer::Define({std::string(VOVER_Const::UILAYER_Foreground)});
    engine::GameObject* object = engine::GameObject::Create(name, scene);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
    object->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    return rect;
}

engine::RectTransform* MenuWidgets::Stretched(const std::string& name, engine::GameObject& parent,
                                              engine::Vector2 offsetMin,
                                              engine::Vector2 offsetMax) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::RectTransform* MenuWidgets::Box(const std::string& name, engine::GameObject& parent,
                                        engine::Vector2 anchor, engine::Vector2 offset,
                                        engine::Vector2 size) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* MenuWidgets::Fill(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* MenuWidgets::Label(engine::GameObject& parent, const std::string& name,
                                 float fontSize, engine::Color color) {
    auto* text =
        Stretched(name, parent, {12, 4}, {-12, -4})->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    // Every menu word is drawn in the face of the current language.
    text->gameObject().AddComponent<LocalisationTextFontSwapper>();
    return text;
}

engine::Button* MenuWidgets::TextButton(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 anchor, engine::Vector2 offset,
                                        engine::Vector2 size, engine::Color fill) {
    engine::RectTransform* rect = Box(name, parent, anchor, offset, size);
    engine::Image* image = Fill(rect, fill);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // A pointer over the button or the keys' selection lights it up plainly, a press darkens
    // it: the engine's near-white tints change the game's dark fills by a few grey levels only.
    engine::ColorBlock colors;
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1};
    colors.selectedColor = {1.6f, 1.6f, 1.6f, 1};
    colors.pressedColor = {0.7f, 0.7f, 0.7f, 1};
    button->SetColors(colors);
    Label(rect->gameObject(), "Label", ShellLook::kLineFontSize, ShellLook::kPaper);
    return button;
}

engine::Toggle* MenuWidgets::CheckBox(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 anchor, engine::Vector2 offset) {
    engine::RectTransform* rect = Box(name, parent, anchor, offset, {kCheckSize, kCheckSize});
    engine::Image* frame = Fill(rect, ShellLook::kMuted);
    auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(frame);
    engine::RectTransform* mark = Stretched("Checkmark", rect->gameObject(), {10, 10}, {-10, -10});
    engine::Image* markImage = Fill(mark, ShellLook::kAccent);
    markImage->SetRaycastTarget(false);
    toggle->SetGraphic(markImage);
    engine::RectTransform* labelBox =
        Box("Text", rect->gameObject(), {1, 0.5f}, {260, 0}, {480, kCheckSize});
    auto* label = labelBox->gameObject().AddComponent<engine::Text>();
    label->SetFontSize(ShellLook::kLineFontSize);
    label->SetColor(ShellLook::kInk);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetWrapping(true);
    label->SetRaycastTarget(false);
    return toggle;
}

engine::Slider* MenuWidgets::Bar(engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 anchor, engine::Vector2 offset, float width) {
    engine::RectTransform* rect = Box(name, parent, anchor, offset, {width, 28});
    engine::Image* track = Fill(rect, ShellLook::kMuted);
    auto* slider = rect->gameObject().AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    engine::RectTransform* fillArea = Stretched("Fill Area", rect->gameObject());
    auto* fill = engine::RectTransform::CreateObject("Fill", &fillArea->gameObject());
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    Fill(fill, ShellLook::kAccent)->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    engine::RectTransform* handleArea = Stretched("Handle Slide Area", rect->gameObject());
    auto* handle = engine::RectTransform::CreateObject("Handle", &handleArea->gameObject());
    handle->SetSizeDelta({24, 24});
    Fill(handle, ShellLook::kInk)->SetRaycastTarget(false);
    slider->SetHandleRect(handle);
    return slider;
}

engine::Text* MenuWidgets::FirstText(engine::GameObject* object) {
    if (!object) return nullptr;
    return object->GetComponentInChildren<engine::Text>(true);
}
