/*
 * Passes the results scene's requests on to the run's data, music, sound, tutorials, mission
 * events and camera. It keeps no state: a call that needs a live object looks it up anew, and if
 * there is none it does nothing or answers 0 or false. Waiting for a tutorial or a camera move
 * works through a one-time subscription that removes itself before calling back.
 */
#include "results/ResultsSceneServices.h"

#include <memory>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "base/actions/ActionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "planning/CM_RecreationalScreen.h"
#include "results/MapActionIcons.h"
#include "results/MissionEventHandler.h"
#include "results/Mission_CameraController.h"
#include "results/MissionsCameraPathSort.h"
#include "ui/TutorialManager.h"

namespace {

// Logs at every lookup that fails, so callers need only test for null.
DataController* Run() {
    DataController* run = DataController::instance.Get();
    if (!run) engine::Log::Warning("The results scene has no central controller.");
    return run;
}

}  // namespace

bool ResultsSceneServices::IsThereHistoricalEvent() {
    DataController* run = Run();
    return run && run->IsThereHistoricalEvent();
}

void ResultsSceneServices::SetSpectacularAction(keys::ActionKey key) {
    if (DataController* run = Run()) run->spectacularAction = key;
}

void ResultsSceneServices::CalculateRegularSupportLoss() {
    if (DataController* run = Run()) run->CalculateRegularSupportLoss();
}

void ResultsSceneServices::CalculateRegularDonations() {
    if (DataController* run = Run()) run->CalculateRegularDonations();
}

int ResultsSceneServices::GetRoundedSupportLoss() {
    DataController* run = Run();
    return run ? run->GetRoundedSupportLoss() : 0;
}

int ResultsSceneServices::GetLatestAmountOfDonations() {
    DataController* run = Run();
    return run ? run->GetLatestAmountOfDonations() : 0;
}

void ResultsSceneServices::RegularReduceMemberDelinquencyLifeSpan() {
    if (DataController* run = Run()) run->RegularReduceMemberDelinquencyLifeSpan();
}

void ResultsSceneServices::ChangeFameValue(int value) {
    if (DataController* run = Run()) run->ChangeFameValue(value);
}

void ResultsSceneServices::NewWeekPreparation() {
    if (DataController* run = Run()) run->NewWeekPreparation();
}

// The target volume comes from the manager itself, so without one the music is left alone.
void ResultsSceneServices::SoftenMusic() {
    if (MusicManager* music = MusicManager::instance.Get())
        MusicManager::TurnMusic_VolumeSoft(music->missionresultVolume);
}

void ResultsSceneServices::ShowMemberBar(bool visible) {
    CM_MemberDisplayController::Show(visible);
}

// `then` runs either at once, when no tutorial starts, or after the tutorials' end, not both. It
// must hold a function, since calling an empty one throws.
void ResultsSceneServices::CallTutorial(std::function<void()> then) {
    if (!TutorialManager::Call(VOVER::Tutorial::Mission_Execution_Screen)) {
        then();
        return;
    }
    // The id is known only after Subscribe returns, yet the handler needs it; sharing it lets the
    // handler read the value filled in later.
    auto id = std::make_shared<engine::SubscriptionId>();
    *id = TutorialManager::TutorialsEnded.Subscribe([id, then] {
        // Removed before `then` runs, so that a tutorial started from there can't trigger this
        // handler again.
        TutorialManager::TutorialsEnded.Unsubscribe(*id);
        then();
    });
}

bool ResultsSceneServices::IsRecreational(const ActionData& data) {
    return CM_RecreationalScreen::IsRecreational(data);
}

// The result says only whether a handler was there to take the mission, not how the event went.
bool ResultsSceneServices::StartEvent(ActionObject& mission) {
    MissionEventHandler* handler = MissionEventHandler::instance.Get();
    if (!handler) return false;
    handler->StartEvent(mission);
    return true;
}

std::vector<ActionObject*> ResultsSceneServices::SortActions(std::vector<ActionObject*> actions) {
    return MissionsCameraPathSort::SortActions(actions);
}

bool ResultsSceneServices::HasCamera() {
    return static_cast<bool>(Mission_CameraController::instance.Get());
}

// Replaces the whole path. MoveCameraToPath takes its indices from this list, so it has to be set
// first.
void ResultsSceneServices::SetCameraPath(std::vector<CameraSetting> path) {
    if (Mission_CameraController* camera = Mission_CameraController::instance.Get())
        camera->path = std::move(path);
}

// True means the camera has arrived or is on its way; false means `arrived` was not called and
// won't be.
bool ResultsSceneServices::MoveCameraToPath(int index, std::function<void()> arrived) {
    Mission_CameraController* camera = Mission_CameraController::instance.Get();
    // A path of three stops accepts 0 to 2; an empty path accepts nothing.
    if (!camera || index < 0 || index >= static_cast<int>(camera->path.size())) return false;
    auto id = std::make_shared<engine::SubscriptionId>();
    // Tells an arrival inside MoveToPath from a move that never began, as the camera is not moving
    // in either case.
    auto done = std::make_shared<bool>(false);
    // The handler holds a reference it can test, not a bare pointer, in case the controller is
    // gone by then.
    engine::Ref<Mission_CameraController> ref(camera);
    *id = camera->ReachedTarget.Subscribe([id, done, ref, arrived] {
        // Dropped before `arrived` runs, which may well start the next move; otherwise that move's
        // arrival would call this one again.
        if (Mission_CameraController* owner = ref.Get()) owner->ReachedTarget.Unsubscribe(*id);
        *done = true;
        arrived();
    });
    // Comes after subscribing, or an immediate arrival would go unnoticed.
    camera->MoveToPath(index);
    // A move that could not start has not arrived and never will.
    if (!*done && !camera->IsMoving()) {
        // Left in place, this subscription would answer to the arrival of some later move.
        camera->ReachedTarget.Unsubscribe(*id);
        return false;
    }
    return true;
}

void ResultsSceneServices::RefreshIcons(std::span<ActionObject* const> actions) {
    // Searched for at each call; a scene without map icons is simply left as it is.
    if (MapActionIcons* icons = engine::FindObjectOfType<MapActionIcons>()) icons->Refresh(actions);
}

void ResultsSceneServices::PlayCount(int value) { SoundManager::PlayCount(value); }

void ResultsSceneServices::PlayActionType(const ActionData& data) {
    SoundManager::Play(data.actionType);
}

void ResultsSceneServices::PlaySuccess(bool success) {
    SoundManager::Play(success ? SoundManager::UI::Success : SoundManager::UI::Failure);
}

void ResultsSceneServices::PlaySeen() { SoundManager::Play(SoundManager::UI::HasBeenSeen); }
