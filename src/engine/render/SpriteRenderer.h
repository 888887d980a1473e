#pragma once

#include "engine/render/PictureRenderer.h"

namespace engine {

// A raster picture in the world.
class SpriteRenderer : public PictureRenderer {
public:
    const PicturePtr& Sprite() const { return CurrentPicture(); }
    void SetSprite(PicturePtr sprite) { SetCurrentPicture(std::move(sprite)); }
};

}  // namespace engine
