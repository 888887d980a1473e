#include "ui/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void TutorialManager::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void TutorialManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

bool TutorialManager::Call(VOVER::Tutorial) { return false; }

void TutorialManager::Initialise() {
    if (!instance) engine::Log::Warning("No instance of Tutorialmanager present.");
}

bool TutorialManager::NotShownYet(VOVER::Tutorial) { return true; }

bool TutorialManager::Showing() {
    TutorialManager* manager = instance.Get();
    return manager && manager->showing;
}
