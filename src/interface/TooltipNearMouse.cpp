#include "interface/TooltipNearMouse.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kBorderShare = 0.05f;

float FlipAxis(float& position, float size, float canvasSize, float border, float pivot) {
    position = std::clamp(position, border, std::max(border, canvasSize - border));
    const bool startsBefore = position - size * pivot < border;
    const bool endsAfter = position + size * (1 - pivot) > canvasSize - border;
    return startsBefore || endsAfter ? 1 - pivot : pivot;
}

// Where the pointer is as a share of the view, through the main camera when there is one.
engine::Vector2 MouseViewport() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 v = camera->ScreenToViewportPoint({mouse.x, mouse.y, 0});
        return {v.x, v.y};
    }
    const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
    return {mouse.x / width, mouse.y / height};
}

}  // namespace

engine::Vector2 TooltipNearMouse::BorderFlip(engine::Vector3& newPos, engine::Vector2 cardSize,
                                             engine::Vector2 canvasSize, float border,
                                             engine::Vector2 defaultPivot) {
    const float x = FlipAxis(newPos.x, cardSize.x, canvasSize.x, border, defaultPivot.x);
    const float y = FlipAxis(newPos.y, cardSize.y, canvasSize.y, border, defaultPivot.y);
    return {x, y};
}

void TooltipNearMouse::SetToMousePosition(engine::Canvas& usedCanvas,
                                          engine::RectTransform& placedObject,
                                          engine::Vector2 defaultPivot) {
    engine::RectTransform* canvasRect = usedCanvas.rectTransform();
    if (!canvasRect) return;
    const engine::Rect area = canvasRect->GetRect();
    const engine::Vector2 canvasSize{area.width, area.height};
    const engine::Vector2 viewport = MouseViewport();
    engine::Vector3 position{viewport.x * canvasSize.x, viewport.y * canvasSize.y,
                             usedCanvas.PlaneDistance()};
    const engine::Rect card = placedObject.GetRect();
    const engine::Vector2 pivot = BorderFlip(position, {card.width, card.height}, canvasSize,
                                             kBorderShare * canvasSize.y, defaultPivot);
    placedObject.SetPivot(pivot);
    placedObject.SetAnchoredPosition({position.x, position.y});
}
