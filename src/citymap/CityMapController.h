#pragma once

#include <utility>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionKey.h"
#include "citymap/DistrictData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine
class CM_ActionMarker;
class CM_LocationMarker;

#define CITY_MAP_CAMERA_STATE_VALUES(X) \
    X(NONE, 0) X(Headquarter, 1) X(MemberEvent, 2) X(CityMap, 3) X(NewsPaper, 4)

// The chapter scene's controller and blackboard: the weekly morale decline at its start, the
// switch between its views, the flags the scene consults before it reacts to the pointer and
// the registry of the week's action markers.
class CityMapController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(CameraState, int, CITY_MAP_CAMERA_STATE_VALUES)
    using MarkerEntry = std::pair<keys::ActionKey, engine::Ref<CM_ActionMarker>>;

    // Empty once this week's scene is unloaded, so next week's controller takes over.
    static inline engine::Ref<CityMapController> instance;

    static inline engine::StaticEvent<const ActionData&, DistrictData::DistrictKey,
                                      const std::vector<MemberData*>&>
        Tooltip_ActionMarker_Base;
    static inline engine::StaticEvent<const std::string&> Tooltip_ActionMarker_Status;
    static inline engine::StaticEvent<bool> Tooltip_ActionMarker_Show;
    static inline engine::StaticEvent<const CM_LocationMarker&> Tooltip_Location_Base;
    static inline engine::StaticEvent<bool> Tooltip_Location_Show;

    engine::Ref<engine::GameObject> CityMap;
    engine::Ref<engine::GameObject> Objective;
    engine::Ref<engine::GameObject> meetingInkController;
    engine::Ref<engine::Camera> citymapCamera;
    engine::Ref<engine::Camera> headquarterSceneCamera;
    engine::Ref<engine::Camera> membereventInkCamera;
    engine::Ref<engine::Canvas> clickablesCanvas;
    bool newsPaperVisible = false;
    bool menuVisible = false;
    bool speechBubbleAllowed = true;
    bool firstTimeHereToday = false;
    int currentWeek = 0;
    engine::Vector3 cameraPositionMapDefault;
    float cameraSizeSummandMap = 0;
    engine::Vector3 cameraPositionHeadquarterDefault;
    float cameraSizeSummandHeadquarter = 0;

    static void UpdateMenueVisible();
    bool CheckForOpenMenues() const;
    static bool MapVisible();
    int MembersAvailable() const;
    static void Update_ActionMarker();
    // The end of turn freezes the markers; they react again only when neither the freeze nor a
    // darkening panel holds them.
    static void SetActionMarker_Interactive(bool active);
    void OnDarkeningModeChanged(bool blockInteractability);
    void SetCamera(CameraState newState);
    void AdjustCamera(bool forMap);
    void StartCityMap();
    void ShowObjective();
    void CheckForHistoricalEventThreatChanges();

    // The markers in the order they entered.
    const std::vector<MarkerEntry>& actionmarkerInScene() const { return markers_; }
    // False, keeping the first, when a live marker holds the key already; a destroyed one's
    // place goes to the newcomer.
    bool RegisterActionMarker(keys::ActionKey key, CM_ActionMarker& marker);
    CM_ActionMarker* FindActionMarker(keys::ActionKey key) const;
    bool MarkersFrozen() const { return markersFrozen_; }
    bool MarkersDarkened() const { return markersDarkened_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyMarkerInteractivity(bool log);
    void LogCanvases() const;

    std::vector<MarkerEntry> markers_;
    bool markersFrozen_ = false;
    bool markersDarkened_ = false;
};
