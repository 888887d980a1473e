#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerValue_ = SortingLayer::ValueOf(name);
    sortingLayerName_ = std::move(name);
}

float Renderer::SortDepth() const { return transform().Position().z; }

bool Renderer::VisibleTo(const Camera& camera) const {
    if (!camera.Sees(gameObject().Layer())) return false;
    Bounds b = GetBounds();
    Rect view = camera.WorldView();
    // Rotated cameras see a wider box than their view; keep it simple and do not cull them.
    if (camera.transform().Rotation() != 0) return true;
    return b.Max().x >= view.xMin() && b.Min().x <= view.xMax() && b.Max().y >= view.yMin() &&
           b.Min().y <= view.yMax();
}

bool Renderer::IsVisible() const {
    if (!IsDrawn()) return false;
    for (Camera* c : Camera::AllCameras())
        if (VisibleTo(*c)) return true;
    return false;
}

}  // namespace engine
