#include "ui/TooltipCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "resolution/ArrestController.h"
#include "ui/ShellLook.h"

namespace {

constexpr float kAccentWidth = 8;
constexpr float kGap = 8;

engine::RectTransform* Area(const std::string& name, engine::GameObject& parent) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Paint(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A text hung from the card's top edge between two side margins; Refit sets its height.
engine::Text* Line(engine::GameObject& card, const std::string& name, float left, float fontSize,
                   engine::Color color, engine::GlyphStyle style) {
    auto* rect = engine::RectTransform::CreateObject(name, &card);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({left, -fontSize * 1.5f});
    rect->SetOffsetMax({-TooltipCard::kPadding, 0});
    auto* text = rect->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(style);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Places a text at `top` below the card's edge with the height its words need; returns the
// distance from the edge to its bottom.
float Stack(engine::Text* text, float top) {
    engine::RectTransform* rect = RectOf(text);
    if (!rect) return top;
    const engine::Vector2 min = rect->OffsetMin();
    const engine::Vector2 max = rect->OffsetMax();
    rect->SetOffsetMax({max.x, -top});
    rect->SetOffsetMin({min.x, -top - 1});
    const float height = std::max(1.f, text->PreferredHeight());
    rect->SetOffsetMin({min.x, -top - height});
    return top + height;
}

}  // namespace

TooltipCard& TooltipCard::Build(engine::GameObject& canvas) {
    auto* root = engine::RectTransform::CreateObject("Tooltip", &canvas);
    root->SetAnchors({0, 0}, {0, 0});
    root->SetPivot(kPivot);
    root->SetSizeDelta({kWidth, kIconSize + 2 * kPadding});

    engine::RectTransform* card = Area("Card", root->gameObject());
    Paint(card, ShellLook::kPaper);
    auto* edge = engine::RectTransform::CreateObject("AccentEdge", &card->gameObject());
    edge->SetAnchors({0, 0}, {0, 1});
    edge->SetPivot({0, 0.5f});
    edge->SetSizeDelta({kAccentWidth, 0});
    Paint(edge, ShellLook::kAccent);

    auto* iconRect = engine::RectTransform::CreateObject("Icon", &card->gameObject());
    iconRect->SetAnchors({0, 1}, {0, 1});
    iconRect->SetPivot({0, 1});
    iconRect->SetAnchoredPosition({kPadding + kAccentWidth, -kPadding});
    iconRect->SetSizeDelta({kIconSize, kIconSize});
    engine::Image* icon = Paint(iconRect, {1, 1, 1, 1});
    icon->SetPreserveAspect(true);

    const float besideIcon = kPadding * 2 + kAccentWidth + kIconSize;
    const float acrossCard = kPadding + kAccentWidth;
    engine::GameObject& face = card->gameObject();
    auto* tooltip = root->gameObject().AddComponent<TooltipCard>();
    tooltip->tooltipCard = engine::Ref<engine::GameObject>(&face);
    tooltip->icon = engine::Ref<engine::Image>(icon);
    tooltip->titleWithIcon =
        engine::Ref<engine::Text>(Line(face, "TitleWithIcon", besideIcon, kTitleFontSize,
                                       ShellLook::kInk, engine::GlyphStyle::Bold));
    tooltip->description =
        engine::Ref<engine::Text>(Line(face, "Description", besideIcon, kTextFontSize,
                                       ShellLook::kInk, engine::GlyphStyle::Normal));
    tooltip->titleNoIcon =
        engine::Ref<engine::Text>(Line(face, "TitleNoIcon", acrossCard, kTitleFontSize,
                                       ShellLook::kInk, engine::GlyphStyle::Bold));
    tooltip->descriptionNoIcon =
        engine::Ref<engine::Text>(Line(face, "DescriptionNoIcon", acrossCard, kTextFontSize,
                                       ShellLook::kInk, engine::GlyphStyle::Normal));
    tooltip->UseImage(nullptr);
    face.SetActive(false);
    return *tooltip;
}

std::string TooltipCard::ReplaceActionTokens(std::string text, keys::ActionKey) const {
    std::shared_ptr<MemberData> member = ArrestController::GetMemberWithArrestedSpouse();
    if (!member) return text;
    text = Localisation::ReplaceInvolved(std::move(text), {member});
    return Localisation::ReplaceMemberOne(std::move(text), member.get());
}

void TooltipCard::Refit() {
    const bool withIcon = icon && icon->Enabled();
    engine::Text* title = withIcon ? titleWithIcon.Get() : titleNoIcon.Get();
    engine::Text* text = withIcon ? description.Get() : descriptionNoIcon.Get();
    float bottom = Stack(title, kPadding);
    bottom = Stack(text, bottom + kGap) + kPadding;
    if (withIcon) bottom = std::max(bottom, kIconSize + 2 * kPadding);
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSizeDelta({kWidth, bottom});
}
