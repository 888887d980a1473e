/*
 * Places one marker on the map for each action and gives it the picture of the action's type.
 * Refresh keeps the markers in actionIcon, matched to the actions by index, and reuses them on
 * later calls, copying the base icon only where a marker is lacking.
 */
#include "results/MapActionIcons.h"

#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "interface/IconManager.h"

namespace {

// The fallback picture covers an absent action, an action without data and a type that has no
// picture.
IconManager::SVG IconOf(const ActionObject* action) {
    ActionData::Ref data = action ? action->GetActionData() : nullptr;
    IconManager::SVG icon = data ? IconManager::GetSVG(data->actionType) : nullptr;
    return icon ? icon : IconManager::UngroupedSVG(std::string(MapActionIcons::kFallbackIcon));
}

}  // namespace

void MapActionIcons::Refresh(std::span<ActionObject* const> actions) {
    if (actions.empty()) return;
    engine::GameObject* base = baseIcon.Get();
    if (!base) {
        engine::Log::Warning("MapActionIcons\tNo base icon; the missions are not marked\n");
        return;
    }
    engine::Transform* parentTransform = base->transform().Parent();
    engine::GameObject* parent = parentTransform ? &parentTransform->gameObject() : nullptr;
    // The base icon itself is the first marker, so three actions need only two copies.
    if (actionIcon.empty()) actionIcon.push_back(baseIcon);
    for (size_t i = 0; i < actions.size(); ++i) {
        // A marker whose object is gone is replaced in its own slot, which keeps index i on the
        // same action.
        if (i >= actionIcon.size() || !actionIcon[i].Get()) {
            engine::GameObject* copy = engine::Instantiate(*base, parent);
            if (!copy) {
                // Counts this action and those after it: failing at index 2 of 5 reports 3.
                engine::Log::Error("MapActionIcons\tThe base icon cannot be copied; " +
                                   std::to_string(actions.size() - i) + " missions are not marked");
                break;
            }
            copy->SetName(std::string(kCopyName) + std::to_string(i));
            if (i < actionIcon.size())
                actionIcon[i] = engine::Ref<engine::GameObject>(copy);
            else
                actionIcon.push_back(engine::Ref<engine::GameObject>(copy));
        }
        engine::GameObject* icon = actionIcon[i].Get();
        engine::Transform& place = icon->transform();
        place.SetPosition(actions[i] ? actions[i]->cameraPosition.fixPosition : engine::Vector3{});
        // The depth is cleared after the position is set, so the marker lies level with its parent
        // whatever depth the action's position brought.
        engine::Vector3 local = place.LocalPosition();
        local.z = 0;
        place.SetLocalPosition(local);
        if (auto* renderer = icon->GetComponent<engine::VectorRenderer>())
            renderer->SetVectorImage(engine::Picture::Of(IconOf(actions[i])));
    }
}
