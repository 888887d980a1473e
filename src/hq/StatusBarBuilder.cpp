/*
 * Builds the two status cards at the top of the city map, one for morale and one for supporters,
 * and binds their parts to the components that keep them current. MakeCard creates the common
 * layout and returns plain pointers to its pieces; Build then picks the ones each component needs.
 * The supporter card also gets a small chip for the next milestone, and its icon is entered in the
 * map's registry for others to find.
 */
#include "hq/StatusBarBuilder.h"

#include <string>

#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hq/CM_MoraleBar.h"
#include "hq/CM_SupporterBar.h"
#include "hq/TurnLayout.h"
#include "interface/TooltipKeepClear.h"
#include "interface/miniTooltip.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace StatusBarBuilder {
namespace {

using TurnLayout::Area;
using TurnLayout::TextIn;

constexpr engine::Vector2 kCardSize{470, 120};
constexpr engine::Color kTrack{0.80f, 0.76f, 0.67f, 1};
constexpr engine::Color kSteady{0.29f, 0.45f, 0.33f, 1};
constexpr engine::Color kSupport{0.24f, 0.36f, 0.52f, 1};

engine::Image* Icon(engine::GameObject& parent, const char* svg) {
    // Equal horizontal anchors leave the width to the size delta, 84 units, while the height
    // follows the card: 0.72 of 120 is about 86.
    engine::RectTransform* rect = Area(parent, "Icon", {0.03f, 0.14f}, {0.03f, 0.86f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({84, 0});
    return TurnLayout::Picture(*rect, svg, ShellLook::kInk);
}

// Moves a label that already exists, dropping the offsets it came with. Its raycasts go off so
// that the pointer reaches the chip behind it and the chip's tooltip.
void Place(engine::Text& text, engine::Vector2 min, engine::Vector2 max) {
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    text.SetRaycastTarget(false);
}

// A card with an icon, a caption over a bar, and the number at the right.
struct Card {
    engine::GameObject* root;
    engine::Image* icon;
    engine::Image* bar;
    engine::Text* caption;
    engine::Text* number;
};

// Side by side about the top's centre; side is -1 for the left card, 1 for the right one.
Card MakeCard(engine::GameObject& parent, const std::string& name, float side, const char* svg,
              engine::Color fill) {
    // Any scale above 1 enlarges the cards by the same 1.3, whatever its exact value.
    const float scale = TurnLayout::Scale() > 1 ? 1.3f : 1.0f;
    engine::RectTransform* rect = MenuWidgets::Box(name, parent, {0.5f, 1}, {0, 0}, kCardSize);
    rect->SetPivot({0.5f, 1});
    // The centre lies half a card plus 15 units from the middle: 235 + 15 = 250, which leaves 30
    // between the cards. The distance is multiplied by the scale as well, because the cards grow
    // about their own pivot; at 1.3 it is 325 and the gap 39, where an unscaled 250 would make
    // them overlap.
    rect->SetAnchoredPosition({side * (kCardSize.x / 2 + 15) * scale, -20});
    rect->transform().SetLocalScale({scale, scale, 1});
    MenuWidgets::Fill(rect, ShellLook::kPaper);
    engine::GameObject& root = rect->gameObject();
    Card card{&root, Icon(root, svg), nullptr, nullptr, nullptr};
    card.caption = TextIn(root, "Caption", {0.24f, 0.52f}, {0.76f, 0.92f}, 24, ShellLook::kMuted,
                          engine::TextAnchor::MiddleLeft);
    card.number = TextIn(root, "Number", {0.76f, 0.52f}, {0.96f, 0.92f}, 34, ShellLook::kInk,
                         engine::TextAnchor::MiddleRight);
    card.number->SetFontStyle(engine::GlyphStyle::Bold);
    engine::RectTransform* track = Area(root, "Track", {0.24f, 0.18f}, {0.96f, 0.42f});
    MenuWidgets::Fill(track, kTrack)->SetRaycastTarget(false);
    engine::RectTransform* barRect = Area(track->gameObject(), "Bar", {0, 0}, {1, 1});
    card.bar = MenuWidgets::Fill(barRect, fill);
    // A filled image is cut off at its fill amount, so the value can change without touching the
    // rect, which keeps covering the whole track.
    card.bar->SetType(engine::Image::Type::Filled);
    card.bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    card.bar->SetRaycastTarget(false);
    return card;
}

}  // namespace

Built Build(engine::RectTransform& mapInterface, UI_CityMap& registry) {
    engine::GameObject& parent = mapInterface.gameObject();
    Built built;

    Card morale = MakeCard(parent, "MoraleBar", -1, "CityMap/MoraleIcon", kSteady);
    auto* moraleBar = morale.root->AddComponent<CM_MoraleBar>();
    moraleBar->moraleBar = engine::Ref<engine::Image>(morale.bar);
    moraleBar->moraleIconStatus = engine::Ref<engine::Image>(morale.icon);
    moraleBar->moraleNumber = engine::Ref<engine::Text>(morale.number);
    moraleBar->moraleText = engine::Ref<engine::Text>(morale.caption);
    // The component gets both pairs of colours, so it can return from the critical look to the one
    // the card was built with.
    moraleBar->defaultBarColor = kSteady;
    moraleBar->criticalBarColor = ShellLook::kAccent;
    moraleBar->defaultIconColor = ShellLook::kInk;
    moraleBar->criticalIconColor = ShellLook::kAccent;
    built.morale = moraleBar;

    Card support = MakeCard(parent, "SupporterBar", 1, "CityMap/SupporterIcon", kSupport);
    support.icon->SetColor(ShellLook::kInk);
    // The next milestone sits at the bar's right end, where the bar is heading.
    engine::RectTransform* goal = Area(*support.root, "Goal", {0.70f, -0.34f}, {0.98f, 0.02f});
    // The chip names what its number is when the pointer rests on it.
    MenuWidgets::Fill(goal, ShellLook::kInk);
    auto* help = goal->gameObject().AddComponent<miniTooltip>();
    help->type = Tooltip::TooltipType::Unsorted;
    // The id is a plain number whose meaning depends on the type set above it, so the two must be
    // changed together.
    help->matchingKeyID = static_cast<int>(Tooltip::Unsorted::NextMilestone);
    engine::Text* goalText = MenuWidgets::Label(goal->gameObject(), "Value", 24, ShellLook::kPaper);
    // The number takes the right part of the chip and leaves the left third to the arrow.
    Place(*goalText, {0.30f, 0}, {0.96f, 1});
    engine::Text* arrow = MenuWidgets::Label(goal->gameObject(), "Arrow", 24, ShellLook::kPaper);
    Place(*arrow, {0.02f, 0}, {0.32f, 1});
    arrow->SetText("→");
    // Cards beside the pointer leave the run's figures in sight.
    for (engine::GameObject* figure : {morale.root, support.root, &goal->gameObject()})
        figure->AddComponent<TooltipKeepClear>();
    // Added to the card's root, like the morale component, so each card carries the component that
    // updates it.
    auto* supporterBar = support.root->AddComponent<CM_SupporterBar>();
    supporterBar->supporterBar = engine::Ref<engine::Image>(support.bar);
    supporterBar->supporterValue = engine::Ref<engine::Text>(support.number);
    supporterBar->supporterBarText = engine::Ref<engine::Text>(support.caption);
    supporterBar->supporterGoalText = engine::Ref<engine::Text>(goalText);
    built.supporters = supporterBar;
    // The registry receives the icon's transform, not its image, so it stands for a place on the
    // screen.
    registry.SupporterBarIcon =
        engine::Ref<engine::Transform>(&support.icon->gameObject().transform());
    return built;
}

}  // namespace StatusBarBuilder
