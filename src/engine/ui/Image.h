#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (raster sprite or vector image) stretched over its rect, or a flat colour when it
// has none. Filled images show only FillAmount of themselves, growing from FillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    const PicturePtr& Sprite() const { return picture_; }
    void SetSprite(PicturePtr picture) { picture_ = std::move(picture); }
    const PicturePtr& VectorImage() const { return picture_; }
    void SetVectorImage(PicturePtr picture) { picture_ = std::move(picture); }

    Type ImageType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOriginIndex() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    // Sizes the rect to the picture's native size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const UiDrawContext& context) const override;
    // The local rectangle the picture covers (smaller than the rect when keeping its aspect).
    Rect DrawnRect() const;

private:
    void DrawRadial(const UiDrawContext& context, const Vector3 (&world)[4], Color color) const;

    PicturePtr picture_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
