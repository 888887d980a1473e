/*
 * Fits the figure into its parent's rectangle at a fixed aspect, centred on the bottom edge.
 */
#include "hq/HQ_FigureFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void HQ_FigureFrame::Fit() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Transform* parent = transform().Parent();
    auto* slot = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !slot || aspect <= 0) return;
    const engine::Rect box = slot->GetRect();
    // At an aspect of 0.5, a slot 100 wide and 400 high gives a height of 200 and a width of 100.
    const float height = std::min(box.height, box.width / aspect);
    const engine::Vector2 size{height * aspect, height};
    if (size.x == fitted_.x && size.y == fitted_.y) return;
    fitted_ = size;
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(size);
}
