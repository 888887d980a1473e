#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: the content rect moves inside the viewport by dragging, the wheel or the
// scrollbars. Normalised positions run 0..1 (vertical: 0 shows the bottom, 1 the top). With
// clamped movement the content never leaves the viewport's edges. A content that fits its
// viewport has nothing to scroll: it stays put and its scrollbar keeps whatever value it was
// given, with a handle as long as the track. A control inside the content that the keys select
// is scrolled into view, since the keys reach only what the pointer could.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    void StopMovement() {}
    // Room, in the viewport's units, that is brought into view on each side of a keyboard
    // selection along with it, so that the controls beside it show and the keys can go on.
    float SelectionPadding() const { return selectionPadding_; }
    void SetSelectionPadding(float padding) { selectionPadding_ = padding; }
    // Moves the content the least that shows the target (inside the content) with the
    // selection padding around it, or its top-left part when it is larger than the view.
    void ScrollIntoView(const RectTransform& target);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    // Content and view boxes in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    Rect BoundsInView(const RectTransform& rect) const;
    bool Fits(int axis) const;
    void EnsureLayout();
    void FollowKeyboardSelection();
    void MoveContent(Vector2 delta);
    void Clamp();
    void SetNormalized(int axis, float v);
    float Normalized(int axis) const;
    void Changed();
    void SyncScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> verticalBar_;
    Ref<Scrollbar> horizontalBar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    float sensitivity_ = 1;
    float selectionPadding_ = 0;
    Ref<GameObject> seenSelection_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine
