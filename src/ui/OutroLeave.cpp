#include "ui/OutroLeave.h"

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"

void OutroLeave::Awake() {
    MusicManager::TurnMusic_InstantOff();
    AmbientManager::TurnAthmo_InstantOff();
    SoundManager::SetFMod_VO();
}

void OutroLeave::OnEnable() {
    if (LastDirector)
        stopped_ = LastDirector->stopped.Subscribe(
            this, [this](engine::PlayableDirector& director) { EndingCheck(director); });
}

void OutroLeave::OnDisable() {
    if (LastDirector && stopped_) LastDirector->stopped.Unsubscribe(stopped_);
    stopped_ = 0;
}

void OutroLeave::EndingCheck(engine::PlayableDirector& director) {
    const engine::TimelineAsset* timeline = director.PlayableAsset();
    if (!timeline || timeline->name != LastTimeline) return;
    SoundManager::Update_FMod(false);
    if (enteredViaMenu) {
        VOVER_Scene::Load(VOVER_Scene::Menu_Start);
        enteredViaMenu = false;
    } else if (RunState* run = RunState::Current()) {
        run->SetEnding(keys::Ending::GameEnd_Outro);
        VOVER_Scene::Load(VOVER_Scene::Epilogue);
    } else {
        VOVER_Scene::Load(VOVER_Scene::Credits);
    }
}
