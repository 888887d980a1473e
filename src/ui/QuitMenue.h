#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/GameSystemData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "ui/MenueBase_VOVER.h"

class CheatSubMenue;
class MobileAchievementSystemUiOpener;

// The in-game pause menu. It may open only while the loaded scenes allow it; every scene load
// closes it, and the screens opened from it open it again when they close.
class QuitMenue : public MenueBase_VOVER {
public:
    static inline engine::Ref<QuitMenue> instance;
    static inline engine::StaticEvent<bool> OnCanShowSettingsChanged;
    // Starts the next song and answers its clip's name; the music player fills it in. Without
    // it the developer panel's skip button does nothing.
    static inline std::function<std::string()> chooseNextSong;

    engine::Ref<engine::GameObject> menueContainer;
    engine::Ref<engine::GameObject> clock;
    engine::Ref<engine::GameObject> darkeningPanel;
    engine::Ref<engine::Text> tutorial, options, loadSaveGame, resume, restart, quit;
    engine::Ref<engine::Text> achievements;
    engine::Ref<MobileAchievementSystemUiOpener> achievementOpener;
    bool active = false;

    // The developer panel; nothing in the shipped game opens it.
    engine::Ref<engine::GameObject> debugContainer;
    engine::Ref<CheatSubMenue> cheatSubMenue;
    engine::Ref<engine::GameObject> languageSubMenue;
    engine::Ref<engine::GameObject> quitOption;
    engine::Ref<engine::Text> languageOption, musicButtonText, tutorialButtonText,
        autorestartButtonText, swastikaOptionText;
    bool musicActive = false;

    static bool CanShowSettingsButton() { return canShowSettingsButton_; }
    static void SetCanShowSettingsButton(bool value);
    // Whether the in-game settings button exists and can be seen: the screens opened from the
    // pause menu reopen it on closing only then.
    static bool SettingsButtonVisible();
    static bool ForbidsPauseMenu(std::string_view sceneName);

    bool QuitMenuAllowed() const { return quitMenuAllowed_; }
    bool GetQuitMenuAllowed() const { return quitMenuAllowed_; }
    void SetQuitMenuAllowed(bool newQuitMenuState) { quitMenuAllowed_ = newQuitMenuState; }
    // Allowed exactly when no loaded scene forbids the menu; for when the tutorials end.
    void CheckQuitMenuAllowance();
    // The same over the scenes that stay while one is being unloaded.
    void CheckQuitMenuAllowanceWithout(std::string_view leavingScene);

    void ToggleMenue();
    void SetVisibility(bool shouldBeVisible);
    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void UpdateLanguage();

    void ResumeGame();
    void Screen_Options();
    void Screen_Tutorial();
    void OpenLoadMenu();
    void Screen_Achievements();
    void ReturnToMainMenu();
    void ReturnToMainMenu_Confirm(bool quitForMain);
    void QuitGame();
    void QuitGame_ConfirmAnswer(bool quitGame);
    void RestartGame();

    // The button that opens the developer panel; shown only while the run's developer switch
    // (`debugMode.cheats`) is on.
    engine::Ref<engine::GameObject> developerButton;
    // Starts a chapter from its start sets; the run, which lives above the menu, fills it in.
    static inline std::function<void(GameSystemData::Chapter)> applySetsAndStartChapter;
    static bool DeveloperSwitchOn();

    // Developer buttons (QuitMenueDeveloper.cpp).
    void ShowDebug();
    void DebugEventMenue();
    void InstaStart();
    void GoToChapter2();
    void GoToChapter3();
    void GoToChapter4();
    void GotoDemoOutro();
    void GotoSandbox();
    void GotoPerks();
    void ShowOutro();
    void EnterArrest();
    void AllInjured();
    void AlwaysDisrupt();
    void Button_CreateSave();
    void DeleteSaveGames();
    void ToggleTutorial();
    void ToggleAutoStart();
    void ToggleSwastikas();
    void Change_Language();
    void SwapLanguage();
    void SkipSong();
    void Cheat_Items();
    void Cheat_Perks();
    void Cheat_Achivements();
    void Cheat_Energy();
    void Cheat_Morale();
    void Cheat_LowMorale();
    void Cheat_OneHeat();
    void Cheat_NoHeat();
    void Cheat_ShowExperience();
    void Cheat_Experience();
    void Cheat_Supporter();
    void UnlockAllAchievements();
    void LockAllAchievements();
    void UpdateButtonOptionTexts();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    void AllowQuitMenu(engine::Scene scene);
    void ActiveSceneChanged(engine::Scene from, engine::Scene to);
    void FocusChanged(bool hasFocus);
    static inline bool canShowSettingsButton_ = false;
    bool quitMenuAllowed_ = false;
    bool started_ = false;
    engine::SubscriptionId loaded_ = 0, unloaded_ = 0, activeChanged_ = 0, language_ = 0,
                           answer_ = 0, focus_ = 0, tutorialsEnded_ = 0;
};
