#include "citymap/CityMapController.h"

#include <string>

#include "adaptation/CameraRatioAdjust.h"
#include "base/RunState.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapServices.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void CityMapController::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerObject))
        return;
    firstTimeHereToday = true;
    markers_.clear();
}

void CityMapController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void CityMapController::Start() {
    if (instance.Get() != this) return;
    if (CityMapServices::PlayNewRound) CityMapServices::PlayNewRound();
    RunState* run = RunState::Current();
    if (run) {
        currentWeek = run->week;
        // The save made after the week's opening was written after the decline, so entering
        // the scene by loading it must not take the morale a second time.
        if (!CityMapServices::Ask(CityMapServices::EnteredAfterWeekOpening))
            run->ChangeMoraleValue(run->gameSystemData.weeklyDeductedMorale, true,
                                   RunState::moraleChangeReason::weeklyDecline);
    }
    if (CityMapServices::CheckForRadioReportAndPlay) CityMapServices::CheckForRadioReportAndPlay();
    LogCanvases();
}

void CityMapController::LogCanvases() const {
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true))
        if (canvas->gameObject().scene() == gameObject().scene()) canvases.push_back(canvas);
    std::string line = "Cam\nAll Canvas in Scene[" + std::to_string(canvases.size()) + "]:\n";
    for (engine::Canvas* canvas : canvases) {
        engine::Transform* parent = canvas->gameObject().transform().Parent();
        line += "\t";
        if (parent) line += parent->gameObject().Name() + "/";
        line += canvas->gameObject().Name() + "\n";
    }
    engine::Log::Info(line);
}

void CityMapController::UpdateMenueVisible() {
    CityMapController* controller = instance.Get();
    if (!controller) return;
    controller->menuVisible = controller->CheckForOpenMenues();
    engine::Log::Info(std::string("Menu\tChecking Menu Visible:") +
                      (controller->menuVisible ? "True" : "False") + "\n");
}

bool CityMapController::CheckForOpenMenues() const {
    if (CityMapServices::Ask(CityMapServices::MenuVisible)) return true;
    if (CityMapServices::Ask(CityMapServices::TutorialShowing)) return true;
    if (engine::GameObject* meeting = meetingInkController.Get();
        meeting && meeting->ActiveInHierarchy()) {
        engine::Log::Info("Menu\tThe meeting's story covers the map\n");
        return true;
    }
    return CityMapServices::Ask(CityMapServices::TutorialMenuVisible);
}

bool CityMapController::MapVisible() {
    CityMapController* controller = instance.Get();
    if (!controller) return false;
    engine::GameObject* map = controller->CityMap.Get();
    return map && map->ActiveInHierarchy();
}

int CityMapController::MembersAvailable() const {
    RunState* run = RunState::Current();
    if (!run) return 0;
    int available = 0;
    for (const RunState::MemberRef& member : run->allMemberData)
        if (member && member->weeksBusy <= 0 && member->IsMemberActive()) ++available;
    return available;
}

void CityMapController::Update_ActionMarker() {
    if (CityMapController* controller = instance.Get()) {
        for (const MarkerEntry& entry : controller->markers_) {
            if (CM_ActionMarker* marker = entry.second.Get()) {
                marker->Update_Visibility();
                marker->UpdatePin();
            }
        }
    }
    if (CityMapServices::UpdateRemainingTime) CityMapServices::UpdateRemainingTime();
}

void CityMapController::SetActionMarker_Interactive(bool active) {
    CityMapController* controller = instance.Get();
    if (!controller) return;
    controller->markersFrozen_ = !active;
    controller->ApplyMarkerInteractivity(true);
}

void CityMapController::OnDarkeningModeChanged(bool blockInteractability) {
    if (instance.Get() != this) return;
    markersDarkened_ = blockInteractability;
    ApplyMarkerInteractivity(true);
}

void CityMapController::ApplyMarkerInteractivity(bool log) {
    bool interactive = !markersFrozen_ && !markersDarkened_;
    for (const MarkerEntry& entry : markers_)
        if (CM_ActionMarker* marker = entry.second.Get()) marker->Interactable(interactive);
    if (log)
        engine::Log::Info(std::string("CityMap\tSet Actionmarker ") +
                          (interactive ? "interactive" : "non-interactive.\n"));
}

bool CityMapController::RegisterActionMarker(keys::ActionKey key, CM_ActionMarker& marker) {
    for (MarkerEntry& entry : markers_) {
        if (entry.first != key) continue;
        if (CM_ActionMarker* first = entry.second.Get(); first && first != &marker) return false;
        entry.second = engine::Ref<CM_ActionMarker>(&marker);
        return true;
    }
    markers_.emplace_back(key, engine::Ref<CM_ActionMarker>(&marker));
    return true;
}

CM_ActionMarker* CityMapController::FindActionMarker(keys::ActionKey key) const {
    for (const MarkerEntry& entry : markers_)
        if (entry.first == key) return entry.second.Get();
    return nullptr;
}

void CityMapController::SetCamera(CameraState newState) {
    engine::Camera* map = citymapCamera.Get();
    engine::Camera* headquarters = headquarterSceneCamera.Get();
    engine::Camera* meeting = membereventInkCamera.Get();
    if (!map || !headquarters || !meeting) {
        engine::Log::Warning(
            "CityMap\tA camera of the scene is missing; the view stays as it is\n");
        return;
    }
    bool inMeeting = newState == CameraState::MemberEvent;
    map->gameObject().SetActive(!inMeeting);
    headquarters->gameObject().SetActive(inMeeting);
    meeting->gameObject().SetActive(inMeeting);
    AdjustCamera(newState == CameraState::CityMap);
    if (engine::Canvas* clickables = clickablesCanvas.Get())
        clickables->SetWorldCamera(inMeeting ? headquarters : map);
    if (CityMapServices::RunCanvas) {
        if (engine::Canvas* runCanvas = CityMapServices::RunCanvas()) {
            engine::Camera* world = runCanvas->WorldCamera();
            if (!world || !world->gameObject().ActiveInHierarchy())
                runCanvas->SetWorldCamera(engine::Camera::Main());
        }
    }
}

void CityMapController::AdjustCamera(bool forMap) {
    engine::Camera* camera = citymapCamera.Get();
    if (!camera) {
        engine::Log::Warning("CityMap\tNo city-map camera to adjust\n");
        return;
    }
    if (forMap) {
        camera->SetOrthographicSize(CameraRatioAdjust::OrthographicSizeMap() +
                                    cameraSizeSummandMap);
        camera->transform().SetPosition(cameraPositionMapDefault);
        if (CityMapServices::CheckDisruptionData) CityMapServices::CheckDisruptionData();
    } else {
        camera->SetOrthographicSize(CameraRatioAdjust::OrthographicSizeDialogue() +
                                    cameraSizeSummandHeadquarter);
        camera->transform().SetPosition(cameraPositionHeadquarterDefault);
    }
}

void CityMapController::StartCityMap() {
    engine::Log::Info("start city map");
    ShowObjective();
    SetCamera(CameraState::CityMap);
    if (CityMapServices::SwapFromHQToMap) CityMapServices::SwapFromHQToMap(true);
}

void CityMapController::ShowObjective() {
    if (engine::GameObject* objective = Objective.Get()) objective->SetActive(false);
}

void CityMapController::CheckForHistoricalEventThreatChanges() {
    RunState* run = RunState::Current();
    if (!run || currentWeek != 5 || run->Chapter() != GameSystemData::Chapter::Chapter1) return;
    engine::Log::Info("Reichstagsfire increase city wide threat");
    if (DistrictController* districts = DistrictController::Current())
        districts->IncreaseAllDistricThreats(1);
}
