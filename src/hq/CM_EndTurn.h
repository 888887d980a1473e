#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The question whether the week's planning is over. Confirmed once, it freezes the map, puts
// the open screens away without losing a plan and hands the week on; nothing undoes that.
class CM_EndTurn : public MenueBase_VOVER {
public:
    engine::Ref<engine::Text> dialogueText;
    engine::Ref<engine::Text> dialogue_Yes;
    engine::Ref<engine::Text> dialogue_No;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    bool turnEnded = false;

    static CM_EndTurn* Instance() { return instance_.Get(); }

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void UpdateTexts();
    void CloseThis();
    void EndTurn();
    // The back key's share: true when it closed the dialog.
    static bool CloseOnBack();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);

    static inline engine::Ref<CM_EndTurn> instance_;
    engine::SubscriptionId languageSubscription_ = 0;
};
