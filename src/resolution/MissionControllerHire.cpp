#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "resolution/MissionController.h"

void MissionController::OpenHireScreen() {
    showHireScreen = false;
    engine::GameObject* screen = hireMemberController.Get();
    if (!screen) {
        engine::Log::Warning("No hire screen registered; the results go on without one.");
        CloseHireScreen();
        return;
    }
    screen->SetActive(true);
    if (showMemberBar) showMemberBar();
}

void MissionController::CloseHireScreen() {
    if (engine::GameObject* screen = hireMemberController.Get()) screen->SetActive(false);
    if (afterHireScreen) {
        afterHireScreen();
        return;
    }
    if (missionIndex < static_cast<int>(missionOutcomes.size()))
        Invoke("PrepareNextMissionOutcome", 0.5f);
    else
        Invoke("EndTurn", 0.25f);
}

int MissionController::NextStandingOutcome(int index) const {
    const int count = static_cast<int>(missionOutcomes.size());
    for (index = std::max(index, 0); index < count; ++index) {
        const OutcomeRef& outcome = missionOutcomes[static_cast<std::size_t>(index)];
        if (outcome && outcome->mission) return index;
        engine::Log::Warning("Outcome " + std::to_string(index) +
                             " skipped: its action was ended before it was shown.");
    }
    return count;
}
