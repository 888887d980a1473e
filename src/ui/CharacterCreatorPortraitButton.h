#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The large portrait on the creation screen is the confirming control: the first press lets
// the person speak, the second starts the run with that person. It also takes the back input.
class CharacterCreatorPortraitButton : public engine::Behaviour {
public:
    static inline bool IsActive = false;
    static inline engine::Ref<CharacterCreatorPortraitButton> internalInstance;

    engine::Ref<engine::Text> startButton;
    engine::Ref<engine::GameObject> speechBubble;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> speechText;
    int iRandomSpeechId = 0;

    void ClickOnPortrait();
    void TurnOnSpeechBubble();
    void TurnOffSpeechBubble();
    void UpdateText();
    static void PressBackButton();
    void Button_ReturnToGameModeMenu();
    // The input handler's back hook: closes a shown tutorial first, else goes back.
    static bool HandleBackInput();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool BubbleShown() const;

    engine::SubscriptionId language_ = 0;
    bool subscribed_ = false;
};
