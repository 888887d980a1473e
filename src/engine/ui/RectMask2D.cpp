#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::ScreenRect(const Camera* camera) const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    return rt ? RectTransformUtility::ScreenRect(*rt, camera) : Rect{};
}

bool RectMask2D::Contains(Vector2 screen, const Camera* camera) const {
    Rect r = ScreenRect(camera);
    return screen.x >= r.xMin() && screen.x <= r.xMax() && screen.y >= r.yMin() &&
           screen.y <= r.yMax();
}

}  // namespace engine
