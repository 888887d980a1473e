#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "ui/MenueBase_VOVER.h"

// The in-game pause menu. It may open only while the loaded scenes allow it; every scene load
// closes it, and the screens opened from it open it again when they close.
class QuitMenue : public MenueBase_VOVER {
public:
    static inline engine::Ref<QuitMenue> instance;
    static inline engine::Event<bool> OnCanShowSettingsChanged;

    engine::Ref<engine::GameObject> menueContainer;
    engine::Ref<engine::GameObject> clock;
    engine::Ref<engine::GameObject> darkeningPanel;
    engine::Ref<engine::GameObject> debugContainer;
    engine::Ref<engine::GameObject> cheatSubMenue;
    engine::Ref<engine::Text> tutorial, options, loadSaveGame, resume, restart, quit;
    bool active = false;
    bool musicActive = false;

    static bool CanShowSettingsButton() { return canShowSettingsButton_; }
    static void SetCanShowSettingsButton(bool value);
    // Stands for the on-screen settings button being up, which the chapter scenes offer.
    static bool SettingsButtonVisible() { return canShowSettingsButton_; }
    static bool ForbidsPauseMenu(std::string_view sceneName);

    bool QuitMenuAllowed() const { return quitMenuAllowed_; }
    bool GetQuitMenuAllowed() const { return quitMenuAllowed_; }
    void SetQuitMenuAllowed(bool newQuitMenuState) { quitMenuAllowed_ = newQuitMenuState; }

    void ToggleMenue();
    void SetVisibility(bool shouldBeVisible);
    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void UpdateLanguage();

    void ResumeGame();
    void Screen_Options();
    void Screen_Tutorial();
    void OpenLoadMenu();
    void ReturnToMainMenu();
    void ReturnToMainMenu_Confirm(bool quitForMain);
    void QuitGame();
    void QuitGame_ConfirmAnswer(bool quitGame);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AllowQuitMenu(engine::Scene scene, engine::LoadSceneMode mode);
    void ActiveSceneChanged(engine::Scene from, engine::Scene to);
    void FocusChanged(bool hasFocus);
    static inline bool canShowSettingsButton_ = false;
    bool quitMenuAllowed_ = false;
    bool started_ = false;
    engine::SubscriptionId loaded_ = 0, activeChanged_ = 0, language_ = 0, answer_ = 0, focus_ = 0;
};
