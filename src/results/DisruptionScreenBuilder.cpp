#include "results/DisruptionScreenBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hq/TurnLayout.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "resolution/MissionDisruption.h"
#include "results/DisruptionCard.h"
#include "results/DisruptionScreenInput.h"
#include "results/MissionDisruptionBar.h"
#include "results/MissionDisruptionView.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/TutorialManager.h"

namespace DisruptionScreenBuilder {
namespace {

using engine::Vector2;
using TurnLayout::Area;

constexpr engine::Color kCardFill{0.85f, 0.81f, 0.72f, 1};
constexpr engine::Color kCardEdge{0.55f, 0.51f, 0.45f, 1};
constexpr engine::Color kBubble{1, 0.99f, 0.95f, 1};
constexpr float kTextSize = 30;
constexpr float kTitleSize = 30;
constexpr float kHintSize = 24;
constexpr float kStickerSize = 100;
constexpr int kResultSlots = 5;
constexpr int kItemSlots = 2;

// Where the pieces sit on the pop-up's paper: side by side on a wide screen, stacked on a tall one.
struct Layout {
    Vector2 panelMin, panelMax;
    Vector2 cardMin, cardMax;
    Vector2 textMin, textMax;
    Vector2 clockMin, clockMax;
    Vector2 barMin, barMax;
    Vector2 bubbleMin, bubbleMax;
    Vector2 reactionsMin, reactionsMax;
};

Layout ForScreen() {
    if (engine::Screen::Height() > engine::Screen::Width())
        return {{0.03f, 0.03f},  {0.97f, 0.97f},  {0.05f, 0.71f},  {0.95f, 0.975f}, {0.05f, 0.47f},
                {0.95f, 0.70f},  {0.05f, 0.395f}, {0.15f, 0.445f}, {0.17f, 0.41f},  {0.55f, 0.43f},
                {0.58f, 0.385f}, {0.95f, 0.46f},  {0.03f, 0.02f},  {0.97f, 0.375f}};
    return {{0.05f, 0.05f},  {0.95f, 0.95f},  {0.025f, 0.41f}, {0.30f, 0.97f},  {0.33f, 0.56f},
            {0.975f, 0.97f}, {0.33f, 0.40f},  {0.38f, 0.50f},  {0.40f, 0.435f}, {0.62f, 0.465f},
            {0.65f, 0.40f},  {0.975f, 0.54f}, {0.025f, 0.03f}, {0.975f, 0.37f}};
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, Vector2 min,
                       Vector2 max) {
    auto* image = Area(parent, name, min, max)->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Words(engine::GameObject& parent, const std::string& name, Vector2 min, Vector2 max,
                    float size, engine::TextAnchor alignment) {
    return TurnLayout::TextIn(parent, name, min, max, size, ShellLook::kInk, alignment);
}

// A framed card face: a darker edge around the card's own fill.
engine::Image* CardFace(engine::RectTransform& rect) {
    MenuWidgets::Fill(&rect, kCardEdge)->SetRaycastTarget(false);
    return MenuWidgets::Fill(MenuWidgets::Stretched("Face", rect.gameObject(), {4, 4}, {-4, -4}),
                             kCardFill);
}

// A row of small icons, each in a container that the card shows and hides.
void SmallIcons(DisruptionCard& card, engine::GameObject& parent, int count, Vector2 min,
                Vector2 max, bool withHelp) {
    engine::RectTransform* row = Area(parent, "SmallIcons", min, max);
    const float width = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float left = width * static_cast<float>(i);
        engine::RectTransform* slot = Area(row->gameObject(), "Slot" + std::to_string(i),
                                           {left + width * 0.08f, 0}, {left + width * 0.92f, 1});
        engine::Image* icon = Picture(slot->gameObject(), "Icon", {0, 0}, {1, 1});
        if (withHelp) {
            icon->SetRaycastTarget(true);
            icon->gameObject().AddComponent<miniTooltip>();
        }
        card.smallAttributes.emplace_back(icon);
        slot->gameObject().SetActive(false);
    }
}

DisruptionCard* DisruptionFace(engine::GameObject& panel, const Layout& layout) {
    engine::RectTransform* rect = Area(panel, "DisruptionCard", layout.cardMin, layout.cardMax);
    CardFace(*rect)->SetRaycastTarget(false);
    engine::GameObject& face = rect->gameObject();
    auto* card = face.AddComponent<DisruptionCard>();
    engine::Text* title = Words(face, "Title", {0.04f, 0.84f}, {0.96f, 0.98f}, kTitleSize,
                                engine::TextAnchor::MiddleCenter);
    title->SetFontStyle(engine::GlyphStyle::Bold);
    card->cardTitle = engine::Ref<engine::Text>(title);
    card->bigPicture =
        engine::Ref<engine::Image>(Picture(face, "Picture", {0.1f, 0.28f}, {0.9f, 0.83f}));
    SmallIcons(*card, face, kResultSlots, {0.04f, 0.04f}, {0.96f, 0.25f}, true);
    return card;
}

DisruptionCard* ReactionCard(engine::GameObject& row, MissionDisruptionView::Reaction& reaction,
                             int index, const char* name) {
    constexpr float kGap = 0.025f;
    const float width = (1 - 2 * kGap) / 3;
    const float left = (width + kGap) * static_cast<float>(index);
    engine::RectTransform* rect = Area(row, name, {left, 0}, {left + width, 1});
    engine::GameObject& object = rect->gameObject();
    engine::Image* face = CardFace(*rect);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    auto* card = object.AddComponent<DisruptionCard>();
    engine::Text* title = Words(object, "Title", {0.05f, 0.80f}, {0.95f, 0.98f}, kTitleSize,
                                engine::TextAnchor::MiddleCenter);
    title->SetFontStyle(engine::GlyphStyle::Bold);
    card->cardTitle = engine::Ref<engine::Text>(title);
    card->bigPicture =
        engine::Ref<engine::Image>(Picture(object, "Picture", {0.12f, 0.30f}, {0.78f, 0.78f}));
    engine::RectTransform* sticker =
        MenuWidgets::Box("Sticker", object, {0.76f, 0.64f}, {0, 0}, {kStickerSize, kStickerSize});
    MenuWidgets::Fill(sticker, ShellLook::kPaper)->SetRaycastTarget(false);
    card->helpfulItemSticker = engine::Ref<engine::GameObject>(&sticker->gameObject());
    card->helpfulItemImage = engine::Ref<engine::Image>(
        Picture(sticker->gameObject(), "Item", {0.08f, 0.08f}, {0.92f, 0.92f}));
    sticker->gameObject().SetActive(false);
    SmallIcons(*card, object, kItemSlots, {0.12f, 0.05f}, {0.70f, 0.27f}, false);
    Words(object, "Key", {0.76f, 0.03f}, {0.96f, 0.20f}, kHintSize,
          engine::TextAnchor::MiddleCenter)
        ->SetText(std::to_string(index + 1));
    const engine::Ref<DisruptionCard> played(card);
    button->onClick.AddListener([played] {
        if (DisruptionCard* target = played.Get()) target->PlayCard();
    });
    reaction.gameObject = engine::Ref<engine::GameObject>(&object);
    reaction.disruptionChoiceCard = engine::Ref<DisruptionCard>(card);
    return card;
}

void Countdown(engine::GameObject& panel, const Layout& layout) {
    engine::RectTransform* track = Area(panel, "CountdownTrack", layout.barMin, layout.barMax);
    MenuWidgets::Fill(track, kCardEdge)->SetRaycastTarget(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Groove", track->gameObject(), {3, 3}, {-3, -3}),
                      kBubble)
        ->SetRaycastTarget(false);
    engine::RectTransform* barRect =
        MenuWidgets::Stretched("Bar", track->gameObject(), {3, 3}, {-3, -3});
    engine::Image* bar = MenuWidgets::Fill(barRect, ShellLook::kInk);
    bar->SetRaycastTarget(false);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::RectTransform* clock = Area(panel, "Clock", layout.clockMin, layout.clockMax);
    engine::Image* faceImage = Picture(clock->gameObject(), "Face", {0, 0}, {1, 1});
    faceImage->SetVectorImage(engine::Picture::Of(
        IconManager::UngroupedSVG(std::string(IconManager::kDisruptionClockFace))));
    engine::Image* hand = Picture(clock->gameObject(), "Hand", {0, 0}, {1, 1});
    hand->SetVectorImage(engine::Picture::Of(
        IconManager::UngroupedSVG(std::string(IconManager::kDisruptionClockHand))));

    engine::GameObject& holder = clock->gameObject();
    auto* countdown = holder.AddComponent<MissionDisruptionBar>();
    countdown->disruptionBar = engine::Ref<engine::Image>(bar);
    countdown->clockHand = engine::Ref<engine::GameObject>(&hand->gameObject());
    countdown->startColor = ShellLook::kInk;
    countdown->endColor = ShellLook::kAccent;
    bar->SetEnabled(false);
}

engine::GameObject* SpeechBubble(engine::GameObject& panel, const Layout& layout) {
    engine::RectTransform* rect = Area(panel, "SpeechBubble", layout.bubbleMin, layout.bubbleMax);
    MenuWidgets::Fill(rect, ShellLook::kInk)->SetRaycastTarget(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Paper", rect->gameObject(), {3, 3}, {-3, -3}),
                      kBubble)
        ->SetRaycastTarget(false);
    engine::Text* words = Words(rect->gameObject(), "Words", {0.03f, 0.05f}, {0.97f, 0.95f},
                                kTextSize, engine::TextAnchor::MiddleCenter);
    words->SetFontStyle(engine::GlyphStyle::Italic);
    rect->gameObject().SetActive(false);
    return &rect->gameObject();
}

bool AskTutorials(std::function<void()> afterTutorials, engine::Ref<MissionDisruption> owner) {
    if (!TutorialManager::Call(VOVER::Tutorial::Disruption_Screen)) return false;
    TutorialManager::Call(VOVER::Tutorial::Consequences);
    auto id = std::make_shared<engine::SubscriptionId>(0);
    *id = TutorialManager::TutorialsEnded.Subscribe(owner.Get(), [id, afterTutorials] {
        TutorialManager::TutorialsEnded.Unsubscribe(*id);
        afterTutorials();
    });
    return true;
}

}  // namespace

MissionDisruptionView& Build(engine::RectTransform& canvas, MissionDisruption& disruption) {
    const Layout layout = ForScreen();
    auto* view = disruption.gameObject().AddComponent<MissionDisruptionView>();
    view->disruption = engine::Ref<MissionDisruption>(&disruption);
    engine::RectTransform* screenRect =
        MenuWidgets::Stretched("DisruptionScreen", canvas.gameObject());
    engine::GameObject& screen = screenRect->gameObject();
    screen.SetActive(false);
    // The darkening takes the pointer, so nothing behind the pop-up reacts while it is open.
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", screen), ShellLook::kDarkening);
    engine::RectTransform* panelRect = Area(screen, "Panel", layout.panelMin, layout.panelMax);
    MenuWidgets::Fill(panelRect, ShellLook::kPaper);
    engine::GameObject& panel = panelRect->gameObject();
    engine::RectTransform* accent = Area(panel, "Accent", {0, 1}, {1, 1});
    accent->SetPivot({0.5f, 1});
    accent->SetSizeDelta({0, 8});
    MenuWidgets::Fill(accent, ShellLook::kAccent)->SetRaycastTarget(false);

    engine::Text* text = Words(panel, "MissionText", layout.textMin, layout.textMax, kTextSize,
                               engine::TextAnchor::UpperLeft);
    view->missionDescription = engine::Ref<engine::Text>(text);
    view->disruptionCard = engine::Ref<DisruptionCard>(DisruptionFace(panel, layout));
    Countdown(panel, layout);
    engine::GameObject& reactions =
        Area(panel, "Reactions", layout.reactionsMin, layout.reactionsMax)->gameObject();
    ReactionCard(reactions, view->enforce, 0, "Enforce");
    ReactionCard(reactions, view->hide, 1, "Hide");
    ReactionCard(reactions, view->flee, 2, "Flee");
    view->speechbubble = engine::Ref<engine::GameObject>(SpeechBubble(panel, layout));
    view->disruptionScreen = engine::Ref<engine::GameObject>(&screen);
    auto* input = screen.AddComponent<DisruptionScreenInput>();
    input->disruption = engine::Ref<MissionDisruption>(&disruption);
    input->view = engine::Ref<MissionDisruptionView>(view);
    const engine::Ref<MissionDisruption> owner(&disruption);
    disruption.tutorials = [owner](std::function<void()> afterTutorials) {
        return AskTutorials(std::move(afterTutorials), owner);
    };
    view->Bind();
    return *view;
}

}  // namespace DisruptionScreenBuilder
