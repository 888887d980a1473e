#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class Camera;
class RectTransform;

// The root of an interface tree. In screen space it covers the screen (overlay: drawn over
// everything in screen pixels; camera: placed in front of its camera and sorted among the
// world's renderers); in world space it stays where its transform puts it. A canvas below
// another canvas draws as part of it.
class Canvas : public Behaviour, public Drawable {
public:
    ~Canvas() override;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvas units to screen pixels; set by a CanvasScaler, else 1.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : scaleFactor_; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    RectTransform* rectTransform() const;

    // The camera that turns this canvas's world points into screen points; null for overlays
    // (whose world points are screen pixels).
    const Camera* EventCamera() const;

    // Sizes and places every root canvas for the current screen and lays out its tree. The
    // event system runs it before hit-testing and the frame before drawing.
    static void UpdateAll();
    // Root canvases that are drawn, in raycast order: the one drawn on top first.
    static std::vector<Canvas*> RootsTopFirst();

    bool IsDrawn() const override;
    int SortingLayerValue() const override { return sortingLayerValue_; }
    float SortDepth() const override;
    const Camera* OnlyCamera() const override { return EventCamera(); }
    bool IsOverlay() const override { return EventCamera() == nullptr; }
    bool VisibleTo(const Camera& camera) const override;
    void Emit(DrawList& list, const Camera* camera) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
