#include "resolution/MissionDisruption.h"

#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "resolution/MissionDisruptionData.h"

namespace {

using Result = MissionDisruption::Result;
using Type = MissionDisruptionChoice::Type;

std::string ResultName(Result result) { return engine::Enum<Result>::Name(result); }
std::string KeyName(keys::DisruptionKey key) {
    return engine::Enum<keys::DisruptionKey>::Name(key);
}

std::string ActionName(const MissionOutcome* outcome) {
    ActionObject* action = outcome ? outcome->mission.Get() : nullptr;
    return engine::Enum<keys::ActionKey>::Name(action ? action->actionKey : keys::ActionKey::NONE);
}

int RollPercent() { return engine::Random::Range(1, 101); }

void LeavesHeat(MissionOutcome& outcome, const MissionDisruption::MemberRef& victim) {
    auto& list = outcome.memberGainedHeat;
    list.erase(std::remove(list.begin(), list.end(), victim), list.end());
}

}  // namespace

MissionDisruption::MissionDisruption() {
    flee.type = Type::FLEE;
    hide.type = Type::HIDE;
    enforce.type = Type::ENFORCE;
}

bool MissionDisruption::AddToInterrupted(const OutcomeRef& outcome) {
    if (!outcome || !outcome->mission) return false;
    missionOutcomes.push_back(outcome);
    outcome->interrupted = true;
    return true;
}

MissionDisruption::DisruptionKey MissionDisruption::DrawDisruption(
    const ActionObject& mission) const {
    MissionDisruptionData* table = MissionDisruptionData::instance.Get();
    if (!table || !mission.actionData) {
        engine::Log::Warning("Disruption\tNo disruption table to draw from");
        return DisruptionKey::NONE;
    }
    DisruptionKey key = table->ResultingDisruption(*mission.actionData, RollPercent());
    if (mission.involvedMember.size() > 1) return key;
    for (int redraw = 0; key == DisruptionKey::DISPUTE && redraw < kDisputeRedraws; ++redraw)
        key = table->ResultingDisruption(*mission.actionData, RollPercent());
    if (key != DisruptionKey::DISPUTE) return key;
    // Nobody to quarrel with: the first other default disruption, else any other row.
    DisruptionKey other = DisruptionKey::NONE;
    for (DisruptionKey candidate : table->defaults)
        if (candidate != DisruptionKey::DISPUTE) {
            other = candidate;
            break;
        }
    if (other == DisruptionKey::NONE)
        for (const auto& row : table->disruptions)
            if (row.key != DisruptionKey::DISPUTE) {
                other = row.key;
                break;
            }
    engine::Log::Warning("Disruption\tOnly disputes drawn for the single member of " +
                         engine::Enum<keys::ActionKey>::Name(mission.actionKey) + ", taking " +
                         KeyName(other));
    return other;
}

bool MissionDisruption::ActivateDisruption() {
    while (!missionOutcomes.empty() &&
           !(missionOutcomes.front() && missionOutcomes.front()->mission))
        missionOutcomes.erase(missionOutcomes.begin());
    if (missionOutcomes.empty()) return false;
    if (stage_ == Stage::Closing && closingChoice_) {
        StopCoroutine(closing_);
        FinishClosing(*closingChoice_);
    } else if (stage_ == Stage::Choosing) {
        engine::Log::Warning("Disruption\t" + ActionName(changedOutcome.get()) +
                             " was left unanswered for the next disruption");
        StopCountdown();
    }
    changedOutcome = missionOutcomes.front();
    missionOutcomes.erase(missionOutcomes.begin());
    const ActionObject& mission = *changedOutcome->mission.Get();
    currentKey = DrawDisruption(mission);
    lastDisruptionResult = DisruptionResult{};
    lastDisruptionResult.disruption = currentKey;
    std::vector<MemberRef> involved;
    for (const MemberRef& member : mission.involvedMember)
        if (member) involved.push_back(member);
    if (!involved.empty())
        lastDisruptionResult.affectedMember = involved[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(involved.size())))];
    else
        engine::Log::Warning("Disruption\t" + ActionName(changedOutcome.get()) +
                             " has no one to be its victim");
    OpenScreen();
    return true;
}

void MissionDisruption::StandAloneDecision() {
    switch (engine::Random::Range(1, 4)) {
        case 1:
            ChooseEnforce();
            break;
        case 2:
            ChooseFlee();
            break;
        default:
            ChooseHide();
            break;
    }
}

void MissionDisruption::Solution(MissionDisruptionChoice& choice) {
    if (stage_ != Stage::Choosing) {
        engine::Log::Warning("Disruption\t" + engine::Enum<Type>::Name(choice.type) +
                             " comes after the reaction to this disruption and is not played");
        return;
    }
    switch (choice.type) {
        case Type::ENFORCE:
            decisionText = "Let's do this, no matter what! (Enforce)";
            break;
        case Type::HIDE:
            decisionText = "Shush. Let's wait and see. (Hide)";
            break;
        case Type::FLEE:
            decisionText = "Time to GO! (Flee)";
            break;
        default:
            decisionText.clear();
            break;
    }
    ShowReaction(choice);
    engine::Log::Info(KeyName(currentKey) + "(" + ActionName(changedOutcome.get()) +
                      "): " + decisionText);
    choice.result = HandledSucessfull(choice) ? Result::NOPROBLEM
                                              : MissionDisruptionData::ResultingDisruptionResult(
                                                    currentKey, choice.type, RollPercent());
    Termination(choice);
    stage_ = Stage::Closing;
    closingChoice_ = &choice;
    closing_ = StartCoroutine(Closing(choice, delayAfterDecision));
    // An inactive object runs no sequence; the pop-up then closes at once rather than never.
    if (stage_ == Stage::Closing && !closing_.IsRunning()) FinishClosing(choice);
}

bool MissionDisruption::HandledSucessfull(MissionDisruptionChoice& choice) {
    if (choice.item) {
        const ItemData* row = RunState::FindBaseItemData(choice.item->itemKey);
        const int uses = row ? row->numberOfUses : choice.item->numberOfUses;
        if (uses <= 1) RemoveUsedItem(choice);
    }
    return choice.baseSucessChance + choice.itemEffect >
           static_cast<float>(engine::Random::Range(0, 100));
}

void MissionDisruption::Termination(MissionDisruptionChoice& choice) {
    if (!changedOutcome) return;
    MissionOutcome& outcome = *changedOutcome;
    const std::string action = ActionName(&outcome);
    engine::Log::Info(action + " Disruption endet - " + ResultName(choice.result));
    outcome.amountOfGained = engine::Mathf::RoundToInt(static_cast<double>(choice.baseReward) *
                                                       static_cast<double>(outcome.amountOfGained));
    outcome.missionSuccessful =
        outcome.itemKeyOfGained == ItemData::ItemKey::NONE || outcome.amountOfGained > 0;
    if (choice.type == Type::FLEE) outcome.missionSuccessful = false;
    lastDisruptionResult.reaction = choice.type;
    if (choice.result == Result::NOPROBLEM) {
        lastDisruptionResult.outcome = Result::NOPROBLEM;
        return;
    }
    const MemberRef victim = lastDisruptionResult.affectedMember;
    Result result = choice.result;
    RunState* run = RunState::Current();
    const bool hardMode = run && run->gameSystemData.hardMode;
    if (result == Result::KILLED && victim && victim->isPlayerCharacter && !hardMode)
        result = Result::INJURED;
    lastDisruptionResult.text = ApplyIndividualEffect(outcome, victim, result, currentKey);
    lastDisruptionResult.outcome = result;
    if (result == Result::KILLED) LeavesHeat(outcome, victim);
    const size_t involved = outcome.mission ? outcome.mission->involvedMember.size() : 0;
    if ((result == Result::ARRESTED || result == Result::INJURED || result == Result::KILLED) &&
        involved <= 1)
        outcome.missionSuccessful = false;
    engine::Log::Info(action + " Disruption(" + KeyName(currentKey) +
                      "): " + (victim ? victim->fullName() : "") + " " + ResultName(result));
    RemoveUsedItem(choice);
}

void MissionDisruption::RemoveUsedItem(MissionDisruptionChoice& choice) {
    if (!choice.item || choice.usedAmount <= 0 || !changedOutcome) return;
    ActionObject* mission = changedOutcome->mission.Get();
    if (!mission) return;
    const int changed = mission->ChangeSpecificItemData(choice.item->itemKey, -choice.usedAmount);
    choice.usedAmount += changed;
}

std::string MissionDisruption::ApplyIndividualEffect(MissionOutcome& missionOutcome,
                                                     const MemberRef& victim, Result& whathappened,
                                                     DisruptionKey key) {
    if (!victim) {
        if (whathappened != Result::NOPROBLEM && whathappened != Result::FAIL) {
            engine::Log::Warning("Disruption\tNo victim for " + ResultName(whathappened) +
                                 ", the mission fails instead");
            whathappened = Result::FAIL;
        }
        if (whathappened == Result::FAIL) missionOutcome.missionSuccessful = false;
        return whathappened == Result::FAIL ? " blundered!" : "";
    }
    MissionDisruptionData::DisruptionData row;
    const bool hasRow = MissionDisruptionData::Get(key, row);
    RunState* run = RunState::Current();
    const std::string name = victim->fullName();
    switch (whathappened) {
        case Result::ARRESTED:
            victim->SetIndividualHeat((run ? run->HeatThresholdIndividual : 0) + 1);
            LeavesHeat(missionOutcome, victim);
            return name + " got into trouble!";
        case Result::FAIL:
            missionOutcome.missionSuccessful = false;
            return name + " blundered!";
        case Result::INJURED:
            victim->Injure(hasRow ? row.injuredIntensity : GameSystemData::DEFAULT_WoundedWeeks);
            if (!victim->IsMemberActive()) {
                whathappened = Result::KILLED;
                LeavesHeat(missionOutcome, victim);
                return name + " was injured again and died!";
            }
            return name + " was injured!";
        case Result::KILLED:
            victim->Die(false);
            LeavesHeat(missionOutcome, victim);
            return name + " got killed!";
        case Result::SEEN:
            victim->SetIndividualHeat(victim->GetIndividualHeat() +
                                      (hasRow ? row.hasBeenSeenIntensity : 1));
            LeavesHeat(missionOutcome, victim);
            return name + " has been seen!";
        case Result::NOPROBLEM:
            break;
    }
    return name;
}
