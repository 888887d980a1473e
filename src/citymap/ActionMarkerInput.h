#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class CM_ActionMarker;
class CM_LocationMarker;
class worldTooltip;

// Turns the pointer and the keyboard into the markers' pointer-over and pointer-exit calls.
// Mouse button 0 and the first touch press, hold and release alike; a mouse without a button
// still hovers. Tab and Shift+Tab move a highlight through the shown markers in the order they
// entered the registry, the camera focusing on each; Return stands for a release, Return held
// for a hold, Escape drops the highlight. A resting mouse and the highlight ask for the
// marker's card; a finger does not. A mouse resting on a district where no marker or place
// stands asks for the district card, and leaving the district, a screen or the newspaper over
// the map, or a finger drops it.
class ActionMarkerInput : public engine::Behaviour {
public:
    engine::Ref<CM_ActionMarker> highlighted;

    // The marker whose touch area is frontmost at a world point, or none.
    static CM_ActionMarker* MarkerAt(engine::Vector2 world);
    static CM_LocationMarker* LocationAt(engine::Vector2 world);
    // Seconds a mouse rests on one of the group's places before its card shows.
    static constexpr float kPlaceCardDelay = 0.25f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void PointerFrame(float deltaTime);
    bool KeyboardFrame(float deltaTime);
    void MoveHighlight(int step);
    void Leave();
    // Leaves the marker and drops its card, shown or still waiting.
    void Exit(CM_ActionMarker* marker);
    // Once per stay: the card shows after the marker's delay.
    void AskCard(CM_ActionMarker& marker);
    void HoverPlace(CM_LocationMarker* place, float deltaTime);
    void HoverDistrict(worldTooltip* area, engine::Vector2 screen);

    engine::Ref<CM_ActionMarker> over_;
    engine::Ref<CM_ActionMarker> card_;
    engine::Ref<CM_LocationMarker> place_;
    float placeRest_ = 0;
    bool placeShown_ = false;
    engine::Ref<worldTooltip> district_;
    engine::Vector2 districtPointer_;
    // The pointer's press began on an interface element: its release belongs there too, unless
    // it carries a member onto a marker.
    bool strokeOnInterface_ = false;
    // An interface element held the keys in the last frame; a Return that took it away this
    // frame was its answer, not the highlighted marker's.
    bool keysHeldLastFrame_ = false;
    // The Return now held was pressed on the highlighted marker.
    bool returnOnMarker_ = false;
};
