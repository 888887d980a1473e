#pragma once

#include <string>

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// clang-format off
#define MAIN_MENUE_BUTTON_VALUES(X)                                                        \
    X(NONE, 0)                                                                             \
    X(Continue, 1) X(LoadSaveGame, 2) X(NewGame, 3) X(Tutorial, 4) X(Intro, 5) X(Outro, 6) \
        X(Videos, 7) X(Options, 8) X(Credits, 9) X(Quit, 10) X(Language, 11)
// clang-format on

// The main menu: the big button continues the last save or starts a new game; the others lead
// to the sub-menus, which make these buttons usable again when they close.
class MenuScreenController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(MainMenueButton, int, MAIN_MENUE_BUTTON_VALUES)

    static inline engine::Ref<MenuScreenController> instance;

    engine::Ref<engine::Button> bigCentralButton;
    engine::Ref<engine::Button> loadSaveButton;
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<engine::Button> tutorialButton;
    engine::Ref<engine::Button> introButton;
    engine::Ref<engine::Button> outroButton;
    engine::Ref<engine::Button> videosButton;
    engine::Ref<engine::Button> optionsButton;
    engine::Ref<engine::Button> creditsButton;
    engine::Ref<engine::Button> languageButton;
    // Not in the button table, yet its label follows the language like the others.
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::GameObject> languageMenue;
    bool isInLanguageMenu = false;
    MainMenueButton bigButtonType = MainMenueButton::NewGame;
    bool usableSavegame = false;
    bool showLoadSaveButton = true;
    bool showOutroButton = true;
    bool showVideoButton = false;
    // The chapter the older start operation opens when no central controller is there.
    GameSystemData::Chapter editorStartChapter = GameSystemData::Chapter::Chapter1;

    engine::Button* GetButton(MainMenueButton button) const;
    std::string GetButtonText(MainMenueButton button) const;
    void Update_BigButton();
    void UpdateLanguage();
    void UpdateButtonVisibility();
    void ReactivateButtons();
    void DisableButtons();

    void Button_BigButton();
    void Button_Continue();
    void Button_NewGame();
    void Button_ShowLoadSaveGame();
    void Button_ShowTutorials();
    void Button_ShowOptions();
    void Button_ShowVideo_Intro();
    void Button_ShowVideo_Outro();
    void Button_ShowVideos();
    void Button_ShowCredits();
    void Button_EndGame();
    void QuitGame_ConfirmAnswer(bool quit);
    void Button_LanguageMenue();
    void Button_Language(int languageID);
    void DeactivateLanguageMenu();
    void SetInLanguageMenu(bool state);
    // Older ways straight into a chapter, past the mode choice and character creation.
    void StartGame();
    void StartChapterScreen();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Set when Continue's save was refused; the fresh main menu after the failed load says why.
    static inline bool continueRefused_ = false;
    void TellContinueRefused();

    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId quitAnswer_ = 0;
};
