#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "resolution/MissionDisruption.h"

void MissionDisruption::OnDisable() { StopCountdown(); }

void MissionDisruption::OpenScreen() {
    const ActionObject& mission = *changedOutcome->mission.Get();
    for (MissionDisruptionChoice* choice : allChoices) choice->MostHelpfull(mission);
    Opened.Raise();
    stage_ = Stage::Choosing;
    waitingForTutorial_ = false;
    GlobalEvent::ScreenActive_Disruption.Raise(true);
    if (stage_ != Stage::Choosing) return;
    const engine::Ref<MissionDisruption> self(this);
    if (tutorials && tutorials([self] {
            if (MissionDisruption* disruption = self.Get()) disruption->AfterTutorial();
        }))
        waitingForTutorial_ = true;
    else
        StartCountdown(decisionTime);
}

void MissionDisruption::AfterTutorial() {
    // A reaction played while the tutorial was open has answered the disruption already.
    if (!waitingForTutorial_ || stage_ != Stage::Choosing) return;
    waitingForTutorial_ = false;
    StartCountdown(1.5f * decisionTime);
}

void MissionDisruption::StartCountdown(float time) {
    StopCountdown();
    countdown_ = StartCoroutine(Countdown(time));
}

void MissionDisruption::StopCountdown() {
    if (!countdown_.IsRunning()) return;
    StopCoroutine(countdown_);
    countdown_ = {};
    DecisionCountDown.Raise(-1);
}

engine::Routine MissionDisruption::Countdown(float time) {
    DecisionCountDown.Raise(time);
    co_await engine::WaitForSeconds(time);
    countdown_ = {};
    StandAloneDecision();
}

void MissionDisruption::ShowReaction(MissionDisruptionChoice& choice) {
    waitingForTutorial_ = false;
    StopCountdown();
    Reacted.Raise(choice);
}

engine::Routine MissionDisruption::Closing(MissionDisruptionChoice& choice, float delay) {
    co_await engine::WaitForSeconds(delay / 2);
    if (changedOutcome && changedOutcome->missionSuccessful) Ending.Raise();
    co_await engine::WaitForSeconds(delay / 2);
    closing_ = {};
    FinishClosing(choice);
}

void MissionDisruption::FinishClosing(MissionDisruptionChoice& choice) {
    StopCountdown();
    closingChoice_ = nullptr;
    Closed.Raise(choice);
    stage_ = Stage::Hidden;
    GlobalEvent::ScreenActive_Disruption.Raise(false);
}
