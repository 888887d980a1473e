#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActionObject;
namespace engine {
class GameObject;
}

// Marks each of the week's missions on the results map with its action type's icon.
class MapActionIcons : public engine::Behaviour {
public:
    static constexpr std::string_view kCopyName = "MapActionIcon ";
    static constexpr std::string_view kFallbackIcon = "MORALE_icon";

    engine::Ref<engine::GameObject> baseIcon;
    std::vector<engine::Ref<engine::GameObject>> actionIcon;

    void Refresh(std::span<ActionObject* const> actions);
};
