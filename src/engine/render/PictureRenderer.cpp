#include "engine/render/PictureRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

void PictureRenderer::Corners(Vector3 (&out)[4]) const {
    Vector2 size = picture_ ? picture_->NativeSize() / picture_->PixelsPerUnit() : Vector2{};
    float hw = size.x / 2, hh = size.y / 2;
    const Vector3 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint(local[i]);
}

Bounds PictureRenderer::GetBounds() const {
    Vector3 c[4];
    Corners(c);
    Bounds b{c[0], {}};
    for (const Vector3& p : c) b.Encapsulate(p);
    return b;
}

void PictureRenderer::Emit(DrawList& list, const Camera* camera) const {
    if (!picture_) return;
    Vector3 world[4];
    Corners(world);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i)
        screen[i] = camera ? Vector2(camera->WorldToScreenPoint(world[i])) : Vector2(world[i]);
    Rect uv{0, 0, 1, 1};
    if (flipX_) uv = {1, uv.y, -1, uv.height};
    if (flipY_) uv = {uv.x, 1, uv.width, -1};
    Vector2 raster{Vector2::Distance(screen[1], screen[2]),
                   Vector2::Distance(screen[0], screen[1])};
    list.AddQuad(picture_.get(), raster, screen, uv, color_);
}

}  // namespace engine
