#include "scenes/WeekEndResults.h"

#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "game/actions/WeeklySummaryNumbers.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

void WeeklySummary::ShowWeek() {
    if (shown_) return;
    shown_ = true;
    WeeklySummaryNumbers numbers;
    if (DataController* run = DataController::instance.Get())
        numbers = WeeklySummaryNumbers::TakeFrom(*run);
    else
        engine::Log::Error("Summary\tNo run to sum up the week of; the summary shows zeros.\n");
    if (engine::Text* date = date_text.Get()) date->SetText(numbers.date);
    auto show = [this](const engine::Ref<engine::Text>& field, int value) {
        engine::Text* text = field.Get();
        if (!text) return;
        const WeeklySummaryNumbers::Shown shown = WeeklySummaryNumbers::Format(value);
        text->SetText(shown.text);
        if (shown.negative) text->SetColor(negativeNumberColor);
    };
    show(moraleWeeklyDeclineNumber, numbers.moraleWeeklyDecline);
    show(moraleMissionsNumber, numbers.moraleMissions);
    show(moraleEventsNumber, numbers.moraleEvents);
    show(moraleArrestsNumber, numbers.moraleArrests);
    show(moraleDeathsNumber, numbers.moraleDeaths);
    show(moraleReleasesNumber, numbers.moraleReleases);
    show(moraleTotalNumber, numbers.moraleTotal);
    show(supporterWeeklyDeclineNumber, numbers.supporterWeeklyDecline);
    show(supporterMissionsNumber, numbers.supporterMissions);
    show(supporterEventsNumber, numbers.supporterEvents);
    show(supporterTotalNumber, numbers.supporterTotal);
}

namespace WeekEndResults {

namespace {

using Sum = LocalisationUI::WeekSumUp;

// Above the chapter scene that may still be unloading, below the pause and options menus.
constexpr int kSortingOrder = 40;
constexpr float kCardWidth = 860;
constexpr float kRowWidth = 760;
constexpr float kLineHeight = 40;
constexpr float kHeadingHeight = 48;
constexpr float kNumberWidth = 150;
constexpr float kHeadingFontSize = 32;
constexpr float kTitleFontSize = 40;

// Lays the card out from the top down, so a block can grow without its neighbours moving by
// hand.
class Column {
public:
    explicit Column(engine::GameObject& card) : card_(card) {}

    float Height() const { return y_; }
    void Skip(float height) { y_ += height; }

    engine::Text* Line(const std::string& name, float height, float fontSize, engine::Color color,
                       const std::string& text) {
        engine::Text* label =
            MenuWidgets::Label(Place(name, height)->gameObject(), "Text", fontSize, color);
        label->SetText(text);
        return label;
    }
    // A caption on the left, its number on the right; the number's text is returned.
    engine::Text* Figure(const std::string& name, const std::string& caption, bool total) {
        engine::RectTransform* row = Place(name, total ? kHeadingHeight : kLineHeight);
        if (total) {
            engine::RectTransform* rule =
                MenuWidgets::Box("Rule", row->gameObject(), {0.5f, 1}, {0, -1}, {kRowWidth, 2});
            MenuWidgets::Fill(rule, ShellLook::kMuted);
        }
        engine::RectTransform* left =
            MenuWidgets::Stretched("Caption", row->gameObject(), {}, {-kNumberWidth, 0});
        engine::Text* label = MenuWidgets::Label(left->gameObject(), "Text",
                                                 ShellLook::kLineFontSize, ShellLook::kInk);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
        label->SetText(caption);
        engine::RectTransform* right =
            engine::RectTransform::CreateObject("Number", &row->gameObject());
        right->SetAnchors({1, 0}, {1, 1});
        right->SetPivot({1, 0.5f});
        right->SetAnchoredPosition({0, 0});
        right->SetSizeDelta({kNumberWidth, 0});
        engine::Text* number = MenuWidgets::Label(right->gameObject(), "Text",
                                                  ShellLook::kLineFontSize, ShellLook::kInk);
        number->SetAlignment(engine::TextAnchor::MiddleRight);
        number->SetWrapping(false);
        return number;
    }

private:
    engine::RectTransform* Place(const std::string& name, float height) {
        engine::RectTransform* rect =
            MenuWidgets::Box(name, card_, {0.5f, 1}, {0, -y_ - height / 2}, {kRowWidth, height});
        y_ += height;
        return rect;
    }

    engine::GameObject& card_;
    float y_ = 28;
};

// One press goes on; a second one while the chapter loads would load it twice.
void Continue(const engine::Ref<engine::Button>& button) {
    engine::Button* pressed = button.Get();
    if (pressed && !pressed->Interactable()) return;
    if (pressed) pressed->SetInteractable(false);
    const std::string chapter = VOVER_Scene::Game_CurrentChapter();
    if (VOVER_Scene::Load(chapter)) return;
    engine::Log::Error("Summary\tThe chapter scene " + chapter +
                       " could not be loaded; the summary stays open.\n");
    if (pressed) pressed->SetInteractable(true);
}

}  // namespace

void Build(engine::Scene scene) {
    const LocalisationUI& ui = Localisation::ui();
    engine::RectTransform* canvas = MenuWidgets::Canvas(kCanvas, kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    engine::RectTransform* card = MenuWidgets::Box("Card", root, {0.5f, 0.5f}, {}, {kCardWidth, 0});
    MenuWidgets::Fill(card, ShellLook::kPaper);

    auto* summary = root.AddComponent<WeeklySummary>();
    summary->negativeNumberColor = ShellLook::kAccent;
    Column column(card->gameObject());
    column.Line("Title", 60, kTitleFontSize, ShellLook::kInk,
                ui.MissionResults(LocalisationUI::MissionResult::WeekResults));
    summary->date_text = engine::Ref<engine::Text>(
        column.Line("Date", kLineHeight, ShellLook::kLineFontSize, ShellLook::kMuted, {}));
    column.Skip(16);

    auto figure = [&](const std::string& name, Sum caption) {
        return engine::Ref<engine::Text>(
            column.Figure(name, ui.WeekSumUpText(caption), caption == Sum::total));
    };
    column
        .Line("MoraleHeading", kHeadingHeight, kHeadingFontSize, ShellLook::kInk,
              ui.CityMapText(LocalisationUI::CityMap::Moralebar))
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    summary->moraleWeeklyDeclineNumber = figure("MoraleWeeklyDecline", Sum::weeklyDecline);
    summary->moraleMissionsNumber = figure("MoraleMissions", Sum::missions);
    summary->moraleEventsNumber = figure("MoraleEvents", Sum::events);
    summary->moraleArrestsNumber = figure("MoraleArrests", Sum::arrests);
    summary->moraleDeathsNumber = figure("MoraleDeaths", Sum::deaths);
    summary->moraleReleasesNumber = figure("MoraleReleases", Sum::releases);
    summary->moraleTotalNumber = figure("MoraleTotal", Sum::total);
    column.Skip(20);
    column
        .Line("SupporterHeading", kHeadingHeight, kHeadingFontSize, ShellLook::kInk,
              ui.CityMapText(LocalisationUI::CityMap::Supporters))
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    summary->supporterWeeklyDeclineNumber = figure("SupporterWeeklyDecline", Sum::weeklyDecline);
    summary->supporterMissionsNumber = figure("SupporterMissions", Sum::missions);
    summary->supporterEventsNumber = figure("SupporterEvents", Sum::events);
    summary->supporterTotalNumber = figure("SupporterTotal", Sum::total);
    column.Skip(28);

    constexpr float kButtonHeight = 84;
    engine::Button* button = MenuWidgets::TextButton(
        card->gameObject(), "ContinueButton", {0.5f, 1}, {0, -column.Height() - kButtonHeight / 2},
        {480, kButtonHeight}, ShellLook::kAccent);
    column.Skip(kButtonHeight + 28);
    MenuWidgets::FirstText(&button->gameObject())
        ->SetText(ui.BaseText(LocalisationUI::Base::Continue));
    engine::Ref<engine::Button> self(button);
    button->onClick.AddListener([self] { Continue(self); });
    card->SetSizeDelta({kCardWidth, column.Height()});
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&button->gameObject());
}

}  // namespace WeekEndResults
