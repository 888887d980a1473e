#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one picture centred on its object, sized by the picture's pixels per unit and scaled
// by the transform; the shared part of the sprite and vector renderers.
class PictureRenderer : public Renderer {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Bounds GetBounds() const override;
    void Emit(DrawList& list, const Camera* camera) const override;

protected:
    const PicturePtr& CurrentPicture() const { return picture_; }
    void SetCurrentPicture(PicturePtr p) { picture_ = std::move(p); }

private:
    void Corners(Vector3 (&out)[4]) const;
    PicturePtr picture_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
