#include "scenes/MenuShellExtras.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/QuitMenue.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

void BuildPauseMenu(engine::Scene scene) {
    engine::RectTransform* canvas = MenuWidgets::Canvas("QuitMenueCanvas", 60, scene);
    engine::DontDestroyOnLoad(&canvas->gameObject());
    engine::GameObject* holder = &MenuWidgets::Stretched("QuitMenue", canvas->gameObject())->gameObject();
    engine::GameObject& container = MenuWidgets::Stretched("Container", *holder)->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", container), ShellLook::kDarkening);
    engine::RectTransform* card = MenuWidgets::Box("Card", container, {0.5f, 0.5f}, {0, 0}, {560, 700});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    auto* menu = holder->AddComponent<QuitMenue>();
    engine::Ref<QuitMenue> self(menu);
    struct Row {
        const char* name;
        void (QuitMenue::*op)();
        engine::Ref<engine::Text> QuitMenue::*label;
    };
    const Row rows[] = {
        {"ResumeButton", &QuitMenue::ResumeGame, &QuitMenue::resume},
        {"OptionsButton", &QuitMenue::Screen_Options, &QuitMenue::options},
        {"TutorialButton", &QuitMenue::Screen_Tutorial, &QuitMenue::tutorial},
        {"LoadButton", &QuitMenue::OpenLoadMenu, &QuitMenue::loadSaveGame},
        {"MainMenuButton", &QuitMenue::ReturnToMainMenu, &QuitMenue::restart},
        {"QuitButton", &QuitMenue::QuitGame, &QuitMenue::quit},
    };
    float y = 250;
    for (const Row& row : rows) {
        engine::Button* button = MenuWidgets::TextButton(card->gameObject(), row.name, {0.5f, 0.5f}, {0, y},
                                                         {440, 80}, ShellLook::kMuted);
        auto op = row.op;
        button->onClick.AddListener([self, op] {
            if (self) ((*self).*op)();
        });
        (menu->*row.label) = engine::Ref<engine::Text>(MenuWidgets::FirstText(&button->gameObject()));
        y -= 100;
    }
    menu->menueContainer = engine::Ref<engine::GameObject>(&container);
    menu->priorityGroup = 20;
    QuitMenue::instance = self;
    menu->UpdateLanguage();
}

}  // namespace

void MenuShellExtras::EnsureInputAndPauseMenu(engine::Scene scene) {
    if (!UserInput::instance) engine::GameObject::Create("UserInput", scene)->AddComponent<UserInput>();
    if (!QuitMenue::instance) BuildPauseMenu(scene);
}
