#pragma once

#include <memory>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "support/TestWorld.h"

// Missions standing at given places on the results map, in a clean world.
class RouteWorld {
public:
    TestWorld world;

    ActionObject* Mission(engine::Vector3 place) {
        auto* action = engine::GameObject::Create("Mission")->AddComponent<ActionObject>();
        action->cameraPosition.fixPosition = place;
        missions.push_back(action);
        return action;
    }

    std::vector<ActionObject*> missions;
};
