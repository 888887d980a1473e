#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::CreateObject(std::string name, GameObject* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = Parent();
    if (parent != parentSeen_) {
        parentSeen_ = parent;
        parentRect_ = dynamic_cast<RectTransform*>(parent);
    }
    return parentRect_;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    Rect p = ParentRect();
    Vector2 size = Mul({p.width, p.height}, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2{p.x, p.y} + Mul({p.width, p.height}, anchor);
}

void RectTransform::AdoptMove() const {
    if (!synced_) return;
    Vector3 local = LocalPosition();
    if (local.x == syncedLocal_.x && local.y == syncedLocal_.y) return;
    anchoredPosition_ += Vector2(local.x - syncedLocal_.x, local.y - syncedLocal_.y);
    syncedLocal_ = local;
}

void RectTransform::Sync() {
    AdoptMove();
    Vector2 p = AnchorReference() + anchoredPosition_;
    Vector3 local{p.x, p.y, LocalPosition().z};
    SetLocalPosition(local);
    syncedLocal_ = local;
    synced_ = true;
}

void RectTransform::SyncTree() {
    Sync();
    for (const auto& child : gameObject().Children())
        if (auto* rt = UiRoles::As<RectTransform>(&child->transform(), UiRoles::kRectTransform))
            rt->SyncTree();
}

void RectTransform::SyncAncestors() const {
    std::vector<RectTransform*> chain;
    for (Transform* t = const_cast<RectTransform*>(this); t; t = t->Parent())
        if (auto* rt = dynamic_cast<RectTransform*>(t)) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::AnchoredPosition() const {
    AdoptMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    AdoptMove();
    if (v == anchoredPosition_ && synced_) return;
    anchoredPosition_ = v;
    Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    AdoptMove();
    anchorMin_ = v;
    SyncTree();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    AdoptMove();
    anchorMax_ = v;
    SyncTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_ && synced_) return;
    AdoptMove();
    anchorMin_ = min;
    anchorMax_ = max;
    SyncTree();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_ && synced_) return;
    AdoptMove();
    pivot_ = v;
    SyncTree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_ && synced_) return;
    AdoptMove();
    sizeDelta_ = v;
    SyncTree();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(AnchoredPosition() + Mul(offset, Vector2{1, 1} - pivot_));
    SyncTree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(AnchoredPosition() + Mul(offset, pivot_));
    SyncTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = ParentRect();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = GetRect();
    corners[0] = {r.xMin(), r.yMin()};
    corners[1] = {r.xMin(), r.yMax()};
    corners[2] = {r.xMax(), r.yMax()};
    corners[3] = {r.xMax(), r.yMin()};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    SyncAncestors();
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = TransformPoint(c);
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    Vector3 local = other.LocalPosition();
    anchoredPosition_ = {local.x, local.y};
    synced_ = false;
    Sync();
}

}  // namespace engine
