#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class ActionObject;

// A fixed row of portrait slots showing the members of one action or of a place's actions;
// bound to scene events, nothing in the game calls it itself.
class DisplayCharacterOnCityMap : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> portraitParents;

    void UpdatePortraitContainer(const ActionObject* actionObject);
    void UpdatePortraitContainerLocationMarker();
    void ClearActionMarkerMemberPortraits();

private:
    void FillMemberPortraits(const std::vector<std::shared_ptr<MemberData>>& members);
};

// Holds an interface element over a world object of the map, placed when the scene starts.
class placeCharacterPortraitsOnCitymap : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WorldObject;
    engine::Ref<engine::RectTransform> UI_Element;

protected:
    void Start() override;
};

// An action a place offers, for the slot row of that place.
class CM_ActionButton : public engine::Behaviour {
public:
    keys::ActionKey m_Action = keys::ActionKey::NONE;
};

// Where the floating value texts rise on the city map.
class CM_ParticleSpawner : public engine::Behaviour {};
