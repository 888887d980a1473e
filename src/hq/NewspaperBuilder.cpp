/*
 * Lays out the newspaper view by fractions of its parent and hands the parts that change to the
 * components that fill them in. Build puts a desk under the existing continue button, sets the
 * page with its rules and three news places, and adds the objective's card in the strip below.
 * Place and Filler make the repeated pieces and append each picture caption to the paper's own
 * list on the way. The view is switched off during the work and then gets its former state back.
 */
#include "hq/NewspaperBuilder.h"

#include <string>
#include <vector>

#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hq/CM_NewsPaper.h"
#include "hq/CM_Objective.h"
#include "hq/TurnLayout.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace NewspaperBuilder {
namespace {

using TurnLayout::Area;

constexpr engine::Color kDesk{0.27f, 0.24f, 0.21f, 1};
constexpr float kLeadHeadlineSize = 60;
constexpr float kColumnHeadlineSize = 40;
constexpr float kLeadTextSize = 32;
constexpr float kColumnTextSize = 28;
constexpr float kCaptionSize = 24;
// Three lines of the longer languages fit the card beside the continue button.
constexpr float kGoalsSize = 20;

// Sizes are given unscaled and multiplied here, so callers must not apply TurnLayout::Scale()
// themselves.
engine::Text* TextIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                     engine::Vector2 max, float size, engine::TextAnchor alignment) {
    return TurnLayout::TextIn(parent, name, min, max, size * TurnLayout::Scale(), ShellLook::kInk,
                              alignment);
}

// The picture a place without news shows, with its caption beneath as a paper prints it.
engine::GameObject& Filler(engine::GameObject& place,
                           std::vector<engine::Ref<engine::Text>>& captions) {
    // The filler starts hidden and covers nearly the whole place, so it is meant to be shown
    // instead of the text, not beside it. The picture takes the upper 84 percent, the caption the
    // lowest 14, with a small gap between.
    engine::RectTransform* filler = Area(place, "Filler", {0.04f, 0.02f}, {0.96f, 0.98f});
    TurnLayout::Picture(*Area(filler->gameObject(), "Picture", {0, 0.16f}, {1, 1}),
                        "CityMap/NewspaperFiller", ShellLook::kMuted)
        ->SetPreserveAspect(true);
    engine::Text* caption = TextIn(filler->gameObject(), "Caption", {0, 0}, {1, 0.14f},
                                   kCaptionSize, engine::TextAnchor::MiddleCenter);
    caption->SetFontStyle(engine::GlyphStyle::Italic);
    captions.emplace_back(caption);
    filler->gameObject().SetActive(false);
    return filler->gameObject();
}

// One place for a news item: the headline over its text, or the picture when it stays empty.
CM_NewsPaper::News Place(engine::GameObject& page, const std::string& name, float left, float right,
                         float bottom, float split, float top, float headlineSize, float textSize,
                         std::vector<engine::Ref<engine::Text>>& captions) {
    engine::RectTransform* area = Area(page, name, {left, bottom}, {right, top});
    engine::GameObject& root = area->gameObject();
    // Turns the split from a page fraction into one of the place itself, since headline and body
    // are anchored inside it. For the lead this is (0.70 - 0.52) / (0.845 - 0.52) = 0.55, for a
    // column (0.36 - 0.03) / (0.48 - 0.03) = 0.73.
    const float cut = (split - bottom) / (top - bottom);
    CM_NewsPaper::News place;
    place.headline = engine::Ref<engine::Text>(
        TextIn(root, "Headline", {0, cut}, {1, 1}, headlineSize, engine::TextAnchor::MiddleCenter));
    place.headline->SetFontStyle(engine::GlyphStyle::Bold);
    // Read back from the text, so the stored size already contains the screen's scale and needs no
    // second scaling.
    place.baseHeadlineSize = place.headline->FontSize();
    place.text = engine::Ref<engine::Text>(TextIn(root, "Body", {0.01f, 0}, {0.99f, cut - 0.02f},
                                                  textSize, engine::TextAnchor::UpperLeft));
    place.image = engine::Ref<engine::GameObject>(&Filler(root, captions));
    return place;
}

CM_Objective* Objective(engine::GameObject& view, CityMapController* controller) {
    engine::RectTransform* card = Area(view, "Objective", {0.05f, 0.02f}, {0.38f, 0.13f});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    // Both horizontal anchors are 0 and the pivot is at the left, so the bar is 8 units wide at
    // any card width and as tall as the card.
    engine::RectTransform* bar = Area(card->gameObject(), "AccentBar", {0, 0}, {0, 1});
    bar->SetPivot({0, 0.5f});
    bar->SetSizeDelta({8, 0});
    MenuWidgets::Fill(bar, ShellLook::kAccent)->SetRaycastTarget(false);
    engine::Text* goals = TextIn(card->gameObject(), "Goals", {0.04f, 0.06f}, {0.97f, 0.94f},
                                 kGoalsSize, engine::TextAnchor::MiddleLeft);
    auto* objective = card->gameObject().AddComponent<CM_Objective>();
    objective->goalText = engine::Ref<engine::Text>(goals);
    // A view built without a controller still gets its objective; it is then known through the
    // returned struct alone.
    if (controller) controller->Objective = engine::Ref<engine::GameObject>(&card->gameObject());
    return objective;
}

}  // namespace

// To be run once per view: a second call would add another page and enlarge the continue label
// again.
Built Build(engine::RectTransform& view, engine::GameObject* headQuarter,
            engine::Text* continueLabel, CityMapController* controller, Limits limits) {
    engine::GameObject& root = view.gameObject();
    const bool active = root.ActiveSelf();
    // Nothing built below is active in the scene until the references have been set.
    root.SetActive(false);
    MenuWidgets::Fill(Area(root, "Desk", {0, 0}, {1, 1}), kDesk)->SetRaycastTarget(false);
    // The desk is drawn first, under the continue button the view already has.
    root.transform().Find("Desk")->SetSiblingIndex(0);

    // The page stops at 0.15, above the objective's card, which ends at 0.13.
    engine::RectTransform* pageRect = Area(root, "Page", {0.05f, 0.15f}, {0.95f, 0.97f});
    MenuWidgets::Fill(pageRect, ShellLook::kPaper);
    engine::GameObject& page = pageRect->gameObject();
    TurnLayout::Picture(*Area(page, "Masthead", {0.03f, 0.90f}, {0.97f, 0.99f}),
                        "CityMap/NewspaperPage", ShellLook::kInk)
        ->SetPreserveAspect(true);
    MenuWidgets::Fill(Area(page, "RuleTop", {0.03f, 0.845f}, {0.97f, 0.85f}), ShellLook::kInk)
        ->SetRaycastTarget(false);
    MenuWidgets::Fill(Area(page, "RuleMiddle", {0.03f, 0.497f}, {0.97f, 0.50f}), ShellLook::kInk)
        ->SetRaycastTarget(false);
    // The rule stands in the middle of the gutter between the columns, which end at 0.485 and
    // begin at 0.515.
    engine::RectTransform* rule = Area(page, "RuleColumns", {0.499f, 0.04f}, {0.501f, 0.47f});
    MenuWidgets::Fill(rule, ShellLook::kMuted)->SetRaycastTarget(false);

    auto* paper = root.AddComponent<CM_NewsPaper>();
    paper->headQuarter = engine::Ref<engine::GameObject>(headQuarter);
    paper->newspaperCanvas = engine::Ref<engine::GameObject>(&root);
    paper->continueButtonText = engine::Ref<engine::Text>(continueLabel);
    // The label comes from outside with its own size, so that size is scaled in place instead of
    // being set.
    if (continueLabel) continueLabel->SetFontSize(continueLabel->FontSize() * TurnLayout::Scale());
    paper->maxHeadineLength = limits.maxHeadineLength;
    paper->longestHeadlineWord = limits.longestHeadlineWord;
    paper->date = engine::Ref<engine::Text>(TextIn(page, "Date", {0.05f, 0.855f}, {0.95f, 0.898f},
                                                   24, engine::TextAnchor::MiddleCenter));
    // A reference, not a copy: each Filler call below writes straight into the paper. The captions
    // end up as lead, left, right and the shared picture, in that order.
    std::vector<engine::Ref<engine::Text>>& captions = paper->pictureCaptions;
    // The order of these three calls fixes the indices: news[0] is the lead, news[1] the left
    // column and news[2] the right one.
    paper->news.push_back(Place(page, "Lead", 0.04f, 0.96f, 0.52f, 0.70f, 0.845f, kLeadHeadlineSize,
                                kLeadTextSize, captions));
    paper->news.push_back(Place(page, "ColumnLeft", 0.03f, 0.485f, 0.03f, 0.36f, 0.48f,
                                kColumnHeadlineSize, kColumnTextSize, captions));
    paper->news.push_back(Place(page, "ColumnRight", 0.515f, 0.97f, 0.03f, 0.36f, 0.48f,
                                kColumnHeadlineSize, kColumnTextSize, captions));
    // A week with news for neither column shows the picture once, across both.
    engine::RectTransform* both = Area(page, "BothColumns", {0.03f, 0.03f}, {0.97f, 0.48f});
    paper->bothColumnsPicture =
        engine::Ref<engine::GameObject>(&Filler(both->gameObject(), captions));
    // The paper needs the rule too, because the shared picture lies across it.
    paper->columnRule = engine::Ref<engine::GameObject>(&rule->gameObject());

    Built built;
    built.newspaper = paper;
    built.objective = Objective(root, controller);
    root.SetActive(active);
    return built;
}

}  // namespace NewspaperBuilder
