#pragma once

#include "engine/render/PictureRenderer.h"

namespace engine {

// A vector picture in the world, rasterised by the backend at the size it covers on screen.
class VectorRenderer : public PictureRenderer {
public:
    const PicturePtr& VectorImage() const { return CurrentPicture(); }
    void SetVectorImage(PicturePtr image) { SetCurrentPicture(std::move(image)); }
};

}  // namespace engine
