#include <algorithm>
#include <string>

#include "base/actions/ActionObject.h"
#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/CityMapServices.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

bool Ask(const std::function<bool()>& query) { return query && query(); }

}  // namespace

void CM_ActionMarker::PointerOver(bool pressedThisFrame, bool held, bool releasedThisFrame,
                                  float deltaTime) {
    CityMapController* map = CityMapController::instance.Get();
    ActionObject* action = connectedActionObject.Get();
    if (CityMapServices::Ask(CityMapServices::DarkeningPanelActive) ||
        Ask(MarkerServices::MissionScreenIsVisible) || (action && !action->actionStartedThisWeek) ||
        (map && map->newsPaperVisible) || Ask(MarkerServices::PointerOverEndTurn))
        return;
    mouseOverActor = true;
    if (pressedThisFrame) {
        Scale(true);
        return;
    }
    if (held && !releasedThisFrame) {
        if (!showDependenciesChain_internal) {
            pressTimer += deltaTime;
            if (pressTimer >= LONGPRESS_DURATION) SetShowDependenciesChain(true);
        }
        return;
    }
    if (!releasedThisFrame) return;
    pressTimer = 0;
    if (showDependenciesChain_internal) {
        SetShowDependenciesChain(false);
        return;
    }
    if (isInteractable && MapCameraController::ShowingDetails) {
        UI_CityMap* screens = UI_CityMap::instance.Get();
        if (screens) {
            engine::Behaviour* contacts = screens->Contacts.Get();
            auto* panel = dynamic_cast<VisiblePanel*>(contacts);
            if (panel && panel->IsVisible() && MarkerServices::ClosePanel)
                MarkerServices::ClosePanel(*contacts);
        }
        OpenMenu(DragAndDropItem::DraggingMember());
    } else if (UnknownMission()) {
        Denied.Raise();
        if (UI_CityMap* screens = UI_CityMap::instance.Get())
            screens->BlinkSupportBar();
        else
            engine::Log::Warning("Map\tNo UI_CityMap to blink the support bar for " +
                                 KeyName(m_Action));
    } else if (MapCameraController* camera = MapCameraController::Instance.Get()) {
        camera->ZoomInAndFocus(CamFocusForResultScreen());
    } else {
        engine::Log::Warning("Map\tNo MapCameraController to focus on " + KeyName(m_Action));
    }
}

void CM_ActionMarker::PointerExit() {
    mouseOverActor = false;
    CityMapController* map = CityMapController::instance.Get();
    if (!map || !map->menuVisible) Scale(false);
    SetShowDependenciesChain(false);
    pressTimer = 0;
}

void CM_ActionMarker::Scale(bool enlarge) {
    if (enlarge == scaled) return;
    if (engine::GameObject* mesh = m_markerMesh.Get()) {
        const float step = enlarge ? scaleFactor : -scaleFactor;
        engine::Vector3 scale = mesh->transform().LocalScale();
        mesh->transform().SetLocalScale({scale.x + step, scale.y + step, scale.z + step});
    }
    scaled = enlarge;
}

void CM_ActionMarker::SetShowDependenciesChain(bool show) {
    if (show == showDependenciesChain_internal) return;
    showDependenciesChain_internal = show;
    ActionMarkerChainVisualiser* chain = ActionMarkerChainVisualiser::instance.Get();
    if (!chain) {
        engine::Log::Warning("Map\tNo chain visualiser for " + KeyName(m_Action));
        return;
    }
    if (show)
        chain->Initialise(this);
    else
        chain->HideAll();
}

engine::Behaviour* CM_ActionMarker::OpenMenu(bool draggedMember) {
    UI_CityMap* screens = UI_CityMap::instance.Get();
    CityMapController* map = CityMapController::instance.Get();
    const std::string owner = map ? map->gameObject().Name() : std::string("CityMapController");
    if (!screens) engine::Log::Error("Map\tNo UI_CityMap to open " + KeyName(m_Action));
    if (actionData && !actionData->unlockedSeen && actionData->Unlocked()) {
        const std::string& unlockText = actionData->ActionTexts().unlock;
        auto* unlockScreen =
            screens ? dynamic_cast<UnlockScreenEntry*>(screens->UnlockAction.Get()) : nullptr;
        if (!unlockText.empty() && unlockText.front() != '(') {
            if (unlockScreen) {
                unlockScreen->PrepareScreen(actionData, m_District);
                unlockScreen->ShowScreen();
            } else {
                engine::Log::Error(owner + " missing Unlock Screen:" + KeyName(m_Action));
            }
        }
        actionData->unlockedSeen = true;
    }
    if (actionData) {
        switch (actionData->missionType) {
            case keys::MissionType::Leader:
                TutorialRequested.Raise(MarkerTutorial::Mission_Leader);
                break;
            case keys::MissionType::Recreational:
                TutorialRequested.Raise(MarkerTutorial::Mission_Recreational);
                break;
            case keys::MissionType::Normal:
                TutorialRequested.Raise(MarkerTutorial::Mission_Screen);
                break;
            default:
                engine::Log::Warning("Tutorial undefined " +
                                     std::to_string(static_cast<int>(actionData->missionType)));
        }
    }
    const bool normal = !actionData || actionData->missionType == keys::MissionType::Normal;
    if (!normal) {
        engine::Behaviour* screen = screens ? screens->Recreational.Get() : nullptr;
        auto* entry = dynamic_cast<ActionScreenEntry*>(screen);
        if (!entry) {
            engine::Log::Error(owner +
                               " missing Recreational Screen or ActionData:" + KeyName(m_Action));
            return nullptr;
        }
        entry->InitiateActionScreen(actionData, *this, false);
        return screen;
    }
    if (!isActionMarker) return nullptr;
    engine::Behaviour* screen = screens ? screens->ActionScreen.Get() : nullptr;
    auto* entry = dynamic_cast<ActionScreenEntry*>(screen);
    if (!entry || !actionData) {
        engine::Log::Error(owner + " missing Action Screen or ActionData:" + KeyName(m_Action));
        return nullptr;
    }
    entry->InitiateActionScreen(actionData, *this, draggedMember);
    return screen;
}

void CM_ActionMarker::ToggleInfo(bool showInfo) {
    if (showInfo) {
        if (infoDisplayState != InfoDisplayState::VISIBLE &&
            infoDisplayState != InfoDisplayState::FADE_IN)
            infoDisplayState = InfoDisplayState::FADE_IN;
    } else if (infoDisplayState != InfoDisplayState::INVISIBLE &&
               infoDisplayState != InfoDisplayState::FADE_OUT) {
        infoDisplayState = InfoDisplayState::FADE_OUT;
    }
}

void CM_ActionMarker::UpdateFade(float deltaTime) {
    switch (infoDisplayState) {
        case InfoDisplayState::VISIBLE:
        case InfoDisplayState::INVISIBLE:
            return;
        case InfoDisplayState::FADE_IN:
            fadeTimer -= deltaTime;
            break;
        case InfoDisplayState::FADE_OUT:
            fadeTimer += deltaTime;
            break;
        default:
            engine::Log::Error("infoDisplayState not defined");
            return;
    }
    const float visible = std::clamp(1 - fadeTimer / INFO_FADE_DURATION, 0.0f, 1.0f);
    if (infoDisplayState == InfoDisplayState::FADE_IN && visible >= 1) {
        fadeTimer = 0;
        infoDisplayState = InfoDisplayState::VISIBLE;
    } else if (infoDisplayState == InfoDisplayState::FADE_OUT && visible <= 0) {
        fadeTimer = INFO_FADE_DURATION;
        infoDisplayState = InfoDisplayState::INVISIBLE;
    }
    if (engine::Transform* info = ActionMarkerInfo.Get()) {
        const float size = actionMarkerInfoSizeDefault * visible;
        info->SetLocalScale({size, size, size});
    }
}

void CM_ActionMarker::ShowTooltip() {
    CityMapController* map = CityMapController::instance.Get();
    if (!mouseOverActor || !actionData || (map && (map->newsPaperVisible || map->menuVisible)))
        return;
    if (CityMapController::Tooltip_ActionMarker_Base.HasSubscribers()) {
        std::vector<MemberData*> persons;
        for (const MemberRef& person : involved) persons.push_back(person.get());
        CityMapController::Tooltip_ActionMarker_Base.Raise(*actionData, m_District, persons);
    }
    if (CityMapController::Tooltip_ActionMarker_Status.HasSubscribers())
        CityMapController::Tooltip_ActionMarker_Status.Raise(toolTipCurrentStatus);
    if (CityMapController::Tooltip_ActionMarker_Show.HasSubscribers())
        CityMapController::Tooltip_ActionMarker_Show.Raise(true);
}

void CM_ActionMarker::HideTooltip() {
    if (mouseOverActor) return;
    if (CityMapController::Tooltip_ActionMarker_Show.HasSubscribers())
        CityMapController::Tooltip_ActionMarker_Show.Raise(false);
}
