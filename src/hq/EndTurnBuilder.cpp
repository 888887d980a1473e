#include "hq/EndTurnBuilder.h"

#include <string>

#include "citymap/CityMapServices.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hq/CM_Calendar.h"
#include "hq/CM_EndTurn.h"
#include "hq/RemainingTimeDisplay.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace EndTurnBuilder {
namespace {

constexpr engine::Vector2 kCalendarSize{250, 270};
constexpr engine::Vector2 kCardSize{820, 380};
constexpr engine::Vector2 kCardButtonSize{300, 96};

engine::Text* Band(engine::GameObject& parent, const std::string& name, float bottom, float top,
                   float fontSize, engine::Color color) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0.06f, bottom}, {0.94f, top});
    rect->SetSizeDelta({0, 0});
    engine::Text* text = MenuWidgets::Label(rect->gameObject(), "Text", fontSize, color);
    text->SetRaycastTarget(false);
    return text;
}

CM_Calendar* BuildCalendar(engine::RectTransform& mapInterface) {
    engine::RectTransform* rect =
        MenuWidgets::Box("Calendar", mapInterface.gameObject(), {1, 0}, {-24, 24}, kCalendarSize);
    rect->SetPivot({1, 0});
    rect->SetAnchoredPosition({-24, 24});
    engine::GameObject& root = rect->gameObject();
    auto* sheet = root.AddComponent<engine::Image>();
    if (auto svg = engine::Resources::Load<engine::VectorImage>("CityMap/Calendar"))
        sheet->SetVectorImage(engine::Picture::Of(svg));
    else
        sheet->SetColor(ShellLook::kPaper);
    auto* button = root.AddComponent<engine::Button>();

    auto* calendar = root.AddComponent<CM_Calendar>();
    calendar->month =
        engine::Ref<engine::Text>(Band(root, "Month", 0.70f, 0.86f, 30, ShellLook::kPaper));
    calendar->day = engine::Ref<engine::Text>(Band(root, "Day", 0.40f, 0.70f, 76, ShellLook::kInk));
    calendar->year =
        engine::Ref<engine::Text>(Band(root, "Year", 0.28f, 0.40f, 28, ShellLook::kMuted));
    calendar->endTurnText =
        engine::Ref<engine::Text>(Band(root, "EndPlanning", 0.03f, 0.24f, 26, ShellLook::kPaper));
    calendar->day->SetFontStyle(engine::GlyphStyle::Bold);
    calendar->endTurnText->SetFontStyle(engine::GlyphStyle::Bold);
    engine::Ref<CM_Calendar> self(calendar);
    button->onClick.AddListener([self] {
        if (CM_Calendar* c = self.Get()) c->OpenMenu();
    });

    engine::RectTransform* left =
        MenuWidgets::Box("WeeksLeft", mapInterface.gameObject(), {1, 0}, {0, 0}, {120, 120});
    left->SetPivot({1, 0});
    left->SetAnchoredPosition({-24 - kCalendarSize.x - 16, 24});
    if (auto svg = engine::Resources::Load<engine::VectorImage>("CityMap/WeeksLeft"))
        left->gameObject().AddComponent<engine::Image>()->SetVectorImage(engine::Picture::Of(svg));
    else
        MenuWidgets::Fill(left, ShellLook::kPaper);
    engine::Text* count = Band(left->gameObject(), "Count", 0.08f, 0.62f, 44, ShellLook::kInk);
    count->SetFontStyle(engine::GlyphStyle::Bold);
    count->gameObject().AddComponent<RemainingTimeDisplay>();
    return calendar;
}

engine::Button* CardButton(engine::GameObject& card, const std::string& name, float centreX,
                           engine::Color fill) {
    engine::Button* button =
        MenuWidgets::TextButton(card, name, {centreX, 0}, {0, 0}, kCardButtonSize, fill);
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 40});
    return button;
}

CM_EndTurn* BuildDialog(engine::RectTransform& canvas) {
    engine::RectTransform* root = MenuWidgets::Stretched("EndTurn", canvas.gameObject());
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", root->gameObject()),
                      ShellLook::kDarkening);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", root->gameObject(), {0.5f, 0.5f}, {0, 0}, kCardSize);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::RectTransform* bar =
        engine::RectTransform::CreateObject("AccentBar", &card->gameObject());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 10});
    MenuWidgets::Fill(bar, ShellLook::kAccent)->SetRaycastTarget(false);
    engine::Text* question = MenuWidgets::Label(card->gameObject(), "Question",
                                                ShellLook::kBodyFontSize, ShellLook::kInk);
    auto* questionRect = question->gameObject().GetComponent<engine::RectTransform>();
    questionRect->SetAnchors({0, 0}, {1, 1});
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
    registry.EndTurn = engine::Ref<engine::Behaviour>(built.dialog);
    Connect();
    return built;
}

void Connect() {
    CM_Calendar::SetPointerOverEndTurn(false);
    MarkerServices::PointerOverEndTurn = [] { return CM_Calendar::PointerOverEndTurn(); };
    UserInput::hooks.closeEndTurn = [] { return CM_EndTurn::CloseOnBack(); };
    CityMapServices::UpdateRemainingTime = [] { RemainingTimeDisplay::UpdateTime(); };
}

}  // namespace EndTurnBuilder
