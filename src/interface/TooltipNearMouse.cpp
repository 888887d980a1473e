#include "interface/TooltipNearMouse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/TooltipKeepClear.h"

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

float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}

// How badly a card with its lower left corner at `corner` sits: the part of it off the canvas
// counts most, then the part over the marked elements, then lying over the pointer itself;
// among equals the one nearest where the pointer would hold it.
float Misplacement(engine::Vector2 corner, engine::Vector2 size, engine::Vector2 pointer,
                   engine::Vector2 wanted, const engine::Rect& inside,
                   const std::vector<engine::Rect>& clear) {
    const engine::Rect card{corner.x, corner.y, size.x, size.y};
    float score = 4 * (size.x * size.y - Overlap(card, inside));
    for (const engine::Rect& r : clear) score += Overlap(card, r);
    if (card.Contains(pointer)) score += size.x * size.y / 4;
    return score + std::abs(corner.x - wanted.x) + std::abs(corner.y - wanted.y);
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
    // A card grown for an upright phone takes its grown room.
    engine::Rect card = placedObject.GetRect();
    const engine::Vector3 scale = placedObject.LocalScale();
    card.width *= scale.x;
    card.height *= scale.y;
    const float border = kBorderShare * canvasSize.y;
    engine::Vector2 pivot =
        BorderFlip(position, {card.width, card.height}, canvasSize, border, defaultPivot);
    // Near the pointer, but clear of the marked elements as far as the canvas allows.
    std::vector<engine::Rect> clear = TooltipKeepClear::ShownScreenRects();
    if (!clear.empty()) {
        const float toCanvasX =
            canvasSize.x / static_cast<float>(std::max(1, engine::Screen::Width()));
        const float toCanvasY =
            canvasSize.y / static_cast<float>(std::max(1, engine::Screen::Height()));
        for (engine::Rect& r : clear)
            r = {r.x * toCanvasX, r.y * toCanvasY, r.width * toCanvasX, r.height * toCanvasY};
        const engine::Rect inside{border, border, canvasSize.x - 2 * border,
                                  canvasSize.y - 2 * border};
        const engine::Vector2 size{card.width, card.height};
        const engine::Vector2 at{position.x, position.y};
        auto cornerFor = [&](engine::Vector2 p) {
            return engine::Vector2{at.x - p.x * size.x, at.y - p.y * size.y};
        };
        const engine::Vector2 wanted = cornerFor(pivot);
        // Held by each of its corners, and from each of those pushed just past a marked
        // element on either axis.
        std::vector<engine::Vector2> corners;
        for (const engine::Vector2 p :
             {pivot, engine::Vector2{1 - pivot.x, pivot.y}, engine::Vector2{pivot.x, 1 - pivot.y},
              engine::Vector2{1 - pivot.x, 1 - pivot.y}}) {
            const engine::Vector2 c = cornerFor(p);
            corners.push_back(c);
            for (const engine::Rect& r : clear) {
                corners.push_back({c.x, r.yMin() - size.y});
                corners.push_back({c.x, r.yMax()});
                corners.push_back({r.xMin() - size.x, c.y});
                corners.push_back({r.xMax(), c.y});
            }
        }
        engine::Vector2 best = wanted;
        float bestScore = Misplacement(wanted, size, at, wanted, inside, clear);
        for (const engine::Vector2 c : corners) {
            const float score = Misplacement(c, size, at, wanted, inside, clear);
            if (score < bestScore) {
                bestScore = score;
                best = c;
            }
        }
        position.x = best.x + pivot.x * size.x;
        position.y = best.y + pivot.y * size.y;
    }
    placedObject.SetPivot(pivot);
    placedObject.SetAnchoredPosition({position.x, position.y});
}
