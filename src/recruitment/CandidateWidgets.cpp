/*
 * Lays out the text and icon boxes for a candidate by anchor fractions of their parent, so they
 * scale with it, and hands back the widgets without content for the caller to fill.
 */
#include "recruitment/CandidateWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/miniTooltip.h"
#include "ui/ShellLook.h"

namespace CandidateWidgets {

namespace {

// With both offsets at zero the rectangle covers exactly its anchor span: {0.3, 0} to {1, 1} is
// the right 70% of the parent at full height.
engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

}  // namespace

engine::Text* InkText(engine::GameObject& parent, const std::string& name,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax, float fontSize) {
    auto* text =
        Area(parent, name, anchorMin, anchorMax)->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(ShellLook::kInk);
    text->SetWrapping(true);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

VOVER::Attribute AttributeBox(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool stacked,
                              float fontSize) {
    engine::RectTransform* box = Area(parent, name, anchorMin, anchorMax);
    VOVER::Attribute attribute;
    // Stacked, the icon takes the top 55% and the value the lower 45%. Side by side, the icon ends
    // at 28% of the width and the value starts at 30%, which leaves a 2% gap.
    engine::RectTransform* icon =
        Area(box->gameObject(), "Icon", {0, stacked ? 0.45f : 0}, {stacked ? 1 : 0.28f, 1});
    auto* image = icon->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    icon->gameObject().AddComponent<miniTooltip>();
    attribute.icon = image;
    attribute.iconTooltip = icon->gameObject().GetComponent<miniTooltip>();
    attribute.value = stacked ? InkText(box->gameObject(), "Value", {0, 0}, {1, 0.45f}, fontSize)
                              : InkText(box->gameObject(), "Value", {0.3f, 0}, {1, 1}, fontSize);
    // InkText centres its text, which suits a value under its icon; beside the icon the value
    // starts at its left edge instead.
    if (!stacked)
        if (engine::Text* value = attribute.value.Get())
            value->SetAlignment(engine::TextAnchor::MiddleLeft);
    return attribute;
}

}  // namespace CandidateWidgets
