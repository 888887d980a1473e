#include "members/ProgressTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/DataController.h"

void ProgressTracker::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void ProgressTracker::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void ProgressTracker::Initialise() {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) {
        engine::Log::Warning("Progress\t No ProgressTracker-Instance found!\n");
        return;
    }
    tracker->playthroughProgress = ProgressData{};
}

void ProgressTracker::NewPlayThrough() {
    if (ProgressTracker* tracker = instance.Get()) {
        tracker->playthroughProgress = ProgressData{};
        tracker->chapterProgress = ProgressData{};
    }
    if (DataController* controller = DataController::instance.Get()) controller->MemberDied = false;
}

void ProgressTracker::NextChapter([[maybe_unused]] GameSystemData::Chapter chapter) {
    if (ProgressTracker* tracker = instance.Get()) tracker->chapterProgress = ProgressData{};
    if (DataController* controller = DataController::instance.Get()) controller->MemberDied = false;
}

void ProgressTracker::Track(ItemData::ItemKey itemKey, int amount) {
    ProgressTracker* tracker = instance.Get();
    if (!tracker) return;
    tracker->playthroughProgress.itemsGained[itemKey] += amount;
    tracker->chapterProgress.itemsGained[itemKey] += amount;
    tracker->overallProgress.itemsGained[itemKey] += amount;
}
