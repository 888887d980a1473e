#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace engine {

class Camera;
class GameObject;

// The transform of interface elements: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
// offset from the anchor point) and a size delta (size beyond the anchors' span). Moving the
// object through the plain transform (SetLocalPosition, SetPosition) moves the anchored
// position with it.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // A new object under the parent with a rect transform (the parent may be null).
    static RectTransform* CreateObject(std::string name, GameObject* parent);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors: lower left and upper right corner offsets.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: its origin is the lower left corner relative to the pivot.
    Rect GetRect() const;
    // Lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The parent's rectangle, or an empty one at the origin without a rect parent.
    Rect ParentRect() const;

    // Brings this object's plain transform in line with its anchors, and then its children's.
    void SyncTree();
    void CopyFrom(const Transform& other) override;

private:
    Vector2 AnchorReference() const;
    RectTransform* ParentRectTransform() const;
    // Adopts a move made through the plain transform since the last sync.
    void AdoptMove() const;
    void Sync();
    void SyncAncestors() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 syncedLocal_;
    mutable bool synced_ = false;
    // The parent's rect transform, looked up again only when the parent changes.
    mutable const Transform* parentSeen_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace engine
