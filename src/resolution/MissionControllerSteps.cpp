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
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "members/PortraitContainer.h"
#include "narrative/ContentFade.h"
#include "resolution/MissionController.h"
#include "resolution/MissionControllerPanel.h"

namespace {

using MissionControllerPanel::ObjectOf;
using MissionControllerPanel::ParentOf;
using MissionControllerPanel::SetShown;

using Step = MissionController::ApplyingStep;
using Result = keys::DisruptionResult;

void Append(const engine::Ref<engine::Text>& text, const std::string& more) {
    if (engine::Text* field = text.Get()) field->SetText(field->GetText() + more);
}

bool Alive(const std::shared_ptr<MemberData>& member) {
    return member && member->status != MemberData::Status::dead;
}

}  // namespace

void MissionController::DisplayMissionOutcome() {
    if (missionIndex < 0 || missionIndex >= static_cast<int>(missionOutcomes.size())) {
        engine::Log::Warning("No mission to display at " + std::to_string(missionIndex) + ".");
        return;
    }
    SetShown(missionScreen.Get(), true);
    SetShown(ObjectOf(countText), false);
    SetShown(ParentOf(gainedItem), false);
    currentOutcome = missionOutcomes[static_cast<std::size_t>(missionIndex)];
    ActionObject* mission = currentOutcome ? currentOutcome->mission.Get() : nullptr;
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    if (engine::Image* icon = actionIcon.Get(); icon && data) {
        icon->SetVectorImage(engine::Picture::Of(IconManager::GetSVG(data->actionType)));
        SetShown(icon->gameObject().Parent(), true);
        if (miniTooltip* tooltip = actionTooltip.Get()) {
            tooltip->type = Tooltip::TooltipType::Action;
            tooltip->matchingKeyID = static_cast<int>(mission->actionKey);
        }
    }
    SetShown(ObjectOf(endMissionButton), false);
    SetShown(ObjectOf(endTurnButton), false);
    if (engine::Image* background = backgroundImage.Get(); background && currentOutcome)
        background->SetVectorImage(engine::Picture::Of(currentOutcome->actionSVG));
    SetShown(involvedCanvas.Get(), false);
    if (currentOutcome) FillUpPortraitContainer(*currentOutcome);
    const std::string description = currentOutcome ? currentOutcome->missionDescription : "";
    if (engine::Text* text = missionDescription.Get()) text->SetText(description);
    if (engine::Text* text = finalTelegram.Get()) text->SetText("");

    ContentFade* fade = contentFade.Get();
    // An empty text, or a fade with no text or asleep, would never report its end.
    if (!fade || description.empty() || !fade->m_TextComponent ||
        !fade->gameObject().ActiveInHierarchy()) {
        DisruptionCheck();
        return;
    }
    fade->isMissionResult = true;
    fade->FadingEnded.Subscribe(this, &MissionController::FadeEnded);
    listeningToFade_ = true;
    fade->Fade();
    if (!fade->IsFading() && listeningToFade_) {
        engine::Log::Warning("The description's fade did not start; the mission goes on.");
        FadeEnded();
    }
}

void MissionController::FillUpPortraitContainer(const MissionOutcome& outcome) {
    const ActionObject* mission = outcome.mission.Get();
    for (std::size_t i = 0; i < portraitContainer.size(); ++i) {
        PortraitContainer* slot = portraitContainer[i].Get();
        if (!slot) continue;
        const bool shown = i < outcome.portraits.size();
        slot->gameObject().SetActive(shown);
        if (!shown) continue;
        const bool injured = mission && i < mission->involvedMember.size() &&
                             mission->involvedMember[i] &&
                             mission->involvedMember[i]->IsMemberInjured();
        slot->Fill(outcome.portraits[i], injured);
    }
}

void MissionController::ShowInvolved() {
    engine::GameObject* canvas = involvedCanvas.Get();
    if (!canvas || !currentOutcome) return;
    const ActionObject* mission = currentOutcome->mission.Get();
    std::vector<std::shared_ptr<MemberData>> characters;
    if (mission)
        for (const auto& character : mission->additionalChars)
            if (character) characters.push_back(character);
    if (characters.empty()) {
        canvas->SetActive(false);
        return;
    }
    canvas->SetActive(true);
    if (involvedPortraits.empty())
        for (PortraitContainer* slot : canvas->GetComponentsInChildren<PortraitContainer>(true))
            involvedPortraits.emplace_back(slot);
    for (std::size_t i = 0; i < involvedPortraits.size(); ++i) {
        PortraitContainer* slot = involvedPortraits[i].Get();
        if (!slot) continue;
        engine::GameObject* holder = slot->gameObject().Parent();
        const bool shown = i < characters.size();
        SetShown(holder, shown);
        if (!shown) continue;
        slot->Fill(characters[i]->portraitDataSVG, characters[i]->IsMemberInjured());
        if (holder)
            if (engine::Text* name = holder->GetComponentInChildren<engine::Text>(true))
                name->SetText(characters[i]->fullName());
    }
}

void MissionController::ShowGained() {
    if (!currentOutcome) return;
    const MissionOutcome& outcome = *currentOutcome;
    if (engine::Image* image = gainedItem.Get()) {
        SetShown(image->gameObject().Parent(), outcome.missionSuccessful);
        if (image->Sprite()) return;
        if (outcome.missionSuccessful) {
            image->SetRaycastTarget(false);
            const ActionObject* mission = outcome.mission.Get();
            const ActionData* data = mission ? mission->actionData.get() : nullptr;
            if (outcome.itemKeyOfGained != ItemData::ItemKey::NONE) {
                image->SetVectorImage(
                    engine::Picture::Of(IconManager::GetSVG(outcome.itemKeyOfGained)));
                if (miniTooltip* tooltip = gainedTooltip.Get()) {
                    tooltip->type = Tooltip::TooltipType::Item;
                    tooltip->matchingKeyID = static_cast<int>(outcome.itemKeyOfGained);
                }
                image->SetRaycastTarget(true);
            } else {
                const bool candidates =
                    data && (data->actionType == keys::ActionType::MAKE_CONTACT ||
                             data->actionType == keys::ActionType::FIND_MEMBER);
                image->SetVectorImage(engine::Picture::Of(
                    IconManager::UngroupedSVG(candidates ? "CANDIDATE_icon" : "MORALE_icon")));
            }
        }
    }
    const bool counted = outcome.missionSuccessful && outcome.amountOfGained > 0;
    if (engine::Text* count = countText.Get()) {
        count->gameObject().SetActive(counted);
        if (counted) count->SetText(std::to_string(outcome.amountOfGained));
    }
}

engine::Routine MissionController::ApplyOutcomeValueChanges() {
    if (engine::Image* image = gainedItem.Get()) image->SetSprite(nullptr);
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
        if (engine::Text* count = countText.Get()) {
            count->gameObject().SetActive(true);
            count->SetText("0");
        }
        const int amount = outcome->amountOfGained;
        co_await Count(amount, TickFor(kItemTick, amount), false, [this](int n) {
            if (engine::Text* count = countText.Get()) count->SetText(std::to_string(n));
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
                if (engine::Text* count = countText.Get())
                    count->SetText(std::to_string(outcome.amountOfGained));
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
    if (MissionDisruption* disruption = missionDisruption.Get();
        disruption && disruption->changedOutcome == currentOutcome) {
        const MissionDisruption::DisruptionResult& last = disruption->lastDisruptionResult;
        if (!outcome.missionSuccessful)
            Append(missionDescription,
                   "\n" + Localisation::texts().GetDisruptionText(Result::FAIL));
        if (last.outcome != Result::NOPROBLEM) {
            if (last.outcome != Result::FAIL)
                Append(finalTelegram, Localisation::ReplaceMemberOne(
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
    if (eventMission) Append(finalTelegram, leaderMissionResult.ApplyEventOutcomes(outcome));
    const std::string heat = HeatTexts(outcome);
    if (!heat.empty()) {
        Append(finalTelegram, heat);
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
    if (engine::Button* button = endMissionButton.Get()) {
        button->SetInteractable(more);
        button->gameObject().SetActive(more);
    }
    SetShown(ObjectOf(endTurnButton), !more);
}
