#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Scrollbar::HandleRect() const { return handleRect_.Get(); }

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    int axis = Vertical() ? 1 : 0;
    float v = Reversed() ? 1 - value_ : value_;
    float start = v * (1 - size_);
    Vector2 lo{0, 0}, hi{1, 1};
    (axis == 0 ? lo.x : lo.y) = start;
    (axis == 0 ? hi.x : hi.y) = start + size_;
    handle->SetAnchors(lo, hi);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    grabOffset_ = {};
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handle, eventData.position, eventData.PressEventCamera())) {
        Rect r = handle->GetRect();
        grabOffset_ = *local - r.center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        !IsInteractable())
        return;
    RectTransform* handle = handleRect_.Get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->Parent()) : nullptr;
    if (!track) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *track, eventData.position, eventData.PressEventCamera());
    if (!local) return;
    Rect r = track->GetRect();
    Vector2 p = *local - grabOffset_;
    float length = (Vertical() ? r.height : r.width) * (1 - size_);
    float along = Vertical() ? p.y - r.y - r.height * size_ / 2 : p.x - r.x - r.width * size_ / 2;
    float v = length > 0 ? along / length : 0;
    Set(Reversed() ? 1 - v : v, true);
}

}  // namespace engine
