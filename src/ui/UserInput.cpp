#include "ui/UserInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "interface/InventoryItem.h"
#include "ui/ConfirmWindow.h"
#include "ui/GameModeMenu.h"
#include "ui/IngameSettingsButton.h"
#include "ui/LoadMenuController.h"
#include "ui/MenuScreenController.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialMenue.h"
#include "ui/VOVER_OptionsMenue.h"

namespace {

bool Holds(const std::function<bool()>& hook) { return hook && hook(); }

}  // namespace

void UserInput::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Ref<UserInput>(this);
    InventoryItem::hooks.touchInput = [] { return CurrentType() == Type::Touch; };
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void UserInput::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

UserInput::Type UserInput::CurrentType() { return instance ? instance->type : Type::Touch; }

void UserInput::CursorVisible(bool visible) {
    if (visible && CurrentType() == Type::Controller) return;
    engine::Cursor::SetVisible(visible);
}

void UserInput::Update() {
    if (engine::Input::GetKeyDown(bindings.EscapeMenu) && HandleBackKey()) return;
    if (engine::Input::GetKeyDown(bindings.Inventory) && hooks.inventoryKey) hooks.inventoryKey();
    if (engine::Input::GetKeyDown(bindings.Contacts) && hooks.contactsKey) hooks.contactsKey();
}

bool UserInput::HandleBackKey() {
    if (Holds(hooks.closeLevelUp) || Holds(hooks.closeActionScreen) || Holds(hooks.closeEndTurn) ||
        Holds(hooks.closeHelp) || Holds(hooks.closeHireScreen))
        return true;
    if (ConfirmWindow::IsVisible()) {
        ConfirmWindow::instance->Button_Cancel();
        return true;
    }
    QuitMenue* pause = QuitMenue::instance.Get();
    if (!pause) return false;
    if (Holds(hooks.frameAnimationRunning)) return true;
    // The tutorial menu lies over the main menu as well as over a chapter; it answers first, or
    // the main menu would take the key for its quit question.
    if (TutorialMenue::visible) {
        TutorialMenue::PressBackButton();
        return true;
    }
    LoadMenuController* load = LoadMenuController::Instance.Get();
    const bool loadVisible = load && load->IsVisible();
    if (MenuScreenController* main = MenuScreenController::instance.Get()) {
        if (!main->isInLanguageMenu && !VOVER_OptionsMenue::IsActive && !loadVisible) {
            main->Button_EndGame();
            return true;
        }
        // One press closes one thing: with the legal panel up, the options stay open.
        if (VOVER_OptionsMenue::IsActive) {
            VOVER_OptionsMenue::PressBackButton();
            return true;
        }
        if (loadVisible) {
            load->Button_CloseMenu();
            return true;
        }
    }
    if (VOVER_OptionsMenue::IsActive) {
        VOVER_OptionsMenue::PressBackButton();
        return true;
    }
    // The load menu opened from the pause menu during play closes like the options do; left to
    // the pause-menu toggle below, the back key would open the pause menu on top of it instead.
    if (loadVisible) {
        load->Button_CloseMenu();
        return true;
    }
    if (Holds(hooks.characterCreationBack)) return true;
    if (GameModeMenu::IsActive) {
        GameModeMenu::PressBackButton();
        return true;
    }
    if (!pause->GetQuitMenuAllowed()) {
        if (MenuScreenController* main = MenuScreenController::instance.Get()) {
            if (main->isInLanguageMenu) main->DeactivateLanguageMenu();
            return true;
        }
        if (Holds(hooks.tutorialMenuBack)) return true;
        return Holds(hooks.tutorialScreenBack);
    }
    if (IngameSettingsButton::Instance) pause->ToggleMenue();
    return false;
}
