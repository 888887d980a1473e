#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic view of the flat world. The view is centred on the camera's position and
// rotated with it; OrthographicSize is half the view's height in world units. Screen points
// are pixels from the bottom left; a screen point's z is the distance in front of the camera.
class Camera : public Behaviour {
public:
    ~Camera() override;
    // The first enabled camera on an active object tagged "MainCamera", else null.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they draw (depth, then enabling order).
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool Orthographic() const { return true; }
    // The normalised part of the target drawn into (0..1 each way).
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(Rect rect) { rect_ = rect; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit i set: objects on layer i are drawn and hit by this camera.
    unsigned CullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        targetTexture_ = std::move(texture);
    }

    // The drawn area of the target in pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle the camera shows (ignoring rotation).
    Rect WorldView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    unsigned cullingMask_ = ~0u;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    std::shared_ptr<RenderTexture> targetTexture_;
    long enableSerial_ = 0;
};

}  // namespace engine
