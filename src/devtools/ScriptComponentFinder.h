#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Like the component finder, for the game's own behaviours only, leaving out the vector-picture
// helpers that sit on nearly every portrait.
class ScriptComponentFinder : public engine::Behaviour {
public:
    int seeked = 0;
    std::vector<engine::Ref<engine::Behaviour>> scripts;
    std::vector<engine::Ref<engine::GameObject>> found;
    bool ignoreSelf = true;

    void Find();
};
