#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

long& Serial() {
    static long serial = 0;
    return serial;
}

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void Camera::OnEnable() {
    enableSerial_ = ++Serial();
    Registry().push_back(this);
}

void Camera::OnDisable() { std::erase(Registry(), this); }

Camera::~Camera() { std::erase(Registry(), this); }

Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->gameObject().Tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

Rect Camera::PixelRect() const {
    float w = targetTexture_ ? static_cast<float>(targetTexture_->Width())
                             : static_cast<float>(Screen::Width());
    float h = targetTexture_ ? static_cast<float>(targetTexture_->Height())
                             : static_cast<float>(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = transform().Position();
    Vector2 local = Rotate(Vector2(world.x - eye.x, world.y - eye.y), -transform().Rotation());
    float halfH = orthographicSize_;
    float halfW = orthographicSize_ * Aspect();
    return {halfW > 0 ? 0.5f + local.x / (2 * halfW) : 0.5f,
            halfH > 0 ? 0.5f + local.y / (2 * halfH) : 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = transform().Position();
    float halfH = orthographicSize_;
    float halfW = orthographicSize_ * Aspect();
    Vector2 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH};
    local = Rotate(local, transform().Rotation());
    return {eye.x + local.x, eye.y + local.y, eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Rect Camera::WorldView() const {
    Vector3 eye = transform().Position();
    float halfH = orthographicSize_;
    float halfW = orthographicSize_ * Aspect();
    return {eye.x - halfW, eye.y - halfH, 2 * halfW, 2 * halfH};
}

}  // namespace engine
