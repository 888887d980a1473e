#include "resolution/MissionController.h"

#include <algorithm>

#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "interface/IconManager.h"
#include "resolution/MissionResultCalculator.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

std::string FillTokens(std::string text, const MissionOutcome& outcome,
                       const ActionObject* action) {
    if (RunState* run = RunState::Current()) {
        static const std::vector<std::shared_ptr<MemberData>> kNobody;
        text = run->ReplaceMissionTokens(std::move(text), action ? action->involvedMember : kNobody,
                                         action ? action->additionalChars : kNobody,
                                         action ? action->m_districtKey : keys::DistrictKey::MITTE);
    }
    ReplaceAll(text, "{amount}", std::to_string(outcome.amountOfGained));
    ReplaceAll(text, "{morale}", std::to_string(outcome.amountOfMoraleWon));
    return text;
}

}  // namespace

MissionController::OutcomeRef MissionController::CalculateMissionOutcome(ActionObject& action) {
    auto outcome = std::make_shared<MissionOutcome>();
    const ActionData::Ref data = action.actionData;
    outcome->mission = engine::Ref<ActionObject>(&action);
    if (!data) {
        engine::Log::Error("Mission\t" + KeyName(action.actionKey) +
                           " has no action row; nothing is resolved");
        return outcome;
    }
    outcome->itemKeyOfGained = data->gainedItem == ItemData::ItemKey::RANDOM
                                   ? ItemData::TransformRandomItemToRegularItem()
                                   : data->gainedItem;
    outcome->actionSVG = IconManager::ActionPic(*data);
    if (!outcome->actionSVG) {
        engine::Log::Warning("No image found for " + KeyName(action.actionKey));
        outcome->actionSVG = IconManager::GetSVG(keys::Location::Bar);
    }
    for (const auto& member : action.involvedMember)
        if (member) outcome->portraits.push_back(member->portraitDataSVG);

    // Once evaluated the action is under way, whether it ends now or runs on: its costs are
    // paid exactly once, and a repeated action evaluated again next week does not pay again.
    if (action.actionStartedThisWeek) action.SubstractMissionCosts();
    action.actionStartedThisWeek = false;
    // Members may leave the action while their time is counted down.
    const std::vector<std::shared_ptr<MemberData>> involved = action.involvedMember;
    action.duration -= 1;
    if (action.duration >= 1) {
        for (const auto& member : involved)
            if (member) DeductTimeOfActionInMember(*member, action);
        return outcome;
    }

    const MissionResultCalculator* calculator = MissionResultCalculator::instance.Get();
    if (!calculator)
        engine::Log::Error("Mission\tNo mission result calculator; " + KeyName(action.actionKey) +
                           " succeeds");
    const std::string& finale = data->ActionTexts().finale;
    if (data->required_skill_1 != MemberData::Ability::none &&
        action.actionKey != keys::ActionKey::REDUCE_HEAT) {
        const int attempt = engine::Random::Range(0, 101);
        outcome->missionSuccessful = !calculator || calculator->Disruption_IsNotDisrupted(
                                                        action, static_cast<float>(attempt));
        outcome->missionDescription += finale + " ";
    } else {
        outcome->missionSuccessful = true;
        if (!finale.starts_with("(")) outcome->missionDescription += finale + " ";
    }

    RunState* run = RunState::Current();
    const bool alwaysDisrupted = run && run->debugMode.MissionsAlwaysDisrupted;
    if ((outcome->missionSuccessful && !alwaysDisrupted) ||
        data->missionType != ActionData::MissionType::Normal) {
        outcome->noInterruptEnd += data->ActionTexts().success;
        outcome->amountOfMoraleWon = data->moralInfluence;
    } else {
        if (MissionDisruption* companion = missionDisruption.Get())
            companion->AddToInterrupted(outcome);
    }

    outcome->amountOfGained = calculator ? calculator->GainItem_Random(action, false, false) : 0;
    outcome->amountOfXPWon =
        data->mission_risk * (calculator ? calculator->missionriskLinearXP : 0);
    engine::Log::Info("+++ CURRENT ACTION " + KeyName(action.actionKey) + " HAS A Reward OF " +
                      std::to_string(outcome->amountOfGained));

    const bool heatRolls = data->missionType != ActionData::MissionType::Recreational &&
                           action.actionKey != keys::ActionKey::REDUCE_HEAT;
    for (const auto& member : involved) {
        if (!member) continue;
        member->ChangeXPValue(outcome->amountOfXPWon);
        DeductTimeOfActionInMember(*member, action);
        engine::Log::Info(" +++ MEMBER " + member->fullName() + " WON XP " +
                          std::to_string(outcome->amountOfXPWon) +
                          " CURRENT XP: " + std::to_string(member->GetXP()));
        if (!data->dangerous) continue;
        member->SetIsDoingSomethingDangerous(true);
        if (!heatRolls || !calculator) continue;
        const int heat = engine::Mathf::RoundToInt(calculator->CalculateHeatGain_NEEDS_REWORK(
            member->GetSkillValue(MemberData::Ability::conspiracy, false),
            static_cast<int>(involved.size()), action));
        if (heat < 1) continue;
        engine::Log::Info("++++++++++GAINED HEAT++++++++++++" + std::to_string(heat));
        DoDistrictThreatChange(action, heat);
        member->SetIndividualHeat(member->GetIndividualHeat() + heat);
        outcome->memberGainedHeat.push_back(member);
    }

    RemoveRequiredActionToken(*data);
    if (!outcome->interrupted) {
        HandleSpecialActions(*data, *outcome);
        outcome->missionDescription += outcome->noInterruptEnd;
    }
    AdjustMissionDescriptionText(*outcome, action);
    return outcome;
}

std::string MissionController::AdjustMissionDescriptionText(MissionOutcome& outcome,
                                                            const ActionObject& action) {
    outcome.missionDescription =
        FillTokens(std::move(outcome.missionDescription), outcome, &action);
    engine::Log::Info("Mission text adjusted");
    return outcome.missionDescription;
}

std::string MissionController::AdjustMissionText(std::string text, const MissionOutcome& outcome) {
    return FillTokens(std::move(text), outcome, outcome.mission.Get());
}

void MissionController::DeductTimeOfActionInMember(MemberData& memberData,
                                                   const ActionObject& actionObject) {
    const int before = memberData.weeksBusy;
    memberData.weeksBusy -= 1;
    if (actionObject.doEveryWeek) {
        memberData.weeksBusy = 1;
        return;
    }
    if (before <= 1) {
        if (RunState* run = RunState::Current()) run->ResetMemberAction(memberData);
    }
}

void MissionController::DoDistrictThreatChange(const ActionObject& actionObject, int change) {
    RunState* run = RunState::Current();
    DistrictController* districts = run ? run->Districts() : nullptr;
    if (!districts) return;
    for (DistrictThreatChangeData& record : districts->districtDatas)
        if (record.districtKey == actionObject.m_districtKey) record.IncreaseDistrictThreat(change);
}

void MissionController::RemoveRequiredActionToken(const ActionData& actionData) {
    RunState* run = RunState::Current();
    if (!run || !actionData.useUpRequiredToken) return;
    for (keys::ActionKey token : actionData.requiredTokenChapter) {
        auto found = std::find(run->actionTokens.begin(), run->actionTokens.end(), token);
        if (found != run->actionTokens.end()) run->actionTokens.erase(found);
    }
}

void MissionController::AddProducedActionToken(const ActionData& actionData) {
    RunState* run = RunState::Current();
    if (!run) return;
    for (keys::ActionKey token : actionData.producedTokenChapter)
        if (std::find(run->actionTokens.begin(), run->actionTokens.end(), token) ==
            run->actionTokens.end())
            run->actionTokens.push_back(token);
}
