#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The text fields of the group's resources, as set on the scene.
class ResourceDisplayText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> moneyDisplayText;
    engine::Ref<engine::Text> flyersDisplayText;
    engine::Ref<engine::Text> bookletsDisplayText;
    engine::Ref<engine::Text> explosivesDisplayText;
    engine::Ref<engine::Text> groupsDisplayText;
};
