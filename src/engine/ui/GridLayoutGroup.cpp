#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns() const {
    int n = static_cast<int>(LayoutChildren().size());
    if (constraint_ == Constraint::FixedColumnCount) return constraintCount_;
    if (constraint_ == Constraint::FixedRowCount)
        return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
    RectTransform* self = rectTransform();
    float width = self ? self->GetRect().width - PaddingSum(0) : 0;
    int fit =
        static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    return std::max(1, std::min(fit, std::max(1, n)));
}

float GridLayoutGroup::MinSize(int axis) const {
    if (axis == 0) {
        int cols = constraint_ == Constraint::Flexible ? 1 : Columns();
        return PaddingSum(0) + cols * cellSize_.x + (cols - 1) * spacing_.x;
    }
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int cols = constraint_ == Constraint::Flexible
                       ? std::max(1, static_cast<int>(std::ceil(std::sqrt(n))))
                       : Columns();
        return PaddingSum(0) + cols * cellSize_.x + (cols - 1) * spacing_.x;
    }
    int cols = Columns();
    int rows = std::max(1, (n + cols - 1) / cols);
    return PaddingSum(1) + rows * cellSize_.y + (rows - 1) * spacing_.y;
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    int cols = Columns();
    int rows = std::max(1, (static_cast<int>(children.size()) + cols - 1) / cols);
    Rect r = self->GetRect();
    Vector2 align = AnchorFractions(ChildAlignment());
    float usedW = cols * cellSize_.x + (cols - 1) * spacing_.x;
    float usedH = rows * cellSize_.y + (rows - 1) * spacing_.y;
    float startX = Padding().left + (r.width - PaddingSum(0) - usedW) * align.x;
    float startY = Padding().top + (r.height - PaddingSum(1) - usedH) * align.y;
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        if (axis == 0)
            Place(*children[i], 0, startX + col * (cellSize_.x + spacing_.x), cellSize_.x);
        else
            Place(*children[i], 1, startY + row * (cellSize_.y + spacing_.y), cellSize_.y);
    }
}

}  // namespace engine
