#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/AxisEventData.h"

namespace engine {

class Selectable;

// Which controls the keys can reach and where each key leads. A control is reachable when the
// pointer could use it now: active, enabled, interactable, and the front hit at the centre of
// its rect belongs to it. So whatever keeps the pointer out (a modal card over a menu, a closed
// panel, a scroll view's mask) keeps the keys out too, without knowing any screen.
class KeyboardNavigation {
public:
    struct Candidate {
        Selectable* control = nullptr;
        Vector2 centre;
    };

    // Every reachable control on the drawn canvases, in reading order: top to bottom, then left
    // to right, by the centres of their rects on screen.
    static std::vector<Candidate> Candidates();
    static bool IsReachable(const Selectable& control);
    // The candidate after (or before) current, wrapping around; the first one when current is
    // not a candidate; null when there are none.
    static Selectable* Step(const std::vector<Candidate>& candidates, const Selectable* current,
                            bool backwards);
    // The nearest candidate whose centre lies on that side of current's, those in line with the
    // direction first; null when none lies there or current is not a candidate.
    static Selectable* Neighbour(const std::vector<Candidate>& candidates,
                                 const Selectable& current, MoveDirection direction);
};

}  // namespace engine
