#include "narrative/HistoricEventController.h"

#include "base/RunState.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/ink/Story.h"
#include "narrative/InkController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/NarrativeVariables.h"

std::string HistoricEventController::EventName() const {
    RunState* run = RunState::Current();
    if (!run) return gameObject().scene().Name();
    // Row `week` of the 0-based table is the coming week's, the row the router loaded us from.
    return run->GetCurrentWeekData(run->week).historicInkEvent;
}

void HistoricEventController::Start() {
    InkController* runner = inkController.Get();
    if (!runner) runner = gameObject().GetComponentInChildren<InkController>(true);
    if (!runner) {
        // Without a runner nothing can be told; the week goes on rather than stopping here.
        engine::Log::Error("Event\tThe historic scene " + gameObject().scene().Name() +
                           " has no narrative runner; it ends at once.\n");
        LeaveStory();
        return;
    }
    inkController = runner;
    runner->storyTemplateName = EventName() + "_prefab";
    runner->PrepareInk();
    if (RunState::Current()) {
        StartCoroutine(PrepareStoryNextFrame());
        return;
    }
    prepared_ = true;
    runner->story = nullptr;
    runner->StartStory();
}

engine::Routine HistoricEventController::PrepareStoryNextFrame() {
    co_await engine::NextFrame();
    PrepareStory();
}

void HistoricEventController::PrepareStory() {
    if (prepared_ || ended_) return;
    prepared_ = true;
    InkController* runner = inkController.Get();
    std::shared_ptr<engine::TextAsset> script;
    if (runner)
        script =
            LocalisedScript::Find(runner->ScriptName(), runner->inkJSONAsset, languageAbbreviation);
    if (script) story = engine::ink::Story::FromJson(script->Text());
    if (!runner || !story || story->HasError()) {
        // A scene with nothing to tell would leave the player before an empty page.
        engine::Log::Error("Event\tThe historic scene " + gameObject().scene().Name() +
                           " has no script to play; the week goes on without it.\n");
        story = nullptr;
        LeaveStory();
        return;
    }
    engine::Log::Info("Starting Event with " + script->Name());
    if (RunState* run = RunState::Current()) member = run->Player();
    if (member) SetPlayerVariables(*story, *member);
    runner->story = story;
    runner->StartStory();
}

void HistoricEventController::SetPlayerVariables(engine::ink::Story& target,
                                                 const MemberData& member) {
    const MemberData* player = &member;
    NarrativeVariables::SetString(target, "members_sur_name", player->surName);
    NarrativeVariables::SetString(target, "members_last_name", player->lastName);
    NarrativeVariables::SetString(target, "members_full_name", player->fullName());
    NarrativeVariables::SetString(target, "members_gender",
                                  engine::Enum<MemberData::Gender>::Name(player->gender));
    NarrativeVariables::SetInt(target, "conspiracy", player->conspiracy);
    NarrativeVariables::SetInt(target, "propaganda", player->propaganda);
    NarrativeVariables::SetInt(target, "empathy", player->empathy);
    NarrativeVariables::SetString(
        target, "political_view",
        engine::Enum<MemberData::PoliticalView>::Name(player->politicalView));
    NarrativeVariables::SetBool(target, "member_is_black", player->skinTone == "black");
    NarrativeVariables::SetBool(
        target, "member_is_homosexual",
        player->sexualOrientation == MemberData::SexualOrientation::homosexual);
    NarrativeVariables::SetBool(target, "is_jewish", player->jewish);
}

void HistoricEventController::AddEventOutcomeAsDelinquency(const std::string& reasonForArrest,
                                                           int heatMultiplicator) {
    if (member) RecordOffence(*member, reasonForArrest, heatMultiplicator);
}

void HistoricEventController::RecordOffence(MemberData& player, const std::string& reasonForArrest,
                                            int heatMultiplicator) {
    RunState* run = RunState::Current();
    DelinquencyData offence;
    offence.name = reasonForArrest;
    offence.date = run ? run->GetCurrentDate() : std::string();
    offence.lifespan = heatMultiplicator;
    player.delinquencies.push_back(std::move(offence));
}

int HistoricEventController::ApplyArrest(engine::ink::Story& story, MemberData& player) {
    // A story that never set its outcome, or set it as something else, reads as 0: nothing.
    const int arrested = NarrativeVariables::GetInt(story, "arrested_after_scene");
    engine::Log::Info("Arrested after scene status " + std::to_string(arrested));
    if (arrested != 1) return arrested;
    engine::Log::Info("Event\t" + player.fullName() + " is arrested after the scene.\n");
    player.SetIndividualHeat(kHeatWhenArrested);
    RecordOffence(player, NarrativeVariables::GetString(story, "reason_for_arrest"),
                  NarrativeVariables::GetInt(story, "heat_multiplicator"));
    return arrested;
}

void HistoricEventController::ApplyOutcome() {
    const int injured = story ? NarrativeVariables::GetInt(*story, "injured_after_scene") : 0;
    RunState* run = RunState::Current();
    if (!member && run) member = run->Player();
    MemberData* player = member.get();
    if (!player) {
        engine::Log::Info("Arrested after scene status 0");
        return;
    }
    if (story)
        ApplyArrest(*story, *player);
    else
        engine::Log::Info("Arrested after scene status 0");
    // Wounded a second time the player dies, which only hard mode lets a story do.
    const bool hardMode = run && run->gameSystemData.hardMode;
    if (injured == 1 && (!player->IsMemberInjured() || hardMode)) player->Injure(kInjuredWeeks);
}

void HistoricEventController::LeaveStory() {
    // The runner calls every object below the scene's root; one visit ends once.
    if (ended_) return;
    ended_ = true;
    ApplyOutcome();
    if (story) HistoricSceneCompleted.Raise(gameObject().scene().Name());
    RunState* run = RunState::Current();
    if (!run) {
        engine::Log::Warning("Event\tA historic scene ended without a central controller.\n");
        return;
    }
    run->historicalEventHappening = false;
    HistoricSceneEnded.Raise();
}

const engine::MethodTable* HistoricEventController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("PrepareStory", &HistoricEventController::PrepareStory),
        engine::Method(INVOKE_LeaveStory, &HistoricEventController::LeaveStory)};
    return &table;
}
