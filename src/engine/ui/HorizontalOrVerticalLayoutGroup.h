#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing between them. With child control the group sets
// their sizes from their min, preferred and flexible sizes (force-expand counts every child as
// flexible); without it they keep their own sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool v) { expand_[0] = v; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool v) { expand_[1] = v; }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    struct ChildSizes {
        RectTransform* rect;
        float min, preferred, flexible;
    };
    float ChildSize(const RectTransform& child, int axis, int kind) const;
    std::vector<ChildSizes> Measure(int axis) const;
    float Total(const std::vector<ChildSizes>& sizes, int axis, int kind) const;
    int mainAxis_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

}  // namespace engine
