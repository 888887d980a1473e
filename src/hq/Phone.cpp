/*
 * Decides whether the telephone rings and keeps its parts in step. CheckActive reads the run and
 * gives the answer to Active, which switches strokes, sound, button, marker and note together and
 * skips those not set. Once checkOnEnable is set, enabling the object asks again.
 */
#include "hq/Phone.h"

#include "engine/core/Singleton.h"
#include "game/DataController.h"

void Phone::Awake() {
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::ReplaceWithNewest);
}

void Phone::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void Phone::CheckActive() {
    if (deactivated) return;
    checkOnEnable = true;
    DataController* run = DataController::instance.Get();
    // With a maxMember of 8 and a candidate waiting, a group of 7 makes it ring and a group of 8
    // does not.
    if (run && run->GroupSize() < run->maxMember)
        Active(!run->memberCandidates.empty());
    else
        Active(false);
}

void Phone::Active(bool isActive) {
    ringing_ = isActive;
    if (engine::GameObject* blink = phoneBlinking.Get()) blink->SetActive(isActive);
    if (engine::AudioSource* ring = phoneRinging.Get()) {
        if (isActive)
            ring->Play();
        else
            ring->Stop();
    }
    if (engine::Button* button = interactive.Get()) button->SetInteractable(isActive);
    if (engine::GameObject* marker = movingMarker.Get()) marker->SetActive(isActive);
    if (engine::GameObject* note = hireMemberNote.Get()) note->SetActive(isActive);
}

void Phone::OnEnable() {
    if (deactivated && !checkOnEnable) {
        checkOnEnable = true;
        Active(false);
    } else if (checkOnEnable) {
        CheckActive();
    }
}
