/*
 * Builds the parts of the interface that scenes share: the input object, the pause menu with its
 * developer panels, and the gear button that sits over the game. EnsureInputAndPauseMenu is the
 * entry point; it checks a static instance for each part and builds just what is absent, so every
 * scene can call it. The pause menu and the gear live on canvases that outlast a scene change.
 * BuildPauseMenu creates the QuitMenue component first, then fills its references while it makes
 * the rows and panels, and publishes the instance near the end. BuildLanguageList can also be
 * called separately to put a language list under any holder.
 */
#include "scenes/MenuShellExtras.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "platform/MobileAchievementSystemUiOpener.h"
#include "ui/CheatSubMenue.h"
#include "ui/ClockFace.h"
#include "ui/IngameSettingsButton.h"
#include "ui/LanguageSubMenue.h"
#include "ui/MenuWidgets.h"
#include "ui/MovieFrameAnimator.h"
#include "ui/QuitMenue.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

// Above the chapter scenes, below the options, load menu and pause menu that cover it.
constexpr int kSettingsButtonSortingOrder = 45;
constexpr float kGearSize = 104;

using Op = void (QuitMenue::*)();
using Label = engine::Ref<engine::Text> QuitMenue::*;

// Makes one button with a caption and returns its text, so the caller can restyle it or store a
// Ref to it. A null op is allowed and leaves the button without a click listener, as for the
// MusicOption row.
engine::Text* AddRow(engine::GameObject& parent, QuitMenue* menu, const char* name,
                     const char* caption, Op op, float y) {
    engine::Button* button =
        MenuWidgets::TextButton(parent, name, {0.5f, 0.5f}, {0, y}, {440, 66}, ShellLook::kMuted);
    if (op) {
        engine::Ref<QuitMenue> self(menu);
        button->onClick.AddListener([self, op] {
            if (self) ((*self).*op)();
        });
    }
    engine::Text* label = MenuWidgets::FirstText(&button->gameObject());
    label->SetText(caption);
    return label;
}

constexpr const char* kCheatButtonTemplate = "CheatSubMenueButton";
// Still 16 pixels on the smallest screens the game runs on.
constexpr float kDeveloperFontSize = 26;
// Used for the grid's cells and for the cheat button template's own size, so the two agree.
constexpr engine::Vector2 kDeveloperCell{290, 70};

// Gives the developer buttons and the cheat list the same layout. The grid sets the place and size
// of its children, so whatever position or size a button was created with no longer counts.
engine::GridLayoutGroup* DeveloperGrid(engine::GameObject& object) {
    auto* grid = object.AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kDeveloperCell);
    grid->SetSpacing({10, 8});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return grid;
}

// The developer tools' captions: English only, as they are for developers alone.
CSVHelper DeveloperTexts() {
    // The table is read anew on each call: once for the developer panels and once more for the
    // button that opens them.
    return LocaTable::Read("DeveloperTools_{language}.tsv", Localisation::Language::English);
}

// Scans the table from the top and returns the first line whose ID matches. An unknown id comes
// back in brackets, so a missing SkipSongButton line shows up as "(SkipSongButton)" and not as a
// blank button. The result is a string of its own, which lets a caller pass a temporary table.
std::string Caption(const CSVHelper& table, std::string_view id) {
    for (const CSVHelper::Line line : table)
        if (line["ID"] == id) return std::string(line["English"]);
    return "(" + std::string(id) + ")";
}

engine::Text* DeveloperButton(engine::GameObject& parent, QuitMenue* menu, const char* name,
                              const std::string& caption, Op op) {
    // The y of 0 is only a filler, since the surrounding grid places the button.
    engine::Text* label = AddRow(parent, menu, name, caption.c_str(), op, 0);
    label->SetFontSize(kDeveloperFontSize);
    return label;
}

void RegisterCheatButtonTemplate() {
    // Templates are kept by name, so a second pause menu built in the same run finds this one and
    // leaves it alone.
    if (engine::HasTemplate(kCheatButtonTemplate)) return;
    engine::RegisterTemplate(kCheatButtonTemplate, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kDeveloperCell);
        MenuWidgets::Fill(rect, ShellLook::kMuted);
        auto* button = root.AddComponent<engine::Button>();
        MenuWidgets::Label(root, "Label", kDeveloperFontSize, ShellLook::kPaper);
        // The component is added to the same root as the button, so each copy's click goes to its
        // own CheatSubMenueButton and not to a shared one.
        engine::Ref<CheatSubMenueButton> self(root.AddComponent<CheatSubMenueButton>());
        button->onClick.AddListener([self] {
            if (self) self->ButtonClicked();
        });
    });
}

// The developer tools over the upper half of the screen and the cheat lists over the lower
// half; only a run with the developer switch on shows the button that opens them.
void BuildDeveloperPanels(QuitMenue* menu, engine::GameObject& container) {
    engine::RectTransform* panel = MenuWidgets::Stretched("DebugContainer", container);
    // Replaces the full stretch by anchors from half height to the top; the cheat panel below
    // takes the other half, so both can be open without overlapping.
    panel->SetAnchors({0, 0.5f}, {1, 1});
    MenuWidgets::Fill(panel, ShellLook::kPaper);
    engine::RectTransform* grid =
        MenuWidgets::Stretched("Buttons", panel->gameObject(), {20, 10}, {-20, -10});
    DeveloperGrid(grid->gameObject());
    struct Row {
        const char* name;
        // Whether the table names it; the option labels follow the settings instead.
        bool captioned;
        // Null means that a click on the row does nothing.
        Op op;
        // The QuitMenue member that receives a Ref to the row's text, or null when no reference is
        // kept. AutoRestartOption has both a caption from the table and a label member, so
        // captioned and label are independent.
        Label label;
    };
    // The captions are the developers' own English, as are the messages these buttons write.
    const CSVHelper table = DeveloperTexts();
    // The names double as the IDs looked up in the caption table, so renaming a captioned row
    // means renaming its line in the table too. The order is the order in the grid.
    const Row rows[] = {
        {"DebugEventMenueButton", true, &QuitMenue::DebugEventMenue, nullptr},
        {"InstaStartButton", true, &QuitMenue::InstaStart, nullptr},
        {"GoToChapter2Button", true, &QuitMenue::GoToChapter2, nullptr},
        {"GoToChapter3Button", true, &QuitMenue::GoToChapter3, nullptr},
        {"GoToChapter4Button", true, &QuitMenue::GoToChapter4, nullptr},
        {"GotoPerksButton", true, &QuitMenue::GotoPerks, nullptr},
        {"ShowOutroButton", true, &QuitMenue::ShowOutro, nullptr},
        {"GotoDemoOutroButton", true, &QuitMenue::GotoDemoOutro, nullptr},
        {"EnterArrestButton", true, &QuitMenue::EnterArrest, nullptr},
        {"AllInjuredButton", true, &QuitMenue::AllInjured, nullptr},
        {"AlwaysDisruptButton", true, &QuitMenue::AlwaysDisrupt, nullptr},
        {"CheatItemsButton", true, &QuitMenue::Cheat_Items, nullptr},
        {"CheatPerksButton", true, &QuitMenue::Cheat_Perks, nullptr},
        {"CheatAchievementsButton", true, &QuitMenue::Cheat_Achivements, nullptr},
        {"CheatEnergyButton", true, &QuitMenue::Cheat_Energy, nullptr},
        {"CheatMoraleButton", true, &QuitMenue::Cheat_Morale, nullptr},
        {"CheatLowMoraleButton", true, &QuitMenue::Cheat_LowMorale, nullptr},
        {"CheatOneHeatButton", true, &QuitMenue::Cheat_OneHeat, nullptr},
        {"CheatNoHeatButton", true, &QuitMenue::Cheat_NoHeat, nullptr},
        {"CheatShowExperienceButton", true, &QuitMenue::Cheat_ShowExperience, nullptr},
        {"CheatExperienceButton", true, &QuitMenue::Cheat_Experience, nullptr},
        {"CheatSupporterButton", true, &QuitMenue::Cheat_Supporter, nullptr},
        {"UnlockAllAchievementsButton", true, &QuitMenue::UnlockAllAchievements, nullptr},
        {"LockAllAchievementsButton", true, &QuitMenue::LockAllAchievements, nullptr},
        {"CreateSaveButton", true, &QuitMenue::Button_CreateSave, nullptr},
        {"DeleteSavesButton", true, &QuitMenue::DeleteSaveGames, nullptr},
        {"SkipSongButton", true, &QuitMenue::SkipSong, nullptr},
        {"LanguageListButton", true, &QuitMenue::Change_Language, nullptr},
        {"LanguageOption", false, &QuitMenue::SwapLanguage, &QuitMenue::languageOption},
        {"MusicOption", false, nullptr, &QuitMenue::musicButtonText},
        {"TutorialOption", false, &QuitMenue::ToggleTutorial, &QuitMenue::tutorialButtonText},
        {"AutoRestartOption", true, &QuitMenue::ToggleAutoStart, &QuitMenue::autorestartButtonText},
        {"SwastikaOption", false, &QuitMenue::ToggleSwastikas, &QuitMenue::swastikaOptionText},
    };
    for (const Row& row : rows) {
        // Rows that are not captioned start with an empty text and are not looked up, so they need
        // no line in the table.
        engine::Text* label =
            DeveloperButton(grid->gameObject(), menu, row.name,
                            row.captioned ? Caption(table, row.name) : std::string(), row.op);
        if (row.label) (menu->*row.label) = engine::Ref<engine::Text>(label);
    }
    // The list comes back inactive and is a child of the panel, so it shows only when both the
    // panel and the list itself are switched on.
    engine::GameObject& languages =
        MenuShellExtras::BuildLanguageList(panel->gameObject(), {0, 0}, {460, 700});
    menu->languageSubMenue = engine::Ref<engine::GameObject>(&languages);
    menu->debugContainer = engine::Ref<engine::GameObject>(&panel->gameObject());
    panel->gameObject().SetActive(false);

    engine::RectTransform* cheats = MenuWidgets::Stretched("CheatSubMenue", container);
    cheats->SetAnchors({0, 0}, {1, 0.5f});
    MenuWidgets::Fill(cheats, ShellLook::kPaper);
    auto* cheatMenu = cheats->gameObject().AddComponent<CheatSubMenue>();
    engine::Toggle* toggle =
        MenuWidgets::CheckBox(cheats->gameObject(), "CheatToggle", {0, 1}, {50, -40});
    MenuWidgets::FirstText(&toggle->gameObject())->SetText(Caption(table, "CheatToggle"));
    MenuWidgets::FirstText(&toggle->gameObject())->SetFontSize(kDeveloperFontSize);
    // Sets the starting state without telling any listener, so building the menu does not count as
    // the developer ticking the box.
    toggle->SetIsOnWithoutNotify(true);
    cheatMenu->toggle = engine::Ref<engine::Toggle>(toggle);
    // The inset of 80 at the top keeps the scrolling area clear of the check box, which is placed
    // 40 below the panel's upper edge.
    engine::RectTransform* view =
        MenuWidgets::Stretched("CheatView", cheats->gameObject(), {20, 10}, {-20, -80});
    // Alpha 0 draws nothing, but the view gets a graphic of its own, so the pointer has something
    // to hit in the gaps between the buttons.
    MenuWidgets::Fill(view, {0, 0, 0, 0});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(3);
    engine::RectTransform* list = MenuWidgets::Stretched("CheatButtons", view->gameObject());
    // Both anchors lie on the view's upper edge and the pivot is at the top, so the list starts
    // there and grows downwards as buttons are added. With a size delta of 0 its width equals that
    // of the view.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    DeveloperGrid(list->gameObject());
    // The height follows what the grid needs for its rows, which gives the scroll view the real
    // length of its content.
    list->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(list);
    // Must come before Instantiate, which finds the template by this name.
    RegisterCheatButtonTemplate();
    engine::Instantiate(kCheatButtonTemplate, &list->gameObject())->SetName("CheatButton");
    cheatMenu->buttonParent = engine::Ref<engine::GameObject>(&list->gameObject());
    menu->cheatSubMenue = engine::Ref<CheatSubMenue>(cheatMenu);
    cheats->gameObject().SetActive(false);
}

// Looks a child up by name and turns "not found" into null, so the caller can test the result
// before using it.
engine::GameObject* FindChild(engine::GameObject& parent, std::string_view name) {
    engine::Transform* found = parent.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

void BuildPauseMenu(engine::Scene scene) {
    engine::RectTransform* canvas = MenuWidgets::Canvas("QuitMenueCanvas", 60, scene);
    // The canvas survives scene changes, which is why the pause menu is built once and not for
    // each scene.
    engine::DontDestroyOnLoad(&canvas->gameObject());
    // QuitMenue sits on this outer object, while everything visible goes into the container below
    // it. Hiding the container therefore leaves the component's own object active.
    engine::GameObject* holder =
        &MenuWidgets::Stretched("QuitMenue", canvas->gameObject())->gameObject();
    engine::GameObject& container = MenuWidgets::Stretched("Container", *holder)->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", container), ShellLook::kDarkening);
    engine::RectTransform* card =
        MenuWidgets::Box("Card", container, {0.5f, 0.5f}, {0, 0}, {560, 700});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    auto* menu = holder->AddComponent<QuitMenue>();
    engine::Ref<QuitMenue> self(menu);
    struct Row {
        const char* name;
        Op op;
        Label label;
    };
    const Row rows[] = {
        {"ResumeButton", &QuitMenue::ResumeGame, &QuitMenue::resume},
        {"OptionsButton", &QuitMenue::Screen_Options, &QuitMenue::options},
        {"TutorialButton", &QuitMenue::Screen_Tutorial, &QuitMenue::tutorial},
        {"LoadButton", &QuitMenue::OpenLoadMenu, &QuitMenue::loadSaveGame},
        {"AchievementsButton", &QuitMenue::Screen_Achievements, &QuitMenue::achievements},
        {"MainMenuButton", &QuitMenue::ReturnToMainMenu, &QuitMenue::restart},
        {"QuitButton", &QuitMenue::QuitGame, &QuitMenue::quit},
    };
    // Seven rows step down by 90 from 270 to -270. Buttons 76 high reach 308 from the middle,
    // inside the card's half height of 350; an eighth row at -360 would fall outside, so the card
    // would have to grow.
    float y = 270;
    for (const Row& row : rows) {
        engine::Button* button = MenuWidgets::TextButton(card->gameObject(), row.name, {0.5f, 0.5f},
                                                         {0, y}, {440, 76}, ShellLook::kMuted);
        // The listener needs its own copy of the member pointer, because rows is a local array
        // that is gone by the time anyone clicks.
        auto op = row.op;
        button->onClick.AddListener([self, op] {
            if (self) ((*self).*op)();
        });
        (menu->*row.label) =
            engine::Ref<engine::Text>(MenuWidgets::FirstText(&button->gameObject()));
        y -= 90;
    }
    // Only the achievements row gets this extra component. It is found by its name, so renaming
    // that row without changing the name here would silently leave achievementOpener unset.
    if (engine::GameObject* achievements = FindChild(card->gameObject(), "AchievementsButton"))
        menu->achievementOpener = engine::Ref<MobileAchievementSystemUiOpener>(
            achievements->AddComponent<MobileAchievementSystemUiOpener>());
    // The way into the developer tools, below the card; hidden unless the switch is on.
    engine::Button* developer = MenuWidgets::TextButton(container, "DeveloperButton", {0.5f, 0.5f},
                                                        {0, -420}, {440, 70}, ShellLook::kAccent);
    MenuWidgets::FirstText(&developer->gameObject())
        ->SetText(Caption(DeveloperTexts(), "DeveloperButton"));
    developer->onClick.AddListener([self] {
        if (self) self->ShowDebug();
    });
    developer->gameObject().SetActive(false);
    menu->developerButton = engine::Ref<engine::GameObject>(&developer->gameObject());
    BuildDeveloperPanels(menu, container);
    // Placed at 430, above the card, whose upper edge is at 350.
    menu->clock = &ClockFace::Build(container, {0.5f, 0.5f}, {0, 430}, 130)->gameObject();
    menu->menueContainer = engine::Ref<engine::GameObject>(&container);
    menu->priorityGroup = 20;
    // Published only now, after the rows, panels and clock are assigned, so code that goes through
    // the instance finds them in place.
    QuitMenue::instance = self;
    // Comes last because the label references must be filled before the texts are brought into the
    // current language.
    menu->UpdateLanguage();
}

// A cog of eight teeth around a hole, on a dark disc so it reads over any chapter picture.
std::string GearSvg() {
    constexpr int kTeeth = 8;
    constexpr float kCentre = 50, kOuter = 40, kRoot = 30, kHole = 12;
    // A full turn shared among eight teeth: 45 degrees each, in radians.
    const float step = 2 * std::numbers::pi_v<float> / kTeeth;
    std::string path;
    // Adds one corner given by radius and angle. The first call finds the path empty and starts it
    // with M; later calls draw a line with L.
    auto point = [&](float radius, float angle) {
        path += (path.empty() ? "M" : " L") + std::to_string(kCentre + radius * std::cos(angle)) +
                " " + std::to_string(kCentre + radius * std::sin(angle));
    };
    for (int i = 0; i < kTeeth; ++i) {
        const float a = step * static_cast<float>(i);
        // Four corners make a tooth: up from the root circle, along the tip, and down again. For
        // tooth 0 they lie at -14.4, -8.1, 8.1 and 14.4 degrees, with radius 30 at the outer pair
        // and 40 at the inner pair. The next tooth starts at 45 - 14.4 = 30.6 degrees, and the
        // line to it forms the gap.
        point(kRoot, a - step * 0.32f);
        point(kOuter, a - step * 0.18f);
        point(kOuter, a + step * 0.18f);
        point(kRoot, a + step * 0.32f);
    }
    const std::string hole = std::to_string(kHole);
    // The hole is a second outline from x = 50 - 12 = 38, drawn as two half circles of 24 across
    // and back, because an SVG arc that ends where it starts draws nothing. The even-odd fill rule
    // of the path element then cuts it out of the cog.
    path += " Z M" + std::to_string(kCentre - kHole) + " 50 a" + hole + " " + hole + " 0 1 0 " +
            std::to_string(2 * kHole) + " 0 a" + hole + " " + hole + " 0 1 0 -" +
            std::to_string(2 * kHole) + " 0 Z";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 "
           "100 100\">"
           "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#1e1c1a\" fill-opacity=\"0.7\"/>"
           "<path fill=\"#ede6d4\" fill-rule=\"evenodd\" d=\"" +
           path + "\"/></svg>";
}

void BuildSettingsButton(engine::Scene scene) {
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("IngameSettingsButtonCanvas", kSettingsButtonSortingOrder, scene);
    // Kept across scene changes like the pause menu's canvas.
    engine::DontDestroyOnLoad(&canvas->gameObject());
    // Anchored to the upper right corner and moved in by 104 * 0.75 = 78 on both axes, so changing
    // kGearSize scales the margin with the gear.
    engine::RectTransform* rect =
        MenuWidgets::Box("IngameSettingsButton", canvas->gameObject(), {1, 1},
                         {-kGearSize * 0.75f, -kGearSize * 0.75f}, {kGearSize, kGearSize});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(engine::Picture::FromSvg("IngameSettingsGear", GearSvg()));
    image->SetPreserveAspect(true);
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    auto* button = rect->gameObject().AddComponent<IngameSettingsButton>();
    button->image = engine::Ref<engine::Image>(image);
    button->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
}

}  // namespace

// Creates a language list in the middle of the holder, shifted by offset, and returns it switched
// off; the caller decides when to show it. Each call makes a list and a button to copy from, while
// the template behind them is registered just once.
engine::GameObject& MenuShellExtras::BuildLanguageList(engine::GameObject& holder,
                                                       engine::Vector2 offset,
                                                       engine::Vector2 size) {
    static constexpr const char* kButtonTemplate = "OptionsLanguageButton";
    if (!engine::HasTemplate(kButtonTemplate))
        engine::RegisterTemplate(kButtonTemplate, [](engine::GameObject& root) {
            root.SetName(kButtonTemplate);
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({420, 64});
            auto* image = root.AddComponent<engine::Image>();
            image->SetColor(ShellLook::kMuted);
            root.AddComponent<engine::Button>()->SetTargetGraphic(image);
            engine::Text* label =
                MenuWidgets::Label(root, "Label", ShellLook::kLineFontSize, ShellLook::kPaper);
            label->SetText("");
        });
    engine::RectTransform* listBox =
        MenuWidgets::Box("LanguageSubMenue", holder, {0.5f, 0.5f}, offset, size);
    MenuWidgets::Fill(listBox, ShellLook::kPaper);
    auto* column = listBox->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    engine::GameObject& list = listBox->gameObject();
    // Switched off before LanguageSubMenue is added, so the component does not become active
    // before its buttonTemplate is set.
    list.SetActive(false);
    // The button to copy from hangs under the holder and not under the list, so the vertical
    // layout leaves no room for it. It stays inactive and is never shown itself.
    engine::GameObject* buttonTemplate = engine::Instantiate(kButtonTemplate, &holder);
    buttonTemplate->SetActive(false);
    auto* subMenu = list.AddComponent<LanguageSubMenue>();
    subMenu->buttonTemplate =
        engine::Ref<engine::Button>(buttonTemplate->GetComponent<engine::Button>());
    return list;
}

// May be called by every scene, since a part that already exists is skipped. BuildPauseMenu sets
// QuitMenue::instance itself; for the other two parts this code only reads the static field.
void MenuShellExtras::EnsureInputAndPauseMenu(engine::Scene scene) {
    if (!UserInput::instance) {
        auto* input = engine::GameObject::Create("UserInput", scene)->AddComponent<UserInput>();
        // Hands UserInput a question to ask and not a fixed answer, so the state of the movie
        // animation is read at the moment of each call.
        input->hooks.frameAnimationRunning = [] { return MovieFrameAnimator::IsActive(); };
    }
    if (!QuitMenue::instance) BuildPauseMenu(scene);
    if (!IngameSettingsButton::Instance) BuildSettingsButton(scene);
}
