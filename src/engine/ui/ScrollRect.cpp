#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

float Along(Rect r, int axis, bool max) {
    if (axis == 0) return max ? r.xMax() : r.xMin();
    return max ? r.yMax() : r.yMin();
}

float Extent(Rect r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

RectTransform* ScrollRect::Content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }
Scrollbar* ScrollRect::VerticalScrollbar() const { return verticalBar_.Get(); }
Scrollbar* ScrollRect::HorizontalScrollbar() const { return horizontalBar_.Get(); }

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalBar_ = bar;
    if (bar)
        bar->onValueChanged.AddListener([this, ref = Ref<ScrollRect>(this)](float v) {
            if (ref) SetNormalized(1, v);
        });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalBar_ = bar;
    if (bar)
        bar->onValueChanged.AddListener([this, ref = Ref<ScrollRect>(this)](float v) {
            if (ref) SetNormalized(0, v);
        });
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    return c ? BoundsInView(*c) : Rect{};
}

Rect ScrollRect::BoundsInView(const RectTransform& rect) const {
    RectTransform* v = Viewport();
    if (!v) return {};
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::Normalized(int axis) const {
    Rect c = ContentBounds(), v = ViewBounds();
    float cmin = axis == 0 ? c.xMin() : c.yMin(), vmin = axis == 0 ? v.xMin() : v.yMin();
    float csize = axis == 0 ? c.width : c.height, vsize = axis == 0 ? v.width : v.height;
    if (csize <= vsize) return vmin > cmin ? 1.f : 0.f;
    return (vmin - cmin) / (csize - vsize);
}

bool ScrollRect::Fits(int axis) const {
    return Extent(ContentBounds(), axis) <= Extent(ViewBounds(), axis);
}

// A content whose layout changed this frame would be placed by its old size otherwise.
void ScrollRect::EnsureLayout() {
    if (RectTransform* content = content_.Get()) {
        LayoutRebuilder::Rebuild(*content);
        content->SyncTree();
    }
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayout();
    if (Fits(axis)) return;
    Rect c = ContentBounds(), v = ViewBounds();
    float cmin = axis == 0 ? c.xMin() : c.yMin(), vmin = axis == 0 ? v.xMin() : v.yMin();
    float csize = axis == 0 ? c.width : c.height, vsize = axis == 0 ? v.width : v.height;
    float wanted = vmin - value * (csize - vsize);
    float offset = wanted - cmin;
    if (std::abs(offset) < 1e-4f) return;
    Vector2 delta = axis == 0 ? Vector2{offset, 0} : Vector2{0, offset};
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    Changed();
}

float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, Mathf::Clamp01(v)); }
float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, Mathf::Clamp01(v)); }
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetHorizontalNormalizedPosition(v.x);
    SetVerticalNormalizedPosition(v.y);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = content_.Get();
    if (!content) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    Clamp();
    Changed();
}

void ScrollRect::Clamp() {
    if (movement_ != MovementType::Clamped) return;
    RectTransform* content = content_.Get();
    if (!content) return;
    Rect c = ContentBounds(), v = ViewBounds();
    Vector2 fix;
    // A content smaller than the view sticks to its top and left edges.
    if (c.width <= v.width)
        fix.x = v.xMin() - c.xMin();
    else if (c.xMin() > v.xMin())
        fix.x = v.xMin() - c.xMin();
    else if (c.xMax() < v.xMax())
        fix.x = v.xMax() - c.xMax();
    if (c.height <= v.height)
        fix.y = v.yMax() - c.yMax();
    else if (c.yMin() > v.yMin())
        fix.y = v.yMin() - c.yMin();
    else if (c.yMax() < v.yMax())
        fix.y = v.yMax() - c.yMax();
    if (!horizontal_) fix.x = 0;
    if (!vertical_) fix.y = 0;
    if (fix.x != 0 || fix.y != 0) content->SetAnchoredPosition(content->AnchoredPosition() + fix);
}

void ScrollRect::Changed() {
    SyncScrollbars();
    Vector2 n = NormalizedPosition();
    if (n == lastNormalized_) return;
    lastNormalized_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::SyncScrollbars() {
    Rect c = ContentBounds(), v = ViewBounds();
    for (int axis : {0, 1}) {
        Scrollbar* b = axis == 0 ? horizontalBar_.Get() : verticalBar_.Get();
        if (!b) continue;
        const float content = Extent(c, axis), view = Extent(v, axis);
        b->SetSize(content > 0 ? std::min(1.f, view / content) : 1.f);
        if (content > view) b->SetValueWithoutNotify(Normalized(axis));
    }
}

void ScrollRect::LateUpdate() {
    FollowKeyboardSelection();
    if (!dragging_) Clamp();
    Changed();
}

// Only a selection the keys made: a control the pointer pressed is in view already, and the
// list must not slide away under the pointer.
void ScrollRect::FollowKeyboardSelection() {
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->KeyboardSelection() : nullptr;
    if (selected == seenSelection_.Get()) return;
    seenSelection_ = selected;
    RectTransform* content = content_.Get();
    if (!selected || !content || !selected->transform().IsChildOf(content->transform())) return;
    if (auto* target = dynamic_cast<RectTransform*>(&selected->transform()))
        ScrollIntoView(*target);
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
    if (!content_.Get()) return;
    EnsureLayout();
    const Rect t = BoundsInView(target), v = ViewBounds();
    Vector2 delta;
    for (int axis : {0, 1}) {
        const float room = Extent(v, axis) - Extent(t, axis);
        const float padding = std::clamp(room / 2, 0.f, selectionPadding_);
        const float lo = Along(t, axis, false) - padding, hi = Along(t, axis, true) + padding;
        const float viewLo = Along(v, axis, false), viewHi = Along(v, axis, true);
        float move = 0;
        // Too large to show whole: its top, or its left edge, comes first.
        if (room < 0)
            move = axis == 0 ? viewLo - lo : viewHi - hi;
        else if (lo < viewLo)
            move = viewLo - lo;
        else if (hi > viewHi)
            move = viewHi - hi;
        (axis == 0 ? delta.x : delta.y) = move;
    }
    if (delta.x != 0 || delta.y != 0) MoveContent(delta);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    RectTransform* v = Viewport();
    RectTransform* content = content_.Get();
    if (!v || !content) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *v, eventData.position, eventData.PressEventCamera());
    if (!local) return;
    dragging_ = true;
    pointerStart_ = *local;
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    RectTransform* v = Viewport();
    RectTransform* content = content_.Get();
    if (!v || !content) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *v, eventData.position, eventData.PressEventCamera());
    if (!local) return;
    Vector2 target = contentStart_ + (*local - pointerStart_);
    MoveContent(target - content->AnchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    Vector2 d = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    d.y = -d.y;
    if (vertical_ && !horizontal_ && std::abs(d.x) > std::abs(d.y)) d.y = d.x;
    MoveContent(d * sensitivity_ * 20.f);
}

}  // namespace engine
