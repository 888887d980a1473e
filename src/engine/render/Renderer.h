#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"

namespace engine {

// A thing drawn in the world, seen by the cameras whose culling mask has its object's layer.
class Renderer : public Behaviour, public Drawable {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The world box covered; empty (zero extents at the position) when nothing is drawn.
    virtual Bounds GetBounds() const = 0;
    bool IsVisible() const;

    bool IsDrawn() const override { return IsActiveAndEnabled(); }
    int SortingLayerValue() const override { return sortingLayerValue_; }
    float SortDepth() const override;
    bool VisibleTo(const Camera& camera) const override;

protected:
    void OnEnable() override { RegisterDrawable(); }
    void OnDisable() override { UnregisterDrawable(); }

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
