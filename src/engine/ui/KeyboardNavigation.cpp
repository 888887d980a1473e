#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

// How much a step sideways costs against a step in the wanted direction: a control a little
// off the line but much nearer still wins over one far along it.
constexpr float kAcrossWeight = 2;

std::optional<Vector2> CentreOf(const Selectable& control) {
    auto* rect = dynamic_cast<const RectTransform*>(&control.transform());
    Canvas* canvas = control.GetComponentInParent<Canvas>();
    if (!rect || !canvas) return std::nullopt;
    Rect r = RectTransformUtility::ScreenRect(*rect, canvas->EventCamera());
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r.center();
}

// The control a pointer press on this object would reach.
const GameObject* OwningControl(const GameObject* hit) {
    for (const GameObject* o = hit; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* s = UiRoles::As<Selectable>(c.get(), UiRoles::kSelectable); s && s->Enabled())
                return o;
    return nullptr;
}

// The controls among `controls` that the pointer could use now, with their centres: all of
// their centres go through one walk over the canvases.
std::vector<KeyboardNavigation::Candidate> Reachable(const std::vector<Selectable*>& controls) {
    std::vector<KeyboardNavigation::Candidate> usable;
    std::vector<Vector2> centres;
    for (Selectable* s : controls) {
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        if (std::optional<Vector2> centre = CentreOf(*s)) {
            usable.push_back({s, *centre});
            centres.push_back(*centre);
        }
    }
    // Where no interface element is in front, a world object or nothing is: neither is the
    // control.
    const std::vector<GameObject*> front = UiRaycaster::FrontElements(centres);
    std::vector<KeyboardNavigation::Candidate> out;
    for (std::size_t i = 0; i < usable.size(); ++i)
        if (front[i] && OwningControl(front[i]) == &usable[i].control->gameObject())
            out.push_back(usable[i]);
    return out;
}

void Collect(const GameObject& object, std::vector<Selectable*>& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& c : object.Components())
        if (auto* s = UiRoles::As<Selectable>(c.get(), UiRoles::kSelectable)) out.push_back(s);
    for (const auto& child : object.Children()) Collect(*child, out);
}

Vector2 Unit(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Down:
            return {0, -1};
    }
    return {};
}

}  // namespace

bool KeyboardNavigation::IsReachable(const Selectable& control) {
    return !Reachable({const_cast<Selectable*>(&control)}).empty();
}

std::vector<KeyboardNavigation::Candidate> KeyboardNavigation::Candidates() {
    std::vector<Selectable*> all;
    for (Canvas* canvas : Canvas::RootsTopFirst()) Collect(canvas->gameObject(), all);
    std::vector<Candidate> out = Reachable(all);
    // Whole pixels, so a row whose centres differ by a rounding error still reads left to right.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        float ay = std::round(a.centre.y), by = std::round(b.centre.y);
        if (ay != by) return ay > by;
        return a.centre.x < b.centre.x;
    });
    return out;
}

Selectable* KeyboardNavigation::Step(const std::vector<Candidate>& candidates,
                                     const Selectable* current, bool backwards) {
    if (candidates.empty()) return nullptr;
    auto it = std::find_if(candidates.begin(), candidates.end(),
                           [&](const Candidate& c) { return c.control == current; });
    if (it == candidates.end()) return candidates.front().control;
    const auto n = static_cast<std::ptrdiff_t>(candidates.size());
    std::ptrdiff_t i = it - candidates.begin();
    return candidates[static_cast<size_t>((i + (backwards ? n - 1 : 1)) % n)].control;
}

Selectable* KeyboardNavigation::Neighbour(const std::vector<Candidate>& candidates,
                                          const Selectable& current, MoveDirection direction) {
    auto from = std::find_if(candidates.begin(), candidates.end(),
                             [&](const Candidate& c) { return c.control == &current; });
    if (from == candidates.end()) return nullptr;
    const Vector2 unit = Unit(direction);
    Selectable* best = nullptr;
    float bestCost = 0;
    for (const Candidate& c : candidates) {
        if (c.control == &current) continue;
        Vector2 d = c.centre - from->centre;
        float along = d.x * unit.x + d.y * unit.y;
        if (along <= 0) continue;
        float across = std::fabs(d.x * unit.y - d.y * unit.x);
        float cost = along + kAcrossWeight * across;
        if (!best || cost < bestCost) {
            best = c.control;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace engine
