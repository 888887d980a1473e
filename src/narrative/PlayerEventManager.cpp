#include "narrative/PlayerEventManager.h"

#include <algorithm>
#include <string>

#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// A recreational or leader mission has a scene of its own in the results; the week holds no
// room for a second story.
bool SpecialMissionPlanned(RunState& run) {
    for (ActionObject* action : run.RunObject().GetComponentsInChildren<ActionObject>(true)) {
        const ActionData::Ref data = action->GetActionData();
        if (data && data->missionType != ActionData::MissionType::Normal) return true;
    }
    return false;
}

// The row after this week's names the scene that follows its results; past the table's end no
// row follows.
bool HistoricSceneFollows(RunState& run) {
    const size_t following = static_cast<size_t>(std::max(run.week, 0));
    return following < run.allWeekData.size() &&
           !run.GetCurrentWeekData(run.week).historicInkEvent.empty();
}

}  // namespace

void PlayerEventManager::Awake() {
    instance = engine::Ref<PlayerEventManager>(this);
    if (playerEvents.empty()) {
        const auto& all = engine::Enum<PlayerEventKey>::Values();
        playerEvents.assign(all.begin(), all.end());
    }
}

bool PlayerEventManager::RollPlayerEvent() {
    nextPlayerEvent = PlayerEventKey::NONE;
    RunState* run = RunState::Current();
    const RunState::MemberRef player = run ? run->Player() : nullptr;
    if (!player || shownPlayerevents >= maxPlayerEventsPerChapter ||
        run->debugMode.disablePlayerEvents ||
        player->GetIndividualHeat() > run->HeatThresholdIndividual)
        return false;
    const std::vector<PlayerEventKey> candidates =
        PlayerEventController::FindPossiblePlayerEvents(run->Chapter());
    if (candidates.empty()) return false;
    if (std::find(candidates.begin(), candidates.end(), PlayerEventKey::NEW_IDENTITY) !=
        candidates.end()) {
        nextPlayerEvent = PlayerEventKey::NEW_IDENTITY;
        return true;
    }
    if (engine::Random::Range(0, 100) >= playerEventPercentage) return false;
    nextPlayerEvent = candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

bool PlayerEventManager::PlayEventSequence() {
    PlayerEventManager* manager = instance.Get();
    RunState* run = RunState::Current();
    if (!manager || !run || HistoricSceneFollows(*run) || SpecialMissionPlanned(*run) ||
        !manager->RollPlayerEvent()) {
        engine::Log::Info("PlayerEvent\tNo day-to-day event this week; on to the results\n");
        return false;
    }
    ++manager->shownPlayerevents;
    engine::Log::Info("Showing " + std::to_string(manager->shownPlayerevents) + ".Playerevent " +
                      engine::Enum<PlayerEventKey>::Name(manager->nextPlayerEvent));
    VOVER_Scene::Load(VOVER_Scene::PlayerDayToDay_CurrentChapter());
    return true;
}

void PlayerEventManager::AfterScene() {
    if (nextPlayerEvent == PlayerEventKey::NONE) return;
    std::erase(playerEvents, nextPlayerEvent);
    nextPlayerEvent = PlayerEventKey::NONE;
}
