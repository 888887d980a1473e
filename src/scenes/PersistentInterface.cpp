/*
 * Creates three pieces of interface, the confirm dialog, the message log and the tooltip, each on
 * a canvas of its own in the foreground sorting layer. The helpers at the top build canvases,
 * stretched boxes, panels, labels and buttons; the three creators assemble them and fill in the
 * fields of the component they return. The sorting orders decide which piece covers which. The
 * dialog and the tooltip are looked up through their static instance first, so a repeated call
 * gives back the one that still exists.
 */
#include "scenes/PersistentInterface.h"

#include <string>

#include "base/VOVER_Const.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "perks/PerkCard.h"
#include "ui/ConfirmWindow.h"
#include "ui/DarkeningPanel.h"
#include "ui/GameLogMessageTemplate.h"
#include "ui/GameMessageLog.h"
#include "ui/MissionCard.h"
#include "ui/ShellLook.h"
#include "ui/TooltipCard.h"

namespace {

// The log is the lowest of the three, so an open dialog covers the messages.
constexpr int kLogSortingOrder = 80;
constexpr int kConfirmSortingOrder = 90;
// Above every other shell canvas: a card is asked for over whatever the pointer is on.
constexpr int kTooltipSortingOrder = 100;
constexpr engine::Vector2 kCardSize{920, 500};

// The layer is set by name, so each creator calls SortingLayer::Define before coming here. Keep
// that order when adding another canvas.
engine::RectTransform* ShellCanvas(const std::string& name, int sortingOrder, engine::Scene scene) {
    engine::GameObject* object = engine::GameObject::Create(name, scene);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
    // Halfway between width and height keeps the card readable on tall phones and wide desktops.
    object->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    return rect;
}

// With the anchors in the parent's corners the offsets act as margins: positive values in
// offsetMin and negative ones in offsetMax move the edges inwards. The defaults fill the parent
// completely.
engine::RectTransform* Stretched(const std::string& name, engine::GameObject& parent,
                                 engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// Returns the image so that a caller can adjust it further, as the accent bar does to let clicks
// pass.
engine::Image* Panel(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, float fontSize,
                    engine::Color color, engine::Vector2 offsetMin = {},
                    engine::Vector2 offsetMax = {}) {
    auto* text =
        Stretched(name, parent, offsetMin, offsetMax)->gameObject().AddComponent<engine::Text>();
    // The text is no raycast target, because it lies over its parent: on a button it would
    // otherwise catch the pointer in the button's place.
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

// centreX is a share of the card's width. On the 920 wide card 0.28 and 0.72 put the centres at
// 257.6 and 662.4, about 405 apart, so two buttons of 300 leave roughly 105 between them. The
// label is left empty and no listener is added; both are up to the caller.
engine::GameObject& CardButton(engine::GameObject& card, const std::string& name, float centreX,
                               engine::Color fill) {
    auto* rect = engine::RectTransform::CreateObject(name, &card);
    rect->SetAnchors({centreX, 0}, {centreX, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 40});
    rect->SetSizeDelta({300, 96});
    Panel(rect, fill);
    rect->gameObject().AddComponent<engine::Button>();
    Label(rect->gameObject(), "Label", ShellLook::kBodyFontSize, ShellLook::kPaper);
    return rect->gameObject();
}

}  // namespace

ConfirmWindow& CreateConfirmWindow(engine::Scene scene) {
    // A return to the main menu boots this scene again; the dialog of the first boot outlives
    // it, and a second one would stay behind as an empty canvas each time.
    if (ConfirmWindow* kept = ConfirmWindow::instance.Get()) return *kept;
    engine::SortingLayer::Define({std::string(VOVER_Const::UILAYER_Foreground)});
    engine::RectTransform* canvas = ShellCanvas("ConfirmWindowCanvas", kConfirmSortingOrder, scene);
    engine::GameObject* holder = &Stretched("ConfirmWindow", canvas->gameObject())->gameObject();

    // The whole visible dialog hangs below this one object, so a single switch shows or hides the
    // darkening and the card together.
    engine::RectTransform* cardRoot = Stretched("ConfirmCard", *holder);
    // The darkening both dims the game and tells the map to ignore clicks behind the card.
    engine::RectTransform* darkening = Stretched("Darkening", cardRoot->gameObject());
    Panel(darkening, ShellLook::kDarkening);
    darkening->gameObject().AddComponent<DarkeningPanel>();

    auto* card = engine::RectTransform::CreateObject("Card", &cardRoot->gameObject());
    card->SetSizeDelta(kCardSize);
    Panel(card, ShellLook::kPaper);
    auto* bar = engine::RectTransform::CreateObject("AccentBar", &card->gameObject());
    // Anchored along the card's top edge with a width delta of 0, the bar is as wide as the card
    // and hangs 10 units down from the edge.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 10});
    Panel(bar, ShellLook::kAccent)->SetRaycastTarget(false);
    // On the 500 high card the margins of 160 below and 40 above leave 300 for the text. The
    // buttons reach up to 40 + 96 = 136, so 24 units stay free between them and the text.
    engine::Text* proposition = Label(card->gameObject(), "Proposition", ShellLook::kBodyFontSize,
                                      ShellLook::kInk, {48, 160}, {-48, -40});

    engine::GameObject& yes =
        CardButton(card->gameObject(), "YesButton", 0.72f, ShellLook::kAccent);
    engine::GameObject& no = CardButton(card->gameObject(), "NoButton", 0.28f, ShellLook::kMuted);

    auto* window = holder->AddComponent<ConfirmWindow>();
    window->confirmCard = engine::Ref<engine::GameObject>(&cardRoot->gameObject());
    window->noButton = engine::Ref<engine::GameObject>(&no);
    window->proposition = engine::Ref<engine::Text>(proposition);
    window->yesLabel = engine::Ref<engine::Text>(yes.GetComponentInChildren<engine::Text>(true));
    window->noLabel = engine::Ref<engine::Text>(no.GetComponentInChildren<engine::Text>(true));
    // Comes after both label references are set, since CardButton leaves the labels without words.
    window->UpdateButtonLabels();
    engine::Ref<ConfirmWindow> self(window);
    yes.GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->Button_Confirm();
    });
    no.GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->Button_Cancel();
    });
    // Hides only the card. The holder with the window component stays active and can show the card
    // again.
    cardRoot->gameObject().SetActive(false);
    return *window;
}

// Measured from the bottom: on a canvas 1000 units high the log begins at 820, which is 180 below
// the top.
constexpr float kLogTop = 0.82f;

GameMessageLog& CreateMessageLog(engine::Scene scene) {
    engine::SortingLayer::Define({std::string(VOVER_Const::UILAYER_Foreground)});
    engine::RectTransform* canvas = ShellCanvas("GameMessageLogCanvas", kLogSortingOrder, scene);
    auto* rect = engine::RectTransform::CreateObject("GameMessageLog", &canvas->gameObject());
    // A fixed share of the height below the top: on an upright phone the map's back button
    // reaches far lower than on a wide screen, and a line must not lie over it.
    rect->SetAnchors({0, kLogTop}, {0, kLogTop});
    // The pivot in the upper left corner makes the log grow downwards from kLogTop, however many
    // lines it holds.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({32, 0});
    const engine::Vector2 line = GameLogMessageTemplate::kSize;
    // Added before the size is set, because the number of lines is read from the component.
    auto* log = rect->gameObject().AddComponent<GameMessageLog>();
    rect->SetSizeDelta({line.x, line.y * static_cast<float>(log->logLength)});
    // The first line lies at 0, so the last one is logLength - 1 heights further down: five lines
    // of 60 would put it at -240.
    const float lastRow = -line.y * static_cast<float>(log->logLength - 1);
    log->messageSizeX = line.x;
    log->messageSizeY = line.y;
    log->firstPosition = {0, 0};
    log->lastPosition = {0, lastRow};
    // Lines enter at the height of the first row and leave at that of the last. Both points lie a
    // line's width plus 100 to the left, more than the log's inset of 32, so a line there is fully
    // off the screen.
    log->inPosition = {-(line.x + 100), 0};
    log->outPosition = {-(line.x + 100), lastRow};
    log->myCanvas = engine::Ref<engine::GameObject>(&canvas->gameObject());
    // Built on the log's canvas, so the mission card shares its sorting order and also lies below
    // the dialog.
    log->missionCard = MissionCard::Build(canvas->gameObject());
    PerkCard::AttachToLog(*log);
    return *log;
}

// The card is returned as its base type Tooltip, so callers do not depend on how it is drawn.
Tooltip& CreateTooltip(engine::Scene scene) {
    if (Tooltip* kept = Tooltip::instance.Get()) return *kept;
    engine::SortingLayer::Define({std::string(VOVER_Const::UILAYER_Foreground)});
    engine::RectTransform* canvas = ShellCanvas("TooltipCanvas", kTooltipSortingOrder, scene);
    TooltipCard& card = TooltipCard::Build(canvas->gameObject());
    // The canvas is the root of the tooltip's objects, so keeping it keeps the card below it. That
    // is what lets a later call find the instance and return early.
    engine::DontDestroyOnLoad(&canvas->gameObject());
    return card;
}
