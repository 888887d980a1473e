/*
 * Draws a marker's picture, or a text label in its place when no picture is assigned. Callers pass
 * the action's row for its real icon or null for the placeholder, and each call sets up label and
 * renderer again, so the two states can alternate freely. The position queries use the same
 * renderer, so they follow the icon that is drawn.
 */
#include "citymap/CM_ActionMarkerIconController.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"

namespace {

// Turns a key into readable text, for example FREE_PARTNER into "FREE PARTNER".
std::string KeyLabel(keys::ActionKey key) {
    std::string name = engine::Enum<keys::ActionKey>::Name(key);
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// Picks the icon by its place in the hierarchy: the second vector renderer found. Adding or
// reordering renderers under the marker changes which one is used, and with fewer than two there
// is none.
engine::VectorRenderer* IconRenderer(const engine::GameObject& root) {
    std::vector<engine::VectorRenderer*> renderers =
        root.GetComponentsInChildren<engine::VectorRenderer>(true);
    return renderers.size() >= 2 ? renderers[1] : nullptr;
}

}  // namespace

void CM_ActionMarkerIconController::SetIcon(const ActionData* actionData) {
    IconManager::SVG picture = actionData ? IconManager::GetSVG(actionData->actionType)
                                          : IconManager::GetSVG(ItemData::ItemKey::RANDOM);
    engine::VectorRenderer* icon = IconRenderer(gameObject());
    engine::Text* label = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!picture) {
        if (actionData) {
            engine::Log::Info("+++ ! +++ ! +++ ! +++ NO icon assigned for " +
                              engine::Enum<keys::ActionType>::Name(actionData->actionType));
        }
        if (icon) icon->gameObject().SetActive(false);
        if (label) {
            label->gameObject().SetActive(true);
            label->SetText(actionData ? KeyLabel(actionData->actionKey) : std::string("?"));
        }
        return;
    }
    if (label) label->gameObject().SetActive(false);
    if (!icon) return;
    icon->gameObject().SetActive(true);
    icon->SetVectorImage(engine::Picture::Of(picture));
    // Written for real icons too, because the same renderer may still carry the placeholder's
    // scale from an earlier call.
    const float scale = actionData ? 1.0f : kPlaceholderScale;
    icon->transform().SetLocalScale({scale, scale, 1});
}

engine::Vector3 CM_ActionMarkerIconController::IconPosition() const {
    engine::VectorRenderer* icon = IconRenderer(gameObject());
    return icon ? icon->transform().Position() : transform().Position();
}

// Without a main camera the result is a default vector, not an error.
engine::Vector2 CM_ActionMarkerIconController::ViewportPoint() const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    engine::Vector3 point = camera->WorldToViewportPoint(IconPosition());
    return {point.x, point.y};
}
