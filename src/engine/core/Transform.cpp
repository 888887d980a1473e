#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform& Component::transform() const { return gameObject_->transform(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotate({local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z},
                       localRotation_) +
                localPosition_;
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* parent = Parent();
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    Transform* parent = Parent();
    return localRotation_ + (parent ? parent->Rotation() : 0);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    Vector3 s = localScale_;
    if (parent) {
        Vector3 p = parent->LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Transform* Transform::Parent() const {
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* newParent = parent ? &parent->gameObject() : nullptr;
    if (newParent == self.parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == &self) return;  // would make the object its own ancestor
    Vector3 world = Position();
    float worldRotation = Rotation();

    std::unique_ptr<GameObject> owned;
    auto& from = self.parent_ ? self.parent_->children_ : self.scene_->roots;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &self) {
            owned = std::move(*it);
            from.erase(it);
            break;
        }
    if (!owned) return;
    self.parent_ = newParent;
    if (newParent) {
        self.scene_ = newParent->scene_;
        newParent->children_.push_back(std::move(owned));
    } else {
        // Unparented objects join the scene they were in.
        if (!self.scene_) self.scene_ = World::ActiveScene();
        self.scene_->roots.push_back(std::move(owned));
    }
    std::function<void(GameObject&)> fixScene = [&](GameObject& o) {
        for (auto& c : o.children_) {
            c->scene_ = o.scene_;
            fixScene(*c);
        }
    };
    fixScene(self);
    if (worldPositionStays) {
        SetPosition(world);
        localRotation_ = worldRotation - (newParent ? newParent->transform().Rotation() : 0);
    }
    World::SyncActivation(self);
}

int Transform::ChildCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject().children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& c : current->gameObject().children_)
            if (c->Name() == name) {
                next = &c->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    if (!self.parent_ && !self.scene_) return;
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto owned = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    GameObject& self = gameObject();
    if (!self.parent_ && !self.scene_) return;
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (ChildCount() > 0) GetChild(ChildCount() - 1)->SetParent(nullptr);
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localScale_ = other.localScale_;
    localRotation_ = other.localRotation_;
}

}  // namespace engine
