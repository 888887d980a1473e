#include "scenes/WeekEndResults.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/GlobalEvent.h"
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
    // A caption and how to word it, so it can be written again in another language.
    struct Caption {
        engine::Ref<engine::Text> text;
        std::function<std::string()> words;
    };

    explicit Column(engine::GameObject& card) : card_(card) {}

    const std::vector<Caption>& Captions() const { return captions_; }
    engine::Text* Worded(engine::Text* text, std::function<std::string()> words) {
        text->SetText(words());
        captions_.push_back({engine::Ref<engine::Text>(text), std::move(words)});
        return text;
    }

    float Height() const { return y_; }
    void Skip(float height) { y_ += height; }

    engine::Text* Line(const std::string& name, float height, float fontSize, engine::Color color) {
        return MenuWidgets::Label(Place(name, height)->gameObject(), "Text", fontSize, color);
    }
    // A caption on the left, its number on the right; the number's text is returned.
    engine::Text* Figure(const std::string& name, std::function<std::string()> caption,
                         bool total) {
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
        Worded(label, std::move(caption));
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
    std::vector<Caption> captions_;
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
    using UI = LocalisationUI;
    engine::RectTransform* canvas = MenuWidgets::Canvas(kCanvas, kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    engine::RectTransform* card = MenuWidgets::Box("Card", root, {0.5f, 0.5f}, {}, {kCardWidth, 0});
    MenuWidgets::Fill(card, ShellLook::kPaper);

    auto* summary = root.AddComponent<WeeklySummary>();
    summary->negativeNumberColor = ShellLook::kAccent;
    Column column(card->gameObject());
    column.Worded(column.Line("Title", 60, kTitleFontSize, ShellLook::kInk),
                  [] { return Localisation::ui().MissionResults(UI::MissionResult::WeekResults); });
    summary->date_text = engine::Ref<engine::Text>(
        column.Line("Date", kLineHeight, ShellLook::kLineFontSize, ShellLook::kMuted));
    column.Skip(16);

    auto heading = [&](const std::string& name, UI::CityMap caption) {
        column
            .Worded(column.Line(name, kHeadingHeight, kHeadingFontSize, ShellLook::kInk),
                    [caption] { return Localisation::ui().CityMapText(caption); })
            ->SetAlignment(engine::TextAnchor::MiddleLeft);
    };
    auto figure = [&](const std::string& name, Sum caption) {
        return engine::Ref<engine::Text>(column.Figure(
            name, [caption] { return Localisation::ui().WeekSumUpText(caption); },
            caption == Sum::total));
    };
    heading("MoraleHeading", UI::CityMap::Moralebar);
    summary->moraleWeeklyDeclineNumber = figure("MoraleWeeklyDecline", Sum::weeklyDecline);
    summary->moraleMissionsNumber = figure("MoraleMissions", Sum::missions);
    summary->moraleEventsNumber = figure("MoraleEvents", Sum::events);
    summary->moraleArrestsNumber = figure("MoraleArrests", Sum::arrests);
    summary->moraleDeathsNumber = figure("MoraleDeaths", Sum::deaths);
    summary->moraleReleasesNumber = figure("MoraleReleases", Sum::releases);
    summary->moraleTotalNumber = figure("MoraleTotal", Sum::total);
    column.Skip(20);
    heading("SupporterHeading", UI::CityMap::Supporters);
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
    column.Worded(MenuWidgets::FirstText(&button->gameObject()),
                  [] { return Localisation::ui().BaseText(UI::Base::Continue); });
    engine::Ref<engine::Button> self(button);
    button->onClick.AddListener([self] { Continue(self); });
    card->SetSizeDelta({kCardWidth, column.Height()});

    // The options stay open over the summary; a language chosen there rewrites its words and
    // its date, while the numbers, already taken from the run, stay as they are.
    engine::Ref<WeeklySummary> shown(summary);
    GlobalEvent::Change_UpdateLanguage.Subscribe(summary, [captions = column.Captions(), shown] {
        for (const Column::Caption& caption : captions)
            if (engine::Text* text = caption.text.Get()) text->SetText(caption.words());
        WeeklySummary* panel = shown.Get();
        engine::Text* date = panel ? panel->date_text.Get() : nullptr;
        if (DataController* run = DataController::instance.Get(); date && run)
            date->SetText(run->GetCurrentDate());
    });
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&button->gameObject());
}

}  // namespace WeekEndResults
