/*
 * Lists the tutorials as buttons and shows the pressed one on the menu's own screen. One instance
 * claims the menu in Awake, sees to it that a TutorialManager exists and fills the list from its
 * values. A press sends its key through the static ShowTutorial to the tutorial screen, while the
 * back key first closes that screen and then leaves the menu. Enabling the menu forbids the pause
 * menu; disabling or leaving it has that decided anew.
 */
#include "ui/TutorialMenue.h"

#include "audio/SoundManager.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/IngameSettingsButton.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialScreen.h"
#include "ui/UserInput.h"

namespace {

using Tutorial = VOVER::Tutorial;

constexpr std::string_view kScene = "TutorialMenue";

}  // namespace

// References that are already set stay; missing ones are looked up among the children, so a button
// can be set again without another search.
void TutorialMenueButton::Set(const TutorialManager::TutorialValues& tutorialValues) {
    tutorialKey = tutorialValues.tutorialKey;
    if (!buttonText)
        buttonText =
            engine::Ref<engine::Text>(gameObject().GetComponentInChildren<engine::Text>(true));
    if (!mButton)
        mButton =
            engine::Ref<engine::Button>(gameObject().GetComponentInChildren<engine::Button>(true));
    if (engine::Text* text = buttonText.Get()) text->SetText(tutorialValues.title);
}

void TutorialMenueButton::ShowTutorial() { TutorialMenue::ShowTutorial(tutorialKey, this); }

void TutorialMenue::Awake() {
    if (instance && instance.Get() != this) {
        // A second menu goes without setting claimed_, so its later callbacks return early and
        // leave the first menu's instance and visible flag alone.
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<TutorialMenue>(this);
    claimed_ = true;
    visible = true;
    // Must come before GenerateOptions, which asks the manager for the values of each key.
    if (!TutorialManager::instance) {
        gameObject().AddComponent<TutorialManager>();
        if (TutorialManager* manager = TutorialManager::instance.Get())
            manager->Initialise(editorUsedLanguage);
    }
    UserInput::hooks.tutorialMenuBack = &TutorialMenue::PressBackButton;
    GenerateOptions();
}

void TutorialMenue::OnEnable() {
    if (!claimed_) return;
    if (QuitMenue* pause = QuitMenue::instance.Get()) pause->SetQuitMenuAllowed(false);
    if (TutorialScreen* screen = tutorialScreen.Get())
        closed_ = screen->ScreenClosed.Subscribe(this, &TutorialMenue::ClosedCurrent);
    CityMapController::UpdateMenueVisible();
}

void TutorialMenue::OnDisable() {
    if (TutorialScreen* screen = tutorialScreen.Get(); screen && closed_)
        screen->ScreenClosed.Unsubscribe(closed_);
    closed_ = 0;
    if (!claimed_) return;
    // The scenes that stay decide: over the main menu the pause menu stays forbidden.
    if (QuitMenue* pause = QuitMenue::instance.Get()) pause->CheckQuitMenuAllowanceWithout(kScene);
    CityMapController::UpdateMenueVisible();
}

void TutorialMenue::OnDestroy() {
    if (!claimed_) return;
    if (instance.Get() == this) instance = {};
    visible = false;
    CityMapController::UpdateMenueVisible();
}

void TutorialMenue::GenerateOptions() {
    tutorialButtons.clear();
    engine::GameObject* list = tutorialList.Get();
    if (!list) return;
    for (int i = 0; i < list->transform().ChildCount(); ++i)
        if (auto* button =
                list->transform().GetChild(i)->gameObject().GetComponent<TutorialMenueButton>())
            tutorialButtons.emplace_back(button);
    // `next` counts the buttons in use, so a key without values takes none. With 3 buttons in the
    // list and 5 tutorials to enter, the first 3 are reused and the template makes 2; without a
    // template the last 2 get no entry.
    size_t next = 0;
    for (Tutorial key : engine::Enum<Tutorial>::Values()) {
        if (key == Tutorial::Member_Energy || key == Tutorial::Member_Exhausted) continue;
        TutorialManager::Values values;
        if (!TutorialManager::GetTutorialValues(key, values)) continue;
        TutorialMenueButton* button =
            next < tutorialButtons.size() ? tutorialButtons[next].Get() : nullptr;
        if (!button && buttonTemplate) {
            button = buttonTemplate(*list);
            if (!button) continue;
            button->gameObject().SetName("Generated Button:" + engine::Enum<Tutorial>::Name(key));
            tutorialButtons.emplace_back(button);
        }
        if (!button) continue;
        ++next;
        button->Set(*values);
    }
}

// Goes straight to the menu's screen and past the manager's queue.
void TutorialMenue::ShowTutorial(Tutorial nextTutorial, TutorialMenueButton*) {
    TutorialMenue* menu = instance.Get();
    TutorialManager::Values values;
    if (!menu || !TutorialManager::GetTutorialValues(nextTutorial, values)) return;
    if (TutorialScreen* screen = menu->tutorialScreen.Get()) screen->ShowScreen(*values);
}

void TutorialMenue::PressedReturn() {
    // The unloading is asynchronous, so a second press could still arrive and would toggle the
    // pause menu back.
    if (leaving_) return;
    leaving_ = true;
    engine::SceneManager::UnloadSceneAsync(kScene);
    QuitMenue* pause = QuitMenue::instance.Get();
    // This scene may still be loaded here, so it is left out by name, and the allowance is decided
    // before ToggleMenue.
    if (pause) pause->CheckQuitMenuAllowanceWithout(kScene);
    if (IngameSettingsButton* button = IngameSettingsButton::Instance.Get())
        button->HideTemporary(false);
    if (pause) pause->ToggleMenue();
    SoundManager::Play(SoundManager::UI::MouseClick);
}

bool TutorialMenue::PressBackButton() {
    TutorialMenue* menu = instance.Get();
    if (!menu) return false;
    if (TutorialScreen* screen = menu->tutorialScreen.Get(); screen && screen->IsVisible()) {
        screen->CloseScreen();
        return true;
    }
    menu->PressedReturn();
    return false;
}
