#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The small on-screen button that opens the pause menu where a touch screen has no back key.
// It is offered only in the chapter scenes and their title screens, never shows while a loading
// screen is up, and fades out while the pause menu is not allowed.
class IngameSettingsButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float kAllowancePollSeconds = 0.25f;

    static inline engine::Ref<IngameSettingsButton> Instance;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isActive = false;
    bool temporaryHidden = false;
    bool delayedState = false;
    engine::Coroutine delayRoutine;

    bool IsVisible() const;
    void ToggleVisibility(bool show);
    // A tutorial covers the button for as long as it shows.
    void HideTemporary(bool start);
    void OnSettingsChanged(bool newState);
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ApplyAfterLoadingScreen();
    void PollQuitMenuAllowance();
    bool claimed_ = false;
    engine::SubscriptionId settingsChanged_ = 0;
};
