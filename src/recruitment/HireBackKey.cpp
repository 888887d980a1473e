/*
 * Closes whichever hire screen is showing, asking the card screen first and the button screen
 * second, so one call closes at most one of them.
 */
#include "recruitment/HireBackKey.h"

#include "engine/core/GameObject.h"
#include "recruitment/PickMemberScreenController.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "ui/UserInput.h"

namespace HireBackKey {

// A screen must be active as well as present to count, because it is built hidden and exists
// before it opens.
bool Close() {
    if (PickMemberScreenController_New* cards = PickMemberScreenController_New::instance.Get();
        cards && cards->gameObject().ActiveInHierarchy()) {
        cards->Cancel();
        return true;
    }
    if (PickMemberScreenController* buttons = PickMemberScreenController::instance.Get();
        buttons && buttons->gameObject().ActiveInHierarchy()) {
        buttons->Close();
        return true;
    }
    return false;
}

void Connect() {
    UserInput::hooks.closeHireScreen = [] { return Close(); };
}

}  // namespace HireBackKey
