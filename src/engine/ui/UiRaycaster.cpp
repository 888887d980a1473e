#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

void Collect(GameObject& object, Vector2 screen, const Camera* camera, bool blocks,
             std::vector<RaycastResult>& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& c : object.Components()) {
        if (auto* g = UiRoles::As<CanvasGroup>(c.get(), UiRoles::kCanvasGroup); g && g->Enabled()) {
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        }
    }
    if (blocks) {
        for (const auto& c : object.Components()) {
            auto* g = UiRoles::As<Graphic>(c.get(), UiRoles::kGraphic);
            if (!g || !g->Enabled() || !g->RaycastTarget() || !g->Raycast(screen, camera)) continue;
            RaycastResult r;
            r.gameObject = &object;
            r.screenPosition = screen;
            r.worldPosition = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                                     : Vector3{screen.x, screen.y, 0};
            r.eventCamera = camera;
            out.push_back(r);
            break;
        }
    }
    for (const auto& child : object.Children()) Collect(*child, screen, camera, blocks, out);
}

bool InViewport(const Camera* camera, Vector2 screen) {
    if (!camera) return true;
    Rect r = camera->PixelRect();
    return screen.x >= r.xMin() && screen.x <= r.xMax() && screen.y >= r.yMin() &&
           screen.y <= r.yMax();
}

bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// One canvas's walk for many points; a later element is drawn over an earlier one, so it
// replaces it as the point's front element.
struct PointsWalk {
    const std::vector<Vector2>& points;
    const std::vector<char>& open;
    const Camera* camera;
    std::vector<GameObject*>& front;

    void Visit(GameObject& object, bool blocks) {
        if (!object.ActiveSelf()) return;
        for (const auto& c : object.Components())
            if (auto* g = UiRoles::As<CanvasGroup>(c.get(), UiRoles::kCanvasGroup);
                g && g->Enabled())
                blocks =
                    g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        if (blocks)
            for (const auto& c : object.Components()) {
                auto* g = UiRoles::As<Graphic>(c.get(), UiRoles::kGraphic);
                RectTransform* rect = g ? g->rectTransform() : nullptr;
                if (!rect || !g->Enabled() || !g->RaycastTarget()) continue;
                // The bounds of the rect on screen rule out most points before the exact test.
                const Rect bounds = RectTransformUtility::ScreenRect(*rect, camera);
                for (std::size_t i = 0; i < points.size(); ++i)
                    if (open[i] && front[i] != &object && Inside(bounds, points[i]) &&
                        g->Raycast(points[i], camera))
                        front[i] = &object;
            }
        for (const auto& child : object.Children()) Visit(*child, blocks);
    }
};

}  // namespace

std::vector<GameObject*> UiRaycaster::FrontElements(const std::vector<Vector2>& points) {
    std::vector<GameObject*> front(points.size(), nullptr);
    std::vector<char> open(points.size(), 1);
    for (Canvas* canvas : Canvas::RootsTopFirst()) {
        const Camera* camera = canvas->EventCamera();
        std::vector<char> here(points.size(), 0);
        bool anyHere = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            here[i] = open[i] && InViewport(camera, points[i]);
            anyHere = anyHere || here[i];
        }
        if (!anyHere) continue;
        std::vector<GameObject*> hits(points.size(), nullptr);
        PointsWalk{points, here, camera, hits}.Visit(canvas->gameObject(), true);
        for (std::size_t i = 0; i < points.size(); ++i)
            if (hits[i]) {
                front[i] = hits[i];
                open[i] = 0;
            }
    }
    return front;
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : Canvas::RootsTopFirst()) {
        const Camera* camera = canvas->EventCamera();
        if (!InViewport(camera, screen)) continue;
        std::vector<RaycastResult> hits;
        Collect(canvas->gameObject(), screen, camera, true, hits);
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
    if (Camera* main = Camera::Main(); main && InViewport(main, screen)) {
        Vector3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0});
        for (Collider2D* c : Physics2D::OverlapPointAll(world, main->CullingMask())) {
            RaycastResult r;
            r.gameObject = &c->gameObject();
            r.screenPosition = screen;
            r.worldPosition = {world.x, world.y, c->transform().Position().z};
            r.eventCamera = main;
            r.isWorldObject = true;
            results.push_back(r);
        }
    }
    return results;
}

}  // namespace engine
