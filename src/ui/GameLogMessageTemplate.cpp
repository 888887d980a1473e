#include "ui/GameLogMessageTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/TooltipKeepClear.h"
#include "ui/GameMessageLog.h"
#include "ui/LogMessage.h"
#include "ui/ShellLook.h"

namespace {

engine::RectTransform* Child(engine::GameObject& parent, const char* name,
                             engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

void Build(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(GameLogMessageTemplate::kSize);

    // A small gap between rows keeps stacked lines apart.
    auto* background = Child(root, "Background", {0, 0}, {1, 1}, {0, 4}, {0, -4});
    background->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    auto* edge = Child(root, "Accent", {0, 0}, {0, 1}, {0, 4}, {8, -4});
    edge->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kAccent);
    auto* icon = Child(root, "Icon", {0, 0.5f}, {0, 0.5f}, {20, -20}, {60, 20});
    auto* iconImage = icon->gameObject().AddComponent<engine::Image>();
    iconImage->SetPreserveAspect(true);
    iconImage->SetEnabled(false);
    iconImage->SetRaycastTarget(false);
    auto* label = Child(root, "Text", {0, 0}, {1, 1}, {72, 4}, {-16, -4});
    auto* text = label->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(ShellLook::kLineFontSize);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetWrapping(false);
    text->SetRaycastTarget(false);
    background->gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    edge->gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);

    root.AddComponent<LogMessage>();
    // The log draws over the map's cards; a card beside the pointer is placed clear of it.
    root.AddComponent<TooltipKeepClear>();
}

}  // namespace

void GameLogMessageTemplate::Register() {
    if (!engine::HasTemplate(GameMessageLog::kBuiltInTemplate))
        engine::RegisterTemplate(std::string(GameMessageLog::kBuiltInTemplate), Build);
}
