#include <algorithm>
#include <string>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "resolution/MissionController.h"
#include "resolution/MissionControllerView.h"

namespace {

using Step = MissionController::ApplyingStep;
using Result = keys::DisruptionResult;

bool Alive(const std::shared_ptr<MemberData>& member) {
    return member && member->status != MemberData::Status::dead;
}

}  // namespace

void MissionController::DisplayMissionOutcome() {
    if (missionIndex < 0 || missionIndex >= static_cast<int>(missionOutcomes.size())) {
        engine::Log::Warning("No mission to display at " + std::to_string(missionIndex) + ".");
        return;
    }
    currentOutcome = missionOutcomes[static_cast<std::size_t>(missionIndex)];
    const MissionOutcome none;
    MissionControllerView* panels = view.Get();
    if (panels) panels->ShowMission(currentOutcome ? *currentOutcome : none);
    // An empty text would never report the end of its fade.
    const engine::Ref<MissionController> self(this);
    const bool fading = panels && currentOutcome && !currentOutcome->missionDescription.empty() &&
                        panels->FadeDescription([self] {
                            if (MissionController* controller = self.Get()) controller->FadeEnded();
                        });
    if (!fading) DisruptionCheck();
}

void MissionController::FillUpPortraitContainer(const MissionOutcome& outcome) {
    if (MissionControllerView* panels = view.Get()) panels->FillUpPortraitContainer(outcome);
}

void MissionController::ShowInvolved() {
    if (MissionControllerView* panels = view.Get(); panels && currentOutcome)
        panels->ShowInvolved(*currentOutcome);
}

void MissionController::ShowGained() {
    if (MissionControllerView* panels = view.Get(); panels && currentOutcome)
        panels->ShowGained(*currentOutcome);
}

engine::Routine MissionController::ApplyOutcomeValueChanges() {
    if (MissionControllerView* panels = view.Get()) panels->ClearGained();
    clickCheck = true;
    finishedSteps.clear();
    missionEnded_ = false;
    co_await engine::WaitForSeconds(0.2f);
    ApplyMissionResult(Step::Morale);
    co_await engine::WaitForSeconds(0.3f);
    ShowGained();
    const OutcomeRef outcome = currentOutcome;
    if (!outcome || !outcome->missionSuccessful || outcome->amountOfGained <= 0) {
        finishedSteps.push_back(Step::Item);
        co_await engine::WaitForSeconds(0.25f);
    } else {
        if (MissionControllerView* panels = view.Get()) panels->ShowCount(0);
        const int amount = outcome->amountOfGained;
        co_await Count(amount, TickFor(kItemTick, amount), false, [this](int n) {
            if (MissionControllerView* panels = view.Get()) panels->ShowCount(n);
        });
        ApplyMissionResult(Step::Item);
        co_await engine::WaitForSeconds(0.25f);
    }
    ApplyMissionResult(Step::Fame);
    applyingMissionOutcome = {};
    EndApplying();
}

void MissionController::Update() {
    if (!clickCheck) return;
    bool pressed = engine::Input::GetMouseButtonDown(0);
    for (const engine::Touch& touch : engine::Input::Touches())
        pressed = pressed || touch.phase == engine::TouchPhase::Began;
    if (pressed) Click();
}

void MissionController::Click() {
    if (!clickCheck || !applyingMissionOutcome.IsRunning()) return;
    StopCoroutine(applyingMissionOutcome);
    applyingMissionOutcome = {};
    EndApplying();
}

bool MissionController::Applied(ApplyingStep step) const {
    return std::find(finishedSteps.begin(), finishedSteps.end(), step) != finishedSteps.end();
}

void MissionController::ApplyMissionResult(ApplyingStep step) {
    if (!currentOutcome) return;
    MissionOutcome& outcome = *currentOutcome;
    RunState* run = RunState::Current();
    ActionObject* mission = outcome.mission.Get();
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    switch (step) {
        case Step::Morale:
            if (outcome.missionSuccessful && run) {
                run->ChangeMoraleValue(outcome.amountOfMoraleWon, true,
                                       RunState::moraleChangeReason::missions);
                if (data && mission && scene && scene->IsRecreational(*data))
                    for (const auto& member : mission->involvedMember)
                        if (Alive(member)) run->ChangeEnergy(*member, 100);
            }
            break;
        case Step::Item:
            if (outcome.missionSuccessful && outcome.amountOfGained > 0) {
                if (run)
                    run->ChangeSpecificItemData(outcome.itemKeyOfGained, outcome.amountOfGained,
                                                true, true,
                                                RunState::supporterChangeReason::missions);
                if (MissionControllerView* panels = view.Get())
                    panels->ShowCount(outcome.amountOfGained);
            }
            break;
        case Step::Fame:
            if (scene) scene->ChangeFameValue(outcome.amountOfXPWon);
            break;
        default:
            engine::Log::Warning("Unknown mission step: " +
                                 std::string(engine::Enum<ApplyingStep>::Name(step)));
            return;
    }
    finishedSteps.push_back(step);
}

void MissionController::EndApplying() {
    // A second end of the same mission (a click in the frame the sequence ended) must not
    // apply, clean up or advance again.
    if (missionEnded_ || !currentOutcome) return;
    missionEnded_ = true;
    clickCheck = false;
    ShowGained();
    for (Step step : {Step::Morale, Step::Item, Step::Fame})
        if (!Applied(step)) ApplyMissionResult(step);

    MissionOutcome& outcome = *currentOutcome;
    MissionControllerView* panels = view.Get();
    auto appendDescription = [panels](const std::string& text) {
        if (panels) panels->AppendDescription(text);
    };
    auto appendTelegram = [panels](const std::string& text) {
        if (panels) panels->AppendTelegram(text);
    };
    if (MissionDisruption* disruption = missionDisruption.Get();
        disruption && disruption->changedOutcome == currentOutcome) {
        const MissionDisruption::DisruptionResult& last = disruption->lastDisruptionResult;
        if (!outcome.missionSuccessful)
            appendDescription("\n" + Localisation::texts().GetDisruptionText(Result::FAIL));
        if (last.outcome != Result::NOPROBLEM) {
            if (last.outcome != Result::FAIL)
                appendTelegram(Localisation::ReplaceMemberOne(
                    Localisation::texts().GetDisruptionText(last.outcome),
                    last.affectedMember.get()));
            if (last.outcome == Result::SEEN && outcome.memberGainedHeat.empty() && scene)
                scene->PlaySeen();
        }
        disruption->lastDisruptionResult = {};
        disruption->changedOutcome = nullptr;
    }

    ActionObject* mission = outcome.mission.Get();
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    const bool eventMission = data && data->missionType != ActionData::MissionType::Normal;
    const bool findMember = data && data->actionType == keys::ActionType::FIND_MEMBER;
    if (mission) CleanUp(*mission);
    if (eventMission) appendTelegram(leaderMissionResult.ApplyEventOutcomes(outcome));
    const std::string heat = HeatTexts(outcome);
    if (!heat.empty()) {
        appendTelegram(heat);
        if (scene) scene->PlaySeen();
    }
    if (outcome.missionSuccessful && findMember && hireMemberController) showHireScreen = true;
    ActivateNextMissionButton();
    MissionEnded.Raise();
}

std::string MissionController::HeatTexts(const MissionOutcome& outcome) {
    std::string text;
    // A member who died on the mission is past being seen.
    for (const auto& member : outcome.memberGainedHeat)
        if (Alive(member))
            text +=
                "\n" +
                Localisation::ReplaceMemberOne(
                    Localisation::texts().ShortUItext(VOVER::ShortUItext::MissionResult_BeenSeen),
                    member.get());
    return text;
}

void MissionController::ActivateNextMissionButton() {
    ++missionIndex;
    const bool more = NextStandingOutcome(missionIndex) < static_cast<int>(missionOutcomes.size());
    if (MissionControllerView* panels = view.Get()) panels->OfferNextButton(more);
}
