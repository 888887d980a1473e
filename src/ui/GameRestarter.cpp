#include "ui/GameRestarter.h"

#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void GameRestarter::AutoRestartGame() {
    elapsedTime = 0;
    if (!active) return;
    engine::Log::Info("Restarting with Video.");
    // The intro leads to a fresh "Persistent", which brings a new controller; the old one must
    // not outlive the run it belonged to.
    if (RunState* controller = RunState::Current()) engine::Destroy(&controller->RunObject());
    VOVER_Scene::Load(VOVER_Scene::Video_Intro);
}

void GameRestarter::OnDestroy() {
    if (instance.Get() == this) instance = {};
}
