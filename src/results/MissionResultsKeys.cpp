/*
 * Turns a confirm key into at most one action a frame. A running outcome routine takes the press
 * first; otherwise the display's buttons are tried in a fixed order.
 */
#include "results/MissionResultsKeys.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "resolution/MissionController.h"
#include "results/MissionControllerDisplay.h"

namespace {

// A button on a hidden panel fails the hierarchy test even if it is active itself.
bool Offered(const engine::Ref<engine::Button>& button) {
    const engine::Button* shown = button.Get();
    return shown && shown->gameObject().ActiveInHierarchy() && shown->Interactable();
}

}  // namespace

void MissionResultsKeys::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (!Input::GetKeyDown(KeyCode::Return) && !Input::GetKeyDown(KeyCode::Space) &&
        !Input::GetKeyDown(KeyCode::KeypadEnter))
        return;
    MissionController* results = controller.Get();
    if (!results) return;
    if (results->applyingMissionOutcome.IsRunning()) {
        results->Click();
        return;
    }
    MissionControllerDisplay* panels = display.Get();
    if (!panels) return;
    // Week buttons come before mission buttons, and the first one offered ends the search.
    for (const engine::Ref<engine::Button>* button :
         {&panels->weekEndMissionButton, &panels->weekEndTurnButton, &panels->endMissionButton,
          &panels->endTurnButton})
        if (Offered(*button)) {
            button->Get()->onClick.Invoke();
            return;
        }
}
