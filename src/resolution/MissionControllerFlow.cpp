#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/TooltipTexts.h"
#include "members/ProgressTracker.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionController.h"
#include "resolution/MissionControllerView.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    return engine::TextTools::ReplaceAll(std::move(text), from, to);
}
using Short = VOVER::ShortUItext;
using WeekText = MissionControllerView::WeekText;

std::string ShortText(Short key) { return Localisation::texts().ShortUItext(key); }

std::string MoneyName() { return Localisation::vars().Item(ItemData::ItemKey::MONEY); }

std::string SupportLossText(int loss) {
    return ReplaceAll(ShortText(Short::MissionResult_SupportLoss), "{amount}",
                      std::to_string(loss)) +
           "\n";
}

std::string SupportRemainText() {
    // Before the week's actions are told, a group without supporters reads as not yet won,
    // not as a count of nobody.
    if (RunState::Support() == 0) return ShortText(Short::MissionResult_SupportNoneYet);
    return ReplaceAll(ShortText(Short::MissionResult_SupportRemain), "{amount}",
                      std::to_string(RunState::Support()));
}

std::string MoneyLine(int donations) {
    std::string text = donations > 0 ? ReplaceAll(ShortText(Short::MissionResult_MoneyGain),
                                                  "{amount}", std::to_string(donations))
                                     : ShortText(Short::MissionResult_MoneyNone);
    return ReplaceAll(text, "{item}", MoneyName());
}

}  // namespace

const engine::MethodTable* MissionController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("DisplayMissionOutcome", &MissionController::DisplayMissionOutcome),
        engine::Method("PrepareNextMissionOutcome", &MissionController::PrepareNextMissionOutcome),
        engine::Method("EndTurn", &MissionController::EndTurn),
        engine::Method("DisruptionCheck", &MissionController::DisruptionCheck)};
    return &table;
}

void MissionController::Start() {
    if (openOnStart) Open();
}

void MissionController::Open() {
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &MissionController::OnLanguageChanged);
    listeningToLanguage_ = true;
    RunState* run = RunState::Current();
    if (run && scene) run->historicalEventHappening = scene->IsThereHistoricalEvent();
    if (scene) scene->SetSpectacularAction(keys::ActionKey::NONE);
    clickCheck = false;
    if (scene) scene->SoftenMusic();
    missionOutcomes.clear();
    BasicTexts();

    if (MissionControllerView* panels = view.Get()) {
        panels->HideNews();
        panels->SetWeekText(WeekText::MoneyGain, "0");
        panels->SetWeekText(WeekText::MoneyText, "");
        panels->SetWeekText(WeekText::SupportRemain, std::to_string(RunState::Support()));
        panels->SetWeekText(WeekText::SupportText, "");
    }

    std::vector<ActionObject*> found = engine::FindObjectsOfType<ActionObject>();
    const bool anyUnderStaffed = std::any_of(found.begin(), found.end(), [](ActionObject* action) {
        return static_cast<int>(action->involvedMember.size()) < action->minMember;
    });
    if (anyUnderStaffed)
        std::erase_if(found, [](ActionObject* action) {
            return static_cast<int>(action->involvedMember.size()) < action->minMember;
        });
    if (scene) found = scene->SortActions(std::move(found));
    std::vector<MissionControllerScene::CameraSetting> path;
    actions.clear();
    for (ActionObject* action : found) {
        if (!action) continue;
        actions.emplace_back(action);
        missionOutcomes.push_back(CalculateMissionOutcome(*action));
        path.push_back(action->cameraPosition);
    }
    if (scene && scene->HasCamera()) scene->SetCameraPath(std::move(path));
    missionIndex = 0;
    if (scene) {
        std::vector<ActionObject*> ordered;
        for (const engine::Ref<ActionObject>& action : actions)
            if (action) ordered.push_back(action.Get());
        scene->RefreshIcons(ordered);
    }

    if (MissionControllerView* panels = view.Get()) {
        panels->HideMissionParts();
        panels->ShowMissionScreen(false);
    }

    auto startWeek = [this] {
        attachedToTutorialEnd = false;
        applyingWeekOutcome = StartCoroutine(WeekSequence());
    };
    if (!scene) {
        startWeek();
        return;
    }
    attachedToTutorialEnd = true;
    scene->CallTutorial(startWeek);
}

void MissionController::BasicTexts() {
    std::string date;
    if (RunState* run = RunState::Current()) {
        const WeekData::Date before = run->GetCurrentWeekData(run->week - 1).date;
        const WeekData::Date now = run->GetCurrentWeekData(run->week).date;
        LocalisationUI& ui = Localisation::ui();
        date = std::to_string(before.day) + " " + ui.Month(before.month) + " " +
               std::to_string(before.year) + " - " + std::to_string(now.day) + " " +
               ui.Month(now.month) + " " + std::to_string(now.year);
    }
    if (MissionControllerView* panels = view.Get())
        panels->SetTitles(
            date, Localisation::ui().MissionResults(LocalisationUI::MissionResult::WeekResults),
            Localisation::ui().MissionResults(LocalisationUI::MissionResult::MissionResults));
}

void MissionController::OnLanguageChanged() {
    engine::Log::Info(
        "Triggered Language Change to " +
        std::string(engine::Enum<Localisation::Language>::Name(Localisation::CurrentLanguage())));
    BasicTexts();
}

void MissionController::OnDestroy() {
    if (listeningToLanguage_)
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &MissionController::OnLanguageChanged);
    if (listeningToDisruption_)
        GlobalEvent::ScreenActive_Disruption.Unsubscribe(this,
                                                         &MissionController::OnDisruptionScreen);
    listeningToLanguage_ = listeningToDisruption_ = false;
}

float MissionController::TickFor(float tick, int amount) {
    return amount > kTicksBeforeShortening ? tick * kTicksBeforeShortening / amount : tick;
}

engine::Routine MissionController::Count(int amount, float tick, bool showFirstAtOnce,
                                         std::function<void(int)> show) {
    // Counts fall due by the time that has passed, so a tick shorter than a frame never slows
    // the count down to one a frame.
    constexpr float kEpsilon = 1e-4f;
    const float total = tick * static_cast<float>(amount);
    float elapsed = 0;
    int shown = 0;
    while (true) {
        int due = static_cast<int>((elapsed + kEpsilon) / tick) + (showFirstAtOnce ? 1 : 0);
        due = std::min(due, amount);
        if (due > shown) {
            shown = due;
            show(shown);
            if (scene) scene->PlayCount(shown);
        }
        if (elapsed + kEpsilon >= total) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

void MissionController::SetWeekText(MissionControllerView::WeekText field,
                                    const std::string& text) {
    if (MissionControllerView* panels = view.Get()) panels->SetWeekText(field, text);
}

engine::Routine MissionController::WeekSequence() {
    if (MissionControllerView* panels = view.Get()) {
        panels->ShowWeekPanel(true);
        panels->ShowMoneyPanel(false);
    }
    if (scene) {
        scene->CalculateRegularSupportLoss();
        scene->CalculateRegularDonations();
    }
    clickCheck = true;
    const int loss = scene ? scene->GetRoundedSupportLoss() : 0;
    const int old = RunState::Support() + loss;
    SetWeekText(WeekText::SupportRemain, std::to_string(old));
    if (loss > 0) {
        const std::string lossText = SupportLossText(loss);
        SetWeekText(WeekText::SupportText, lossText);
        co_await Count(loss, TickFor(kWeekTick, loss), true, [this, old](int i) {
            SetWeekText(WeekText::SupportRemain, std::to_string(old - i));
        });
        SetWeekText(WeekText::SupportText, lossText + SupportRemainText());
    } else {
        SetWeekText(WeekText::SupportText, SupportRemainText());
    }
    co_await engine::WaitForSeconds(0.1f);

    if (MissionControllerView* panels = view.Get()) panels->ShowMoneyPanel(true);
    const int donations = scene ? scene->GetLatestAmountOfDonations() : 0;
    SetWeekText(WeekText::MoneyText, MoneyLine(donations));
    if (donations <= 0) {
        SetWeekText(WeekText::MoneyGain, "0");
    } else {
        co_await Count(donations, TickFor(kWeekTick, donations), true,
                       [this](int i) { SetWeekText(WeekText::MoneyGain, std::to_string(i)); });
    }
    co_await engine::WaitForSeconds(0.1f);
    WeeklyMemberUpdate(loss, donations);
    co_await engine::WaitForSeconds(0.25f);
    weekShown = true;
    if (MissionControllerView* panels = view.Get())
        panels->OfferWeekButton(missionOutcomes.empty());
}

void MissionController::WeeklyMemberUpdate(int loss, int donations) {
    clickCheck = false;
    SetWeekText(WeekText::SupportRemain, std::to_string(RunState::Support()));
    SetWeekText(WeekText::SupportText,
                (loss > 0 ? SupportLossText(loss) : "") + SupportRemainText());
    SetWeekText(WeekText::MoneyGain, std::to_string(donations));
    SetWeekText(WeekText::MoneyText, MoneyLine(donations));
    PrisonersAndWounds();
    if (scene) scene->RegularReduceMemberDelinquencyLifeSpan();
}

void MissionController::PrisonersAndWounds() {
    RunState* run = RunState::Current();
    std::size_t p = 0;
    auto news = [&](const MemberData& member, Short key) {
        if (MissionControllerView* panels = view.Get())
            panels->ShowNews(p, member, Localisation::ReplaceMemberOne(ShortText(key), &member));
        ++p;
    };

    std::vector<std::shared_ptr<MemberData>> arrested = ArrestController::ArrestedMemberList();
    std::erase_if(arrested, [this](const std::shared_ptr<MemberData>& member) {
        for (const engine::Ref<ActionObject>& action : actions)
            if (const ActionObject* object = action.Get())
                for (const auto& additional : object->additionalChars)
                    if (additional == member) return true;
        return false;
    });
    const bool killArrested = run && run->debugMode.killArrested;
    for (const std::shared_ptr<MemberData>& member : arrested) {
        if (!member) continue;
        if (!killArrested && ArrestController::DecreaseTime(*member) > 0) continue;
        if (killArrested || engine::Random::Range(1, 7) < 3) {
            news(*member, Short::MissionResult_PrisonDied);
            member->Die(true);
            if (run)
                run->ChangeMoraleValue(-engine::Random::Range(1, 4), true,
                                       RunState::moraleChangeReason::deaths);
        } else {
            news(*member, Short::MissionResult_PrisonFree);
            if (run)
                run->ChangeMoraleValue(engine::Random::Range(1, 4), true,
                                       RunState::moraleChangeReason::releases);
            if (ArrestController* keeper = ArrestController::instance.Get())
                keeper->FreeCharacter(*member, true);
            else
                engine::Log::Warning("No arrest keeper; " + member->fullName() +
                                     " cannot be released.");
        }
    }
    if (!run) return;
    for (const std::shared_ptr<MemberData>& member : run->allMemberData) {
        if (!member || member->status == MemberData::Status::dead) continue;
        if (member->Recuperate() && member->status != MemberData::Status::arrested)
            news(*member, Short::MissionResult_RecoveredWounds);
    }
}

void MissionController::PrepareNextMissionOutcome() {
    if (showHireScreen) {
        if (MissionControllerView* panels = view.Get()) panels->ShowMissionScreen(false);
        OpenHireScreen();
        return;
    }
    engine::Log::Info("PrepareNextMissionOutcome Called");
    missionIndex = NextStandingOutcome(missionIndex);
    if (missionIndex >= static_cast<int>(missionOutcomes.size())) {
        engine::Log::Warning("No mission left to show; the turn ends.");
        EndTurn();
        return;
    }
    if (scene) scene->ShowMemberBar(false);
    if (MissionControllerView* panels = view.Get()) panels->ShowWeekPanel(false);
    missionEnded_ = false;
    if (!scene || !scene->HasCamera()) {
        DisplayMissionOutcome();
        return;
    }
    if (MissionControllerView* panels = view.Get()) panels->ShowMissionScreen(false);
    if (!scene->MoveCameraToPath(missionIndex, [this] { CameraArrived(); })) {
        engine::Log::Warning("The camera cannot reach mission " + std::to_string(missionIndex) +
                             "; it is shown where the camera stands.");
        CameraArrived();
    }
}

void MissionController::CameraArrived() {
    const OutcomeRef& outcome = missionOutcomes[static_cast<std::size_t>(missionIndex)];
    ActionObject* mission = outcome ? outcome->mission.Get() : nullptr;
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    if (data && scene) scene->PlayActionType(*data);
    RunState* run = RunState::Current();
    const bool eventsOff = run && run->debugMode.disableMissionEvents;
    if (!data || data->missionType == ActionData::MissionType::Normal || eventsOff) {
        Invoke(INVOKE_DisplayMissionOutcome, waitOnTarget);
        return;
    }
    if (!scene || !scene->StartEvent(*mission)) {
        engine::Log::Warning("No mission event handler; " +
                             std::string(engine::Enum<keys::ActionKey>::Name(mission->actionKey)) +
                             " is shown as it was computed.");
        Invoke(INVOKE_DisplayMissionOutcome, waitOnTarget);
    }
}

void MissionController::SpecialMissionScene_End(MissionLeaderResult result) {
    leaderMissionResult = result;
    if (missionIndex < 0 || missionIndex >= static_cast<int>(missionOutcomes.size()) ||
        !missionOutcomes[static_cast<std::size_t>(missionIndex)]) {
        engine::Log::Warning("A mission event ended with no mission on screen.");
        return;
    }
    currentOutcome = missionOutcomes[static_cast<std::size_t>(missionIndex)];
    currentOutcome->missionSuccessful = result.successful;
    ActionObject* mission = currentOutcome->mission.Get();
    const ActionData* data = mission ? mission->actionData.get() : nullptr;
    std::string description = data ? data->ActionTexts().finale + " " : std::string();
    if (result.successful) {
        if (data) description += data->ActionTexts().success;
        if (scene && mission) scene->SetSpectacularAction(mission->actionKey);
    } else {
        description += "\n" + TooltipTexts::Description("DisruptionResult_FAIL");
    }
    currentOutcome->missionDescription = description;
    if (mission) AdjustMissionDescriptionText(*currentOutcome, *mission);
    DisplayMissionOutcome();
}

void MissionController::FadeEnded() { DisruptionCheck(); }

void MissionController::DisruptionCheck() {
    if (!currentOutcome || !currentOutcome->interrupted) {
        AfterDisruption();
        return;
    }
    MissionDisruption* disruption = missionDisruption.Get();
    if (!disruption) {
        AfterDisruption();
        return;
    }
    // The queue follows the outcome order, but outcomes skipped on the way (their action ended
    // early) leave their entries at its head; the disruption opened must be the one on screen.
    auto& queue = disruption->missionOutcomes;
    auto onScreen = std::find(queue.begin(), queue.end(), currentOutcome);
    if (onScreen == queue.end()) {
        engine::Log::Warning("The disruption of the mission on screen is not queued; it goes on.");
        AfterDisruption();
        return;
    }
    queue.erase(queue.begin(), onScreen);
    GlobalEvent::ScreenActive_Disruption.Subscribe(this, &MissionController::OnDisruptionScreen);
    listeningToDisruption_ = true;
    if (!disruption->ActivateDisruption() || disruption->changedOutcome != currentOutcome) {
        engine::Log::Warning("No disruption opened for the mission on screen; it goes on.");
        OnDisruptionScreen(false);
        return;
    }
    if (!disruptionScreen) {
        engine::Log::Warning("No disruption screen in this scene; the reaction is left to chance.");
        disruption->StandAloneDecision();
        OnDisruptionScreen(false);
    }
}

void MissionController::OnDisruptionScreen(bool visible) {
    if (visible || !listeningToDisruption_) return;
    GlobalEvent::ScreenActive_Disruption.Unsubscribe(this, &MissionController::OnDisruptionScreen);
    listeningToDisruption_ = false;
    AfterDisruption();
}

void MissionController::AfterDisruption() {
    if (!currentOutcome) return;
    MissionOutcome& outcome = *currentOutcome;
    ActionObject* mission = outcome.mission.Get();
    ActionData* data = mission ? mission->actionData.get() : nullptr;
    if (outcome.interrupted && data) {
        HandleSpecialActions(*data, outcome);
        if (outcome.missionSuccessful) {
            outcome.amountOfMoraleWon = data->moralInfluence;
            if (MissionControllerView* panels = view.Get())
                panels->AppendDescription("\n" +
                                          AdjustMissionText(data->ActionTexts().success, outcome));
        }
    }
    if (outcome.missionSuccessful) {
        if (mission) ProgressTracker::Track(*mission);
        if (scene) scene->PlaySuccess(true);
        ShowInvolved();
        if (data && mission && mission->duration <= 0 &&
            data->oneShotEvent == ActionData::OneShotEvent::YES_NOT_FIRED)
            data->oneShotEvent = ActionData::OneShotEvent::YES_FIRED;
        if (data) AddProducedActionToken(*data);
    } else if (scene) {
        scene->PlaySuccess(false);
    }
    applyingMissionOutcome = StartCoroutine(ApplyOutcomeValueChanges());
}

void MissionController::EndTurn() {
    if (turnEnded_) return;
    if (showHireScreen) {
        PrepareNextMissionOutcome();
        return;
    }
    engine::Log::Info("End Turn called");
    turnEnded_ = true;
    if (HideoutController* hideouts = HideoutController::instance.Get())
        hideouts->WeeklyDiminishSupplies();
    if (ArrestController* arrests = ArrestController::instance.Get())
        arrests->FreedBecomeProtected();
    if (scene) scene->NewWeekPreparation();
}
