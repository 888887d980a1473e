#include "base/actions/ActionObject.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "narrative/HistoricEventController.h"
#include "platform/AchivementManager.h"

// The tracker counts below the achievement keeper; the run hands each count on as it comes.
void DataController::SubscribeAchievementHooks() {
    ProgressTracker::ItemProgressTracked.Subscribe(
        this, [](ItemData::ItemKey item, int total, ProgressTracker::Scope scope) {
            AchivementManager::S_TrackItemProgress(item, total, scope);
        });
    ProgressTracker::SabotagesTracked.Subscribe(
        this, [](const ProgressTracker::ProgressData& record, ProgressTracker::Scope scope) {
            AchivementManager::S_TrackSabotages(record.actionTypesFullfilled, scope);
        });
    ProgressTracker::MissionProgressTracked.Subscribe(
        this, [](const ActionObject& mission, ProgressTracker::Scope scope) {
            AchivementManager::S_TrackMissionProgress(mission.actionKey, true, scope);
        });
    ProgressTracker::ArrestedStateTracked.Subscribe(
        this, [](int arrested) { AchivementManager::S_CheckArrestedState(arrested); });
    // A historic scene played to its end unlocks the achievements named after it.
    HistoricEventController::HistoricSceneCompleted.Subscribe(this, [](const std::string& scene) {
        if (AchivementManager* manager = AchivementManager::instance.Get())
            manager->HECompletedCallback(scene);
    });
}
