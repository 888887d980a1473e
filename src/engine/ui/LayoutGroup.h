#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges the active children of its rect (those not ignoring layout); it also reports the
// size its children need, which fitters and parent groups read. Axis 0 is horizontal.
class LayoutGroup : public Behaviour {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int) const { return -1; }
    virtual void SetLayout(int axis) = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;

protected:
    // Places a child along one axis at an inset from the parent's top or left edge.
    static void Place(RectTransform& child, int axis, float inset, float size);
    float PaddingSum(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
