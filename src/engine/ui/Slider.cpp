#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const { return fillRect_.Get(); }
void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}
RectTransform* Slider::HandleRect() const { return handleRect_.Get(); }
void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = static_cast<float>(Mathf::RoundToInt(v));
    return v;
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Vertical() ? 1 : 0;
    auto set = [](Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        if (Reversed())
            set(lo, axis, 1 - n);
        else
            set(hi, axis, n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        float at = Reversed() ? 1 - n : n;
        set(lo, axis, at);
        set(hi, axis, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(PointerEventData& eventData) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect_.Get()) track = dynamic_cast<RectTransform*>(h->Parent());
    if (!track)
        if (RectTransform* f = fillRect_.Get()) track = dynamic_cast<RectTransform*>(f->Parent());
    if (!track) track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *track, eventData.position, eventData.PressEventCamera());
    if (!local) return;
    Rect r = track->GetRect();
    float t = Vertical() ? (r.height > 0 ? (local->y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local->x - r.x) / r.width : 0);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        !IsInteractable())
        return;
    UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        !IsInteractable())
        return;
    UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const MoveDirection d = eventData.moveDir;
    const bool horizontalKey = d == MoveDirection::Left || d == MoveDirection::Right;
    if (horizontalKey == Vertical()) return;
    // The key moves the handle its way on screen, whichever end the minimum sits at.
    const bool towardsEnd = d == MoveDirection::Right || d == MoveDirection::Up;
    const float sign = towardsEnd != Reversed() ? 1.f : -1.f;
    const float stepSize = wholeNumbers_ ? 1.f : std::fabs(maxValue_ - minValue_) / 10;
    const float towardsMax = maxValue_ >= minValue_ ? 1.f : -1.f;
    SetValue(value_ + sign * towardsMax * stepSize);
    eventData.used = true;
}

}  // namespace engine
