#include "scenes/MenuShellExtras.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/MobileAchievementSystemUiOpener.h"
#include "ui/CheatSubMenue.h"
#include "ui/ClockFace.h"
#include "ui/IngameSettingsButton.h"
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

// Hidden developer tools beside the card: nothing in the game opens them.
void BuildDeveloperPanels(QuitMenue* menu, engine::GameObject& container) {
    engine::RectTransform* panel =
        MenuWidgets::Box("DebugContainer", container, {0.5f, 0.5f}, {-600, 0}, {520, 700});
    MenuWidgets::Fill(panel, ShellLook::kPaper);
    struct Row {
        const char* name;
        const char* caption;
        Op op;
        Label label;
    };
    // The option buttons get their operations with the rest of the developer tools; their
    // labels already follow the settings.
    const Row rows[] = {
        {"CreateSaveButton", "Create save", &QuitMenue::Button_CreateSave, nullptr},
        {"DeleteSavesButton", "Delete all saves", &QuitMenue::DeleteSaveGames, nullptr},
        {"SkipSongButton", "Skip song", &QuitMenue::SkipSong, nullptr},
        {"LanguageOption", "", nullptr, &QuitMenue::languageOption},
        {"MusicOption", "", nullptr, &QuitMenue::musicButtonText},
        {"TutorialOption", "", nullptr, &QuitMenue::tutorialButtonText},
        {"AutoRestartOption", "", nullptr, &QuitMenue::autorestartButtonText},
        {"SwastikaOption", "", nullptr, &QuitMenue::swastikaOptionText},
    };
    float y = 280;
    for (const Row& row : rows) {
        engine::Text* label = AddRow(panel->gameObject(), menu, row.name, row.caption, row.op, y);
        if (row.label) (menu->*row.label) = engine::Ref<engine::Text>(label);
        y -= 80;
    }
    engine::GameObject& languages =
        MenuWidgets::Stretched("LanguageSubMenue", panel->gameObject())->gameObject();
    languages.SetActive(false);
    menu->languageSubMenue = engine::Ref<engine::GameObject>(&languages);
    menu->debugContainer = engine::Ref<engine::GameObject>(&panel->gameObject());
    panel->gameObject().SetActive(false);

    engine::RectTransform* cheats =
        MenuWidgets::Box("CheatSubMenue", container, {0.5f, 0.5f}, {600, 0}, {520, 700});
    MenuWidgets::Fill(cheats, ShellLook::kPaper);
    menu->cheatSubMenue =
        engine::Ref<CheatSubMenue>(cheats->gameObject().AddComponent<CheatSubMenue>());
    cheats->gameObject().SetActive(false);
}

engine::GameObject* FindChild(engine::GameObject& parent, std::string_view name) {
    engine::Transform* found = parent.transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

void BuildPauseMenu(engine::Scene scene) {
    engine::RectTransform* canvas = MenuWidgets::Canvas("QuitMenueCanvas", 60, scene);
    engine::DontDestroyOnLoad(&canvas->gameObject());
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
    float y = 270;
    for (const Row& row : rows) {
        engine::Button* button = MenuWidgets::TextButton(card->gameObject(), row.name, {0.5f, 0.5f},
                                                         {0, y}, {440, 76}, ShellLook::kMuted);
        auto op = row.op;
        button->onClick.AddListener([self, op] {
            if (self) ((*self).*op)();
        });
        (menu->*row.label) =
            engine::Ref<engine::Text>(MenuWidgets::FirstText(&button->gameObject()));
        y -= 90;
    }
    if (engine::GameObject* achievements = FindChild(card->gameObject(), "AchievementsButton"))
        menu->achievementOpener = engine::Ref<MobileAchievementSystemUiOpener>(
            achievements->AddComponent<MobileAchievementSystemUiOpener>());
    BuildDeveloperPanels(menu, container);
    menu->clock = &ClockFace::Build(container, {0.5f, 0.5f}, {0, 430}, 130)->gameObject();
    menu->menueContainer = engine::Ref<engine::GameObject>(&container);
    menu->priorityGroup = 20;
    QuitMenue::instance = self;
    menu->UpdateLanguage();
}

// A cog of eight teeth around a hole, on a dark disc so it reads over any chapter picture.
std::string GearSvg() {
    constexpr int kTeeth = 8;
    constexpr float kCentre = 50, kOuter = 40, kRoot = 30, kHole = 12;
    const float step = 2 * std::numbers::pi_v<float> / kTeeth;
    std::string path;
    auto point = [&](float radius, float angle) {
        path += (path.empty() ? "M" : " L") + std::to_string(kCentre + radius * std::cos(angle)) +
                " " + std::to_string(kCentre + radius * std::sin(angle));
    };
    for (int i = 0; i < kTeeth; ++i) {
        const float a = step * static_cast<float>(i);
        point(kRoot, a - step * 0.32f);
        point(kOuter, a - step * 0.18f);
        point(kOuter, a + step * 0.18f);
        point(kRoot, a + step * 0.32f);
    }
    const std::string hole = std::to_string(kHole);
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
    engine::DontDestroyOnLoad(&canvas->gameObject());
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

void MenuShellExtras::EnsureInputAndPauseMenu(engine::Scene scene) {
    if (!UserInput::instance) {
        auto* input = engine::GameObject::Create("UserInput", scene)->AddComponent<UserInput>();
        input->hooks.frameAnimationRunning = [] { return MovieFrameAnimator::IsActive(); };
    }
    if (!QuitMenue::instance) BuildPauseMenu(scene);
    if (!IngameSettingsButton::Instance) BuildSettingsButton(scene);
}
