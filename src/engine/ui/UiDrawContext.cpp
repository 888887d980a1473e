#include "engine/ui/UiDrawContext.h"

#include "engine/render/Camera.h"

namespace engine {

Vector2 UiDrawContext::ToScreen(Vector3 world) const {
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

}  // namespace engine
