#include "base/actions/ActionObject.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/VexaLocalisation.h"
#include "members/ProgressTracker.h"
#include "narrative/HistoricEventController.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformAchievements.h"
#include "ui/GameMessageLog.h"

namespace {

// The earned achievement's title as the player's language has it, or its key without one.
std::string TitleOf(const std::string& platformKey) {
    AchivementManager* manager = AchivementManager::instance.Get();
    if (!manager) return platformKey;
    for (const AchievementData& row : manager->Achivements) {
        if (row.SteamID != platformKey) continue;
        const AchivementTexts* texts =
            Localisation::texts().GetAchivementTextData(row.AchievementID);
        if (texts && !texts->Title.empty()) return texts->Title;
    }
    return platformKey;
}

}  // namespace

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
    // The player hears of an achievement in the message log the moment the platform has it.
    PlatformAchievements::Earned.Subscribe(this, [](const std::string& platformKey) {
        GameMessageLog::NewLogEntry(
            VexaLocalisation::TextOf(LocalisationVexa::T_ACHIEVEMENT_EARNED) + ": " +
                TitleOf(platformKey),
            0, LogMessageType::PureText);
    });
}
