#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// An inspection aid: lists the scene objects that carry a component of the kind picked from the
// finder's own object and those below it.
class ComponentFinder : public engine::Behaviour {
public:
    engine::Ref<engine::Component> seeked;
    int seekedElement = 0;
    std::vector<engine::Ref<engine::Component>> components;
    std::vector<engine::Ref<engine::GameObject>> found;
    bool ignoreSelf = true;
    bool seekTransforms = false;

    void Find();
};
