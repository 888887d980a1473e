/*
 * Builds the developers' event menu in code: a title, a grid of base buttons, a whole-number
 * slider and a masked, scrolling list for event buttons. Build wires these widgets into a
 * DebugMenue component, which carries the actions, while the functions here supply layout,
 * captions and click handlers. The event-button template has to be registered before the list is
 * built, because the list makes its first button from it. Captions come from a localisation table
 * that is read once per build.
 */
#include "scenes/DebugMenueScene.h"

#include <string>

#include "base/VOVER_Scene.h"
#include "devtools/DebugEventButton.h"
#include "devtools/DebugMenue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "scenes/MenuShellExtras.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace DebugMenueScene {

namespace {

constexpr std::string_view kTable = "DebugMenue_{language}.tsv";
constexpr int kSortingOrder = 40;
constexpr engine::Vector2 kBaseCell{290, 84};
constexpr engine::Vector2 kEventCell{560, 76};
// Still 16 pixels on the smallest screens the game runs on.
constexpr float kFontSize = 26;
// Vertical bands, measured down from the top of the canvas: the title ends at 120, the base
// buttons take the next 190, and the event view starts 20 below them, at 330. Two rows of base
// buttons need 2 * 84 + 10 = 178, so a third row would run past the band.
constexpr float kTop = 120;
constexpr float kBaseRows = 190;

// The first row whose ID matches wins, and its text is returned even when that cell is empty. An
// id without a row comes back in brackets, so "Week" would show as "(Week)" on its button.
std::string Caption(const CSVHelper& table, const std::string& column, std::string_view id) {
    for (const CSVHelper::Line line : table)
        if (line["ID"] == id) return std::string(line[column]);
    return "(" + std::string(id) + ")";
}

engine::GridLayoutGroup* Grid(engine::GameObject& object, engine::Vector2 cell) {
    auto* grid = object.AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({12, 10});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return grid;
}

// Building the scene a second time finds the template already registered and leaves it as it is.
void RegisterButtonTemplate() {
    if (engine::HasTemplate(kButtonTemplate)) return;
    engine::RegisterTemplate(kButtonTemplate, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kEventCell);
        MenuWidgets::Fill(rect, ShellLook::kMuted);
        auto* button = root.AddComponent<engine::Button>();
        MenuWidgets::Label(root, "Label", kFontSize, ShellLook::kPaper);
        auto* event = root.AddComponent<DebugEventButton>();
        // The handler holds a Ref and tests it on each click, so a click does nothing once the
        // component is gone.
        engine::Ref<DebugEventButton> self(event);
        button->onClick.AddListener([self] {
            if (self) self->StartSelected();
        });
    });
}

// The list in a masked view that scrolls, its buttons in as many columns as fit.
engine::GameObject& BuildEventSelection(engine::GameObject& root) {
    engine::RectTransform* view =
        MenuWidgets::Stretched("EventView", root, {30, 110}, {-30, -(kTop + kBaseRows + 20)});
    MenuWidgets::Fill(view, {0, 0, 0, 0});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(3);
    engine::RectTransform* content = MenuWidgets::Stretched("EventSelection", view->gameObject());
    // Anchored and pivoted at the top edge, the content grows downwards as rows are added. Its
    // width follows the view, and the fitter below takes its height from the grid's preferred
    // size, which is what gives the scroll view something to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    Grid(content->gameObject(), kEventCell);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    // The list starts with one button made from the template. The returned object is that button's
    // parent, which DebugMenue receives as eventSelection.
    engine::Instantiate(kButtonTemplate, &content->gameObject())->SetName("EventButton");
    return content->gameObject();
}

// The instance is tested before GroupSize is called, so opening the menu without a run takes the
// second branch. A controller whose group is empty goes there too.
void Leave() {
    // Back where the developer came from: the chapter's week, or the main menu between runs.
    if (DataController::instance && DataController::instance->GroupSize() > 0)
        VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
    else
        VOVER_Scene::Load_Persistent_DeleteDataController();
}

}  // namespace

void Build(engine::Scene scene) {
    RegisterButtonTemplate();
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    const Localisation::Language language = Localisation::CurrentLanguage();
    const CSVHelper table = LocaTable::Read(kTable, language);
    const std::string column = LanguageColumn::For(table, language);

    engine::RectTransform* canvas = MenuWidgets::Canvas("DebugMenueCanvas", kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), ShellLook::kPaper);
    auto* menu = root.AddComponent<DebugMenue>();
    engine::Ref<DebugMenue> self(menu);

    engine::RectTransform* titleBox = MenuWidgets::Stretched("Title", root);
    titleBox->SetAnchors({0, 1}, {1, 1});
    titleBox->SetOffsetMin({30, -kTop});
    titleBox->SetOffsetMax({-30, -10});
    menu->title = engine::Ref<engine::Text>(
        MenuWidgets::Label(titleBox->gameObject(), "Text", 34, ShellLook::kInk));

    engine::RectTransform* bases = MenuWidgets::Stretched("BaseButtons", root);
    bases->SetAnchors({0, 1}, {1, 1});
    bases->SetOffsetMin({30, -(kTop + kBaseRows)});
    bases->SetOffsetMax({-30, -kTop});
    Grid(bases->gameObject(), kBaseCell);
    // Pairs a caption id with the DebugMenue method its button calls. The id also names the button
    // object: "Week" gives "WeekButton".
    struct Base {
        const char* id;
        void (DebugMenue::*op)();
    };
    const Base baseButtons[] = {
        {"Chapter", &DebugMenue::ChapterChoice},
        {"Historical", &DebugMenue::HistoricalEvents},
        {"Member", &DebugMenue::MemberEvents},
        {"Player", &DebugMenue::PersonalEvents},
        {"Week", &DebugMenue::WeekChoice},
        {"LeaderAndRecreational", &DebugMenue::LeaderRecreationalChoice},
    };
    engine::GameObject* first = nullptr;
    for (const Base& base : baseButtons) {
        engine::Button* button =
            MenuWidgets::TextButton(bases->gameObject(), std::string(base.id) + "Button",
                                    {0.5f, 0.5f}, {0, 0}, kBaseCell, ShellLook::kAccent);
        engine::Text* label = MenuWidgets::FirstText(&button->gameObject());
        label->SetFontSize(kFontSize);
        label->SetText(Caption(table, column, base.id));
        // The handler outlives this loop and the local array, so it captures a copy of the method
        // pointer, not a reference to base.
        auto op = base.op;
        button->onClick.AddListener([self, op] {
            if (self) ((*self).*op)();
        });
        if (!first) first = &button->gameObject();
    }

    engine::Slider* slider =
        MenuWidgets::Bar(root, "ChapterSelection", {0.5f, 0.5f}, {0, -40}, 700);
    // Whole steps from 0 to 3 give four positions, one for each chapter counted from zero.
    slider->SetMinValue(0);
    slider->SetMaxValue(3);
    slider->SetWholeNumbers(true);
    engine::RectTransform* sliderCaption =
        MenuWidgets::Box("Caption", slider->gameObject(), {0.5f, 1}, {0, 60}, {900, 80});
    MenuWidgets::Label(sliderCaption->gameObject(), "Text", 30, ShellLook::kInk);
    menu->chapterSelection = engine::Ref<engine::Slider>(slider);

    menu->eventSelection = engine::Ref<engine::GameObject>(&BuildEventSelection(root));

    engine::Button* back = MenuWidgets::TextButton(root, "BackButton", {0.5f, 0}, {0, 55},
                                                   {480, 74}, ShellLook::kMuted);
    MenuWidgets::FirstText(&back->gameObject())->SetText(Caption(table, column, "Back"));
    back->onClick.AddListener([] { Leave(); });
    // Focus starts on the Chapter button, the first one built. Without a current event system this
    // step is skipped and the menu is still complete.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(first);
}

}  // namespace DebugMenueScene
