#include "ui/MenuScreenController.h"

#include <set>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "members/ProgressTracker.h"
#include "save/SaveGameSerialiser.h"
#include "ui/ConfirmWindow.h"
#include "ui/CreditsController.h"
#include "ui/IntroVideoController.h"
#include "ui/MenuWidgets.h"
#include "ui/OutroLeave.h"
#include "ui/TutorialManager.h"

namespace {

using Start = LocalisationUI::Start;

void Load(std::string_view scene) { VOVER_Scene::Load(scene); }
void LoadAdditional(std::string_view scene) { VOVER_Scene::Load_Additional(scene); }

void Click() { SoundManager::Play(SoundManager::UI::MouseClick); }

}  // namespace

void MenuScreenController::Awake() {
    if (instance && instance.Get() != this) engine::Destroy(&instance->gameObject());
    instance = engine::Ref<MenuScreenController>(this);
    // The big button in Continue mode is reached twice; one click sound per click all the same.
    std::set<engine::Button*> withSound;
    auto addSound = [&withSound](engine::Button* button) {
        if (button && withSound.insert(button).second) button->onClick.AddListener(&Click);
    };
    for (MainMenueButton member : engine::Enum<MainMenueButton>::Values())
        addSound(GetButton(member));
    addSound(bigCentralButton.Get());
    addSound(quitButton.Get());
}

void MenuScreenController::Start() {
    LocalisationUI::InitialiseDefaultIfNecessary();
    Update_BigButton();
    if (languageMenue) languageMenue->SetActive(false);
    if (continueRefused_) TellContinueRefused();
}

void MenuScreenController::TellContinueRefused() {
    continueRefused_ = false;
    engine::Ref<MenuScreenController> self(this);
    ConfirmWindow::InstantiateVexa(
        VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_CONTINUE_UNUSABLE),
        [self](bool) {
            if (self) self->ReactivateButtons();
            if (self && self->bigCentralButton) self->bigCentralButton->SetInteractable(true);
        },
        false);
}

void MenuScreenController::OnEnable() {
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &MenuScreenController::UpdateLanguage);
}

void MenuScreenController::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
}

void MenuScreenController::OnDestroy() {
    if (quitAnswer_) ConfirmWindow::QuestionAnswer.Unsubscribe(quitAnswer_);
    if (instance.Get() == this) instance = {};
}

engine::Button* MenuScreenController::GetButton(MainMenueButton button) const {
    switch (button) {
        case MainMenueButton::Continue:
            return bigButtonType == MainMenueButton::Continue ? bigCentralButton.Get() : nullptr;
        case MainMenueButton::LoadSaveGame:
            return loadSaveButton.Get();
        case MainMenueButton::NewGame:
            return newGameButton.Get();
        case MainMenueButton::Tutorial:
            return tutorialButton.Get();
        case MainMenueButton::Intro:
            return introButton.Get();
        case MainMenueButton::Outro:
            return outroButton.Get();
        case MainMenueButton::Videos:
            return videosButton.Get();
        case MainMenueButton::Options:
            return optionsButton.Get();
        case MainMenueButton::Credits:
            return creditsButton.Get();
        case MainMenueButton::Language:
            return languageButton.Get();
        case MainMenueButton::Quit:
            engine::Log::Info("Undefined MainMenueButton " +
                              engine::Enum<MainMenueButton>::Name(button));
            return nullptr;
        default:
            return nullptr;
    }
}

std::string MenuScreenController::GetButtonText(MainMenueButton button) const {
    LocalisationUI& ui = Localisation::ui();
    switch (button) {
        case MainMenueButton::Continue:
            return ui.StartText(Start::LoadGame);
        case MainMenueButton::LoadSaveGame:
            return ui.StartText(Start::LoadSaveGame);
        case MainMenueButton::NewGame:
            return ui.StartText(Start::NewGame);
        case MainMenueButton::Tutorial:
            return ui.StartText(Start::Tutorials);
        case MainMenueButton::Intro:
            return ui.StartText(Start::Intro);
        case MainMenueButton::Outro:
            return ui.StartText(Start::Outro);
        case MainMenueButton::Videos:
            return ui.StartText(Start::Videos);
        case MainMenueButton::Options:
            return ui.StartText(Start::Options);
        case MainMenueButton::Credits:
            return ui.StartText(Start::Credits);
        case MainMenueButton::Quit:
            return ui.StartText(Start::Quit);
        case MainMenueButton::Language:
            return ui.StartText(Start::Language);
        default:
            engine::Log::Warning("Button Text undefined for" +
                                 engine::Enum<MainMenueButton>::Name(button));
            return "UNDEFINED";
    }
}

void MenuScreenController::Update_BigButton() {
    RunState* data = RunState::Current();
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    usableSavegame =
        data && (saves ? !saves->ContinueFileName().empty()
                       : SaveGameSerialiser::SaveExists(data->ProfileID(), data->LastSaveGame()));
    if (bigCentralButton)
        bigButtonType = usableSavegame ? MainMenueButton::Continue : MainMenueButton::NewGame;
    UpdateLanguage();
    UpdateButtonVisibility();
}

void MenuScreenController::UpdateLanguage() {
    for (MainMenueButton member : engine::Enum<MainMenueButton>::Values())
        if (engine::Text* text = MenuWidgets::FirstText(
                GetButton(member) ? &GetButton(member)->gameObject() : nullptr))
            text->SetText(GetButtonText(member));
    if (bigCentralButton)
        if (engine::Text* text = MenuWidgets::FirstText(&bigCentralButton->gameObject()))
            text->SetText(GetButtonText(bigButtonType));
    if (quitButton)
        if (engine::Text* text = MenuWidgets::FirstText(&quitButton->gameObject()))
            text->SetText(GetButtonText(MainMenueButton::Quit));
}

void MenuScreenController::UpdateButtonVisibility() {
    if (loadSaveButton) loadSaveButton->gameObject().SetActive(showLoadSaveButton);
    if (outroButton) outroButton->gameObject().SetActive(showOutroButton);
    if (videosButton) videosButton->gameObject().SetActive(showVideoButton);
    if (newGameButton)
        newGameButton->gameObject().SetActive(bigButtonType != MainMenueButton::NewGame);
}

void MenuScreenController::ReactivateButtons() {
    for (MainMenueButton member : engine::Enum<MainMenueButton>::Values())
        if (engine::Button* button = GetButton(member)) button->SetInteractable(true);
}

void MenuScreenController::DisableButtons() {
    if (bigCentralButton) bigCentralButton->gameObject().SetActive(false);
    if (loadSaveButton) loadSaveButton->gameObject().SetActive(false);
}

void MenuScreenController::Button_BigButton() {
    if (bigButtonType == MainMenueButton::NewGame)
        Button_NewGame();
    else if (bigButtonType == MainMenueButton::Continue)
        Button_Continue();
    else
        engine::Log::Warning("Undefined for " + engine::Enum<MainMenueButton>::Name(bigButtonType));
    // The load may have replaced this scene already.
    if (bigCentralButton) bigCentralButton->SetInteractable(false);
}

void MenuScreenController::Button_Continue() {
    RunState* data = RunState::Current();
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    // A save still on its way to the disk is the one to continue from.
    if (saves) saves->WaitForPendingWrites();
    const std::string name = saves ? saves->ContinueFileName() : std::string();
    usableSavegame = data && saves && !name.empty() && saves->Load(name);
    if (!usableSavegame) continueRefused_ = true;
}

void MenuScreenController::Button_NewGame() {
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    if (saves &&
        static_cast<int>(saves->SaveGames().size()) >= SaveGameSerialiser::SAVE_SLOT_COUNT) {
        // Dismissing the refusal gives the big button back, so the menu is never left dead.
        engine::Ref<MenuScreenController> self(this);
        const std::string slotsFull =
            VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_SLOTS_FULL);
        ConfirmWindow::InstantiateVexa(
            slotsFull,
            [self](bool) {
                if (self) self->ReactivateButtons();
                if (self && self->bigCentralButton) self->bigCentralButton->SetInteractable(true);
            },
            false);
        return;
    }
    Load("GameModeMenu");
}

void MenuScreenController::Button_ShowLoadSaveGame() {
    engine::Log::Info("\"LoadSaveGame\"-Button clicked!");
    LoadAdditional("LoadingMenu");
}

void MenuScreenController::Button_ShowTutorials() { LoadAdditional("TutorialMenue"); }

void MenuScreenController::Button_ShowOptions() { LoadAdditional("OptionsMenue"); }

void MenuScreenController::Button_ShowVideo_Intro() {
    if (RunState* run = RunState::Current()) engine::Destroy(&run->RunObject());
    IntroVideoController::enteredViaMenueViewOption = true;
    Load("Intro");
}

void MenuScreenController::Button_ShowVideo_Outro() {
    OutroLeave::enteredViaMenu = true;
    Load("Outro");
}

void MenuScreenController::Button_ShowVideos() { engine::Log::Info("\"Videos\"-Button clicked!"); }

void MenuScreenController::Button_ShowCredits() {
    engine::Log::Info("\"Credits\"-Button clicked!");
    CreditsController::enteredViaMenue = true;
    Load("CreditsScene");
}

void MenuScreenController::Button_EndGame() {
    engine::Log::Info("\"End Game\"-Button clicked!");
    if (!ConfirmWindow::Instantiate(ConfirmWindow::Type::NONE,
                                    Localisation::ui().StartText(Start::Quit)))
        return;
    if (quitAnswer_) ConfirmWindow::QuestionAnswer.Unsubscribe(quitAnswer_);
    quitAnswer_ = ConfirmWindow::QuestionAnswer.Subscribe(
        this, &MenuScreenController::QuitGame_ConfirmAnswer);
}

void MenuScreenController::QuitGame_ConfirmAnswer(bool quit) {
    ConfirmWindow::QuestionAnswer.Unsubscribe(quitAnswer_);
    quitAnswer_ = 0;
    if (quit)
        engine::Application::Quit();
    else
        ReactivateButtons();
}

void MenuScreenController::Button_LanguageMenue() {
    if (!languageMenue) return;
    isInLanguageMenu = !languageMenue->ActiveSelf();
    languageMenue->SetActive(!languageMenue->ActiveSelf());
}

void MenuScreenController::Button_Language(int languageID) {
    using Language = Localisation::Language;
    if (languageID != static_cast<int>(Language::NONE) &&
        languageID != static_cast<int>(Language::MaxLengthLanguage))
        Localisation::ChangeLanguage(static_cast<Language>(languageID));
    if (languageMenue) languageMenue->SetActive(false);
    isInLanguageMenu = false;
    if (languageButton) languageButton->SetInteractable(true);
    Click();
}

void MenuScreenController::DeactivateLanguageMenu() {
    if (languageMenue) languageMenue->SetActive(!languageMenue->ActiveSelf());
    ReactivateButtons();
    SetInLanguageMenu(false);
}

void MenuScreenController::SetInLanguageMenu(bool state) {
    isInLanguageMenu = state;
    Click();
}

void MenuScreenController::StartGame() {
    engine::Log::Warning("Called outdated function!");
    RunState* data = RunState::Current();
    Load(VOVER_Scene::Game(data ? data->Chapter() : editorStartChapter));
}

void MenuScreenController::StartChapterScreen() {
    engine::Log::Warning("Called outdated function.");
    ProgressTracker::NewPlayThrough();
    TutorialManager::Initialise();
    RunState* data = RunState::Current();
    Load(data && data->debugMode.skipLoadingScreen ? VOVER_Scene::Game_CurrentChapter()
                                                   : VOVER_Scene::ChapterScreen_CurrentChapter());
}
