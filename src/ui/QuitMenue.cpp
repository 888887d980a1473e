#include "ui/QuitMenue.h"

#include <algorithm>
#include <array>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "platform/MobileAchievementSystemUiOpener.h"
#include "ui/CheatSubMenue.h"
#include "ui/ConfirmWindow.h"
#include "ui/GameRestarter.h"
#include "ui/IngameSettingsButton.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

namespace {

using Start = LocalisationUI::Start;

constexpr std::array<std::string_view, 12> kForbidding = {"CharacterCreationMenu",
                                                          "Outro",
                                                          "ChapterScreen",
                                                          "ChapterScreen_ch01_ch02",
                                                          "ChapterScreen_ch02_ch03",
                                                          "ChapterScreen_ch03_ch04",
                                                          "GameModeMenu",
                                                          "CreditsScene",
                                                          "Persistent",
                                                          "Intro",
                                                          "MenuScreen",
                                                          "TutorialMenue"};
constexpr std::array<std::string_view, 8> kWithSettingsButton = {"Game_Ch01",
                                                                 "Game_Ch02",
                                                                 "Game_Ch03",
                                                                 "Game_Ch04",
                                                                 "ChapterScreen",
                                                                 "ChapterScreen_ch01_ch02",
                                                                 "ChapterScreen_ch02_ch03",
                                                                 "ChapterScreen_ch03_ch04"};

constexpr std::string_view kTutorialMenue = "TutorialMenue";

bool IsLoaded(std::string_view name) {
    return engine::SceneManager::GetSceneByName(name).IsValid();
}

IngameSettingsButton* SettingsButton() { return IngameSettingsButton::Instance.Get(); }

}  // namespace

bool QuitMenue::ForbidsPauseMenu(std::string_view sceneName) {
    return std::find(kForbidding.begin(), kForbidding.end(), sceneName) != kForbidding.end();
}

bool QuitMenue::SettingsButtonVisible() {
    IngameSettingsButton* button = SettingsButton();
    return button && button->IsVisible();
}

void QuitMenue::SetCanShowSettingsButton(bool value) {
    if (value == canShowSettingsButton_) return;
    canShowSettingsButton_ = value;
    OnCanShowSettingsChanged.Raise(value);
}

void QuitMenue::Start() {
    if (instance && instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<QuitMenue>(this);
    started_ = true;
    if (!menueContainer && gameObject().transform().ChildCount() > 0)
        menueContainer =
            engine::Ref<engine::GameObject>(&gameObject().transform().GetChild(0)->gameObject());
    if (menueContainer) menueContainer->SetActive(false);
    quitMenuAllowed_ = false;
    if (clock) clock->SetActive(false);
    tutorialsEnded_ =
        TutorialManager::TutorialsEnded.Subscribe(this, &QuitMenue::CheckQuitMenuAllowance);
    musicActive = true;
    UpdateButtonOptionTexts();
    loaded_ = engine::SceneManager::sceneLoaded.Subscribe(this, &QuitMenue::OnSceneLoaded);
    unloaded_ = engine::SceneManager::sceneUnloaded.Subscribe(this, &QuitMenue::OnSceneUnloaded);
    activeChanged_ =
        engine::SceneManager::activeSceneChanged.Subscribe(this, &QuitMenue::ActiveSceneChanged);
    focus_ = engine::Application::focusChanged.Subscribe(this, &QuitMenue::FocusChanged);
}

void QuitMenue::FocusChanged(bool hasFocus) {
    if (!hasFocus && !IsVisible()) ToggleMenue();
}

void QuitMenue::OnEnable() {
    language_ = GlobalEvent::Change_UpdateLanguage.Subscribe(this, &QuitMenue::UpdateLanguage);
}

void QuitMenue::OnDisable() { GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_); }

void QuitMenue::OnDestroy() {
    if (!started_) return;
    engine::SceneManager::sceneLoaded.Unsubscribe(loaded_);
    engine::SceneManager::sceneUnloaded.Unsubscribe(unloaded_);
    engine::SceneManager::activeSceneChanged.Unsubscribe(activeChanged_);
    engine::Application::focusChanged.Unsubscribe(focus_);
    TutorialManager::TutorialsEnded.Unsubscribe(tutorialsEnded_);
    if (answer_) ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    if (instance.Get() == this) instance = {};
}

void QuitMenue::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    AllowQuitMenu(scene);
    SetVisibility(false);
    if (scene.Name() == kTutorialMenue && CanShowSettingsButton())
        if (IngameSettingsButton* button = SettingsButton()) button->ToggleVisibility(false);
}

void QuitMenue::OnSceneUnloaded(engine::Scene scene) {
    if (scene.Name() != kTutorialMenue || IsVisible()) return;
    if (IngameSettingsButton* button = SettingsButton()) button->ToggleVisibility(true);
}

void QuitMenue::AllowQuitMenu(engine::Scene scene) {
    // Any overlay of the main menu keeps it forbidden, not only the options: the load menu
    // opened there would otherwise allow a pause menu over the main menu.
    quitMenuAllowed_ = !ForbidsPauseMenu(scene.Name()) && !IsLoaded("MenuScreen");
}

void QuitMenue::CheckQuitMenuAllowance() { CheckQuitMenuAllowanceWithout({}); }

void QuitMenue::CheckQuitMenuAllowanceWithout(std::string_view leavingScene) {
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        const std::string& name = engine::SceneManager::GetSceneAt(i).Name();
        if (!leavingScene.empty() && name == leavingScene) continue;
        if (ForbidsPauseMenu(name) || (name == "OptionsMenue" && IsLoaded("MenuScreen"))) {
            quitMenuAllowed_ = false;
            return;
        }
        quitMenuAllowed_ = true;
    }
}

void QuitMenue::ActiveSceneChanged(engine::Scene, engine::Scene to) {
    const std::string& name = to.Name();
    SetCanShowSettingsButton(std::find(kWithSettingsButton.begin(), kWithSettingsButton.end(),
                                       name) != kWithSettingsButton.end());
}

void QuitMenue::ToggleMenue() {
    if (!quitMenuAllowed_ || ConfirmWindow::IsVisible() || IsLoaded("Intro")) return;
    SetVisibility(!(menueContainer && menueContainer->ActiveSelf()));
}

void QuitMenue::SetVisibility(bool shouldBeVisible) {
    if (CanShowSettingsButton())
        if (IngameSettingsButton* button = SettingsButton())
            button->ToggleVisibility(!shouldBeVisible);
    active = shouldBeVisible;
    if (shouldBeVisible) {
        UpdateLanguage();
        // Listed twice, the menu would outlive one close and come back when the next screen
        // above it closes.
        if (!UI_Management::IsOpen(this)) UI_Management::Open(this);
    } else {
        UI_Management::Close(this);
    }
}

bool QuitMenue::IsVisible() const { return menueContainer && menueContainer->ActiveInHierarchy(); }

void QuitMenue::SetVisible(bool show) {
    if (menueContainer) menueContainer->SetActive(show);
    if (clock) clock->SetActive(show);
    if (darkeningPanel) darkeningPanel->SetActive(show);
    if (debugContainer) debugContainer->SetActive(false);
    if (CheatSubMenue* cheats = cheatSubMenue.Get()) cheats->Show(false);
    if (developerButton) developerButton->SetActive(show && DeveloperSwitchOn());
    // Showing would also point the controller's canvas at the main camera and tell the city
    // map that a menu covers it; the controller has no canvas and the city map no such flag.
}

void QuitMenue::UpdateLanguage() {
    LocalisationUI& ui = Localisation::ui();
    if (tutorial) tutorial->SetText(ui.StartText(Start::Tutorials));
    if (options) options->SetText(ui.StartText(Start::Options));
    if (loadSaveGame) loadSaveGame->SetText(ui.StartText(Start::LoadSaveGame));
    if (resume) resume->SetText(ui.StartText(Start::Resume));
    if (restart) restart->SetText(ui.StartText(Start::ReturnToMainMenu));
    if (quit) quit->SetText(ui.StartText(Start::Quit));
    if (achievements)
        achievements->SetText(VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENTS));
}

void QuitMenue::ResumeGame() { SetVisibility(false); }

void QuitMenue::Screen_Options() { VOVER_Scene::Load_Additional("OptionsMenue"); }

void QuitMenue::Screen_Tutorial() { VOVER_Scene::Load_Additional("TutorialMenue"); }

void QuitMenue::OpenLoadMenu() { VOVER_Scene::Load_Additional("LoadingMenu"); }

void QuitMenue::Screen_Achievements() {
    if (achievementOpener) achievementOpener->Button_OpenAchievementSystemUI();
}

void QuitMenue::ReturnToMainMenu() {
    if (!ConfirmWindow::Instantiate(ConfirmWindow::Type::ReturnToMain,
                                    Localisation::ui().StartText(Start::ReturnToMainMenu)))
        return;
    if (answer_) ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    answer_ = ConfirmWindow::QuestionAnswer.Subscribe(this, &QuitMenue::ReturnToMainMenu_Confirm);
}

void QuitMenue::ReturnToMainMenu_Confirm(bool quitForMain) {
    ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    answer_ = 0;
    if (!quitForMain) return;
    UI_Management::CloseAllMenues();
    VOVER_Scene::Load_Persistent_DeleteDataController();
    SetVisibility(false);
}

void QuitMenue::QuitGame() {
    if (!ConfirmWindow::Instantiate(ConfirmWindow::Type::ReturnToMain,
                                    Localisation::ui().StartText(Start::Quit)))
        return;
    if (answer_) ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    answer_ = ConfirmWindow::QuestionAnswer.Subscribe(this, &QuitMenue::QuitGame_ConfirmAnswer);
}

void QuitMenue::QuitGame_ConfirmAnswer(bool quitGame) {
    ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    answer_ = 0;
    if (!quitGame) return;
    engine::Application::Quit();
    engine::Log::Info("Menu\tQuit Game!");
    SetVisibility(false);
}

void QuitMenue::RestartGame() {
    UI_Management::CloseAllMenues();
    if (GameRestarter* restarter = GameRestarter::instance.Get()) {
        restarter->AutoRestartGame();
    } else {
        if (RunState* controller = RunState::Current()) engine::Destroy(&controller->RunObject());
        VOVER_Scene::Load(VOVER_Scene::Video_Intro);
    }
    SetVisibility(false);
}
