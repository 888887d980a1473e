#pragma once

#include <functional>
#include <vector>

#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "ui/TutorialKey.h"
#include "ui/TutorialManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class TutorialScreen;

// One tutorial's entry in the tutorial menu.
class TutorialMenueButton : public engine::Behaviour {
public:
    VOVER::Tutorial tutorialKey = VOVER::Tutorial::NONE;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Button> mButton;

    void Set(const TutorialManager::TutorialValues& tutorialValues);
    void ShowTutorial();
    void Interactable(bool) {}
};

// The list of every tutorial, reached from the main menu and the pause menu, in a scene of its
// own; each one shows on the menu's own screen whether tutorials are on or not.
class TutorialMenue : public engine::Behaviour {
public:
    static inline engine::Ref<TutorialMenue> instance;
    // True from the menu's creation until it is destroyed with its scene.
    static inline bool visible = false;

    engine::Ref<TutorialScreen> tutorialScreen;
    engine::Ref<engine::GameObject> tutorialList;
    // Makes one more button under the list.
    std::function<TutorialMenueButton*(engine::GameObject& list)> buttonTemplate;
    keys::Language editorUsedLanguage = keys::Language::English;
    std::vector<engine::Ref<TutorialMenueButton>> tutorialButtons;

    void GenerateOptions();
    static void ShowTutorial(VOVER::Tutorial nextTutorial, TutorialMenueButton* trigger);
    void PressedReturn();
    void ClosedCurrent() {}
    // The back key: true when it closed the menu's tutorial screen, false when it left the menu
    // or there is none.
    static bool PressBackButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool claimed_ = false;
    bool leaving_ = false;
    engine::SubscriptionId closed_ = 0;
};
