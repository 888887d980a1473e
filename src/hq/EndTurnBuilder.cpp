/*
 * Builds the end-turn interface in code: a calendar button with a weeks-left ring on the map's
 * interface, and a hidden confirmation card on the canvas. Build creates both, gives the calendar
 * its canvas, registers the dialog with the map's screens and then calls Connect, which points the
 * hooks of other modules at static functions here. Button clicks reach their components through
 * weak references, so a click after a component is gone does nothing.
 */
#include "hq/EndTurnBuilder.h"

#include <string>

#include "citymap/CityMapServices.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hq/CM_Calendar.h"
#include "hq/CM_EndTurn.h"
#include "hq/RemainingTimeDisplay.h"
#include "hq/TurnLayout.h"
#include "interface/TooltipKeepClear.h"
#include "interface/miniTooltip.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace EndTurnBuilder {
namespace {

constexpr engine::Vector2 kCalendarSize{270, 300};
constexpr engine::Vector2 kCalendarTopRight{-170, -20};
constexpr engine::Vector2 kWeeksLeftSize{120, 120};
constexpr engine::Vector2 kCardSize{820, 380};
constexpr engine::Vector2 kCardButtonSize{300, 96};

// Places a centred line of text in a horizontal strip of the parent. bottom and top are fractions
// of the parent's height, counted from its lower edge, and 6% stays free on each side; in the
// calendar, 270 wide, a band is about 238 wide.
engine::Text* Band(engine::GameObject& parent, const std::string& name, float bottom, float top,
                   float fontSize, engine::Color color) {
    return TurnLayout::TextIn(parent, name, {0.06f, bottom}, {0.94f, top}, fontSize, color,
                              engine::TextAnchor::MiddleCenter);
}

CM_Calendar* BuildCalendar(engine::RectTransform& mapInterface) {
    const float scale = TurnLayout::Scale();
    // On a landscape screen the member's stats card takes the lower right corner, so the
    // calendar hangs at the top beside the settings; a portrait phone has room below.
    const bool portrait = scale > 1;
    const engine::Vector2 corner = portrait ? engine::Vector2{1, 0} : engine::Vector2{1, 1};
    engine::RectTransform* rect =
        MenuWidgets::Box("Calendar", mapInterface.gameObject(), corner, {0, 0}, kCalendarSize);
    // Pivot and anchor share the corner, so the offset below is measured from corner to corner and
    // scaling grows the calendar inwards, not off the screen.
    rect->SetPivot(corner);
    rect->SetAnchoredPosition(portrait ? engine::Vector2{-24, 24} : kCalendarTopRight);
    rect->transform().SetLocalScale({scale, scale, 1});
    engine::GameObject& root = rect->gameObject();
    // The picture has to catch the pointer for the button on the same object to be clicked.
    TurnLayout::Picture(*rect, "CityMap/Calendar", ShellLook::kPaper)->SetRaycastTarget(true);
    auto* button = root.AddComponent<engine::Button>();

    // A card beside the pointer never hides the button that ends the planning.
    root.AddComponent<TooltipKeepClear>();
    auto* calendar = root.AddComponent<CM_Calendar>();
    calendar->month =
        engine::Ref<engine::Text>(Band(root, "Month", 0.72f, 0.87f, 28, ShellLook::kPaper));
    calendar->day = engine::Ref<engine::Text>(Band(root, "Day", 0.42f, 0.71f, 64, ShellLook::kInk));
    calendar->year =
        engine::Ref<engine::Text>(Band(root, "Year", 0.28f, 0.42f, 24, ShellLook::kMuted));
    calendar->endTurnText =
        engine::Ref<engine::Text>(Band(root, "EndPlanning", 0.02f, 0.26f, 24, ShellLook::kPaper));
    calendar->day->SetFontStyle(engine::GlyphStyle::Bold);
    calendar->endTurnText->SetFontStyle(engine::GlyphStyle::Bold);
    engine::Ref<CM_Calendar> self(calendar);
    button->onClick.AddListener([self] {
        if (CM_Calendar* c = self.Get()) c->OpenMenu();
    });

    engine::RectTransform* left =
        MenuWidgets::Box("WeeksLeft", mapInterface.gameObject(), corner, {0, 0}, kWeeksLeftSize);
    left->SetPivot(corner);
    // In portrait the ring stands left of the calendar, whose drawn width grows with the scale: at
    // 1.5 the x offset is -24 - 286 * 1.5 = -453. In landscape it hangs below, at y = -20 - 300 -
    // 12 = -332; the height needs no scaling there unless the scale drops below 1, which would
    // just widen the gap.
    left->SetAnchoredPosition(
        portrait
            ? engine::Vector2{-24 - (kCalendarSize.x + 16) * scale, 24}
            : engine::Vector2{kCalendarTopRight.x, kCalendarTopRight.y - kCalendarSize.y - 12});
    left->transform().SetLocalScale({scale, scale, 1});
    // The pointer on the ring says what it counts, as every figure of the map does.
    engine::Image* ring = TurnLayout::Picture(*left, "CityMap/WeeksLeft", ShellLook::kPaper);
    // Without this the pointer would pass through the ring and the tooltip added next would not
    // open.
    ring->SetRaycastTarget(true);
    auto* help = left->gameObject().AddComponent<miniTooltip>();
    help->type = Tooltip::TooltipType::Unsorted;
    help->matchingKeyID = static_cast<int>(Tooltip::Unsorted::WeeksLeft);
    engine::Text* count = Band(left->gameObject(), "Count", 0.08f, 0.62f, 44, ShellLook::kInk);
    count->SetFontStyle(engine::GlyphStyle::Bold);
    // The display component sits on the text's own object, so the count is kept current there and
    // the builder sets no number.
    count->gameObject().AddComponent<RemainingTimeDisplay>();
    return calendar;
}

// centreX is a fraction of the card's width. With the card 820 wide, 0.28 and 0.72 put the centres
// near 230 and 590, so two buttons of 300 leave about 60 between them.
engine::Button* CardButton(engine::GameObject& card, const std::string& name, float centreX,
                           engine::Color fill) {
    engine::Button* button =
        MenuWidgets::TextButton(card, name, {centreX, 0}, {0, 0}, kCardButtonSize, fill);
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    // With the pivot on the lower edge, the button stands 40 above the card's bottom and reaches
    // up to 136, below the question's area, which starts at 160.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 40});
    return button;
}

// The darkening and the card are both children of one root, so switching the root shows or hides
// them together.
CM_EndTurn* BuildDialog(engine::RectTransform& canvas) {
    engine::RectTransform* root = MenuWidgets::Stretched("EndTurn", canvas.gameObject());
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", root->gameObject()),
                      ShellLook::kDarkening);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", root->gameObject(), {0.5f, 0.5f}, {0, 0}, kCardSize);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    const float scale = TurnLayout::Scale();
    // Scaling the card alone leaves the darkening stretched over the whole canvas.
    card->transform().SetLocalScale({scale, scale, 1});
    engine::RectTransform* bar =
        engine::RectTransform::CreateObject("AccentBar", &card->gameObject());
    // The anchors span the card's upper edge, so a size delta of {0, 10} means the full width and
    // a height of 10.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 10});
    MenuWidgets::Fill(bar, ShellLook::kAccent)->SetRaycastTarget(false);
    engine::Text* question = MenuWidgets::Label(card->gameObject(), "Question",
                                                ShellLook::kBodyFontSize, ShellLook::kInk);
    auto* questionRect = question->gameObject().GetComponent<engine::RectTransform>();
    questionRect->SetAnchors({0, 0}, {1, 1});
    // The margins leave the question 820 - 96 = 724 by 380 - 200 = 180 units, clear of the buttons
    // below.
    questionRect->SetOffsetMin({48, 160});
    questionRect->SetOffsetMax({-48, -40});
    question->SetWrapping(true);

    engine::Button* yes = CardButton(card->gameObject(), "Confirm", 0.72f, ShellLook::kAccent);
    engine::Button* no = CardButton(card->gameObject(), "Cancel", 0.28f, ShellLook::kMuted);
    auto* dialog = card->gameObject().AddComponent<CM_EndTurn>();
    dialog->dialogueText = engine::Ref<engine::Text>(question);
    dialog->dialogue_Yes = engine::Ref<engine::Text>(MenuWidgets::FirstText(&yes->gameObject()));
    dialog->dialogue_No = engine::Ref<engine::Text>(MenuWidgets::FirstText(&no->gameObject()));
    dialog->confirmButton = engine::Ref<engine::Button>(yes);
    dialog->cancelButton = engine::Ref<engine::Button>(no);
    engine::Ref<CM_EndTurn> self(dialog);
    yes->onClick.AddListener([self] {
        if (CM_EndTurn* d = self.Get()) d->EndTurn();
    });
    no->onClick.AddListener([self] {
        if (CM_EndTurn* d = self.Get()) d->CloseThis();
    });
    // Hidden last, once the texts, buttons and listeners are in place, so the question waits until
    // it is opened.
    root->gameObject().SetActive(false);
    return dialog;
}

}  // namespace

Built Build(engine::RectTransform& canvas, engine::RectTransform& mapInterface,
            UI_CityMap& registry) {
    Built built;
    built.calendar = BuildCalendar(mapInterface);
    built.dialog = BuildDialog(canvas);
    built.calendar->menu_canvas = engine::Ref<engine::GameObject>(&canvas.gameObject());
    // The registry holds the component on the card, not the root object that was switched off.
    registry.EndTurn = engine::Ref<engine::Behaviour>(built.dialog);
    Connect();
    return built;
}

void Connect() {
    // The pointer flag is static and outlives a calendar, so it is cleared for the newly built
    // one.
    CM_Calendar::SetPointerOverEndTurn(false);
    // These assignments replace earlier hooks instead of adding to them, so calling Connect again
    // is harmless. The lambdas capture nothing and hold no pointer to the objects built.
    MarkerServices::PointerOverEndTurn = [] { return CM_Calendar::PointerOverEndTurn(); };
    UserInput::hooks.closeEndTurn = [] { return CM_EndTurn::CloseOnBack(); };
    CityMapServices::UpdateRemainingTime = [] { RemainingTimeDisplay::UpdateTime(); };
}

}  // namespace EndTurnBuilder
