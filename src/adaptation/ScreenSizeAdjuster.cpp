#include "adaptation/ScreenSizeAdjuster.h"

#include <algorithm>

#include "adaptation/CameraRatioAdjust.h"

float ScreenSizeAdjuster::GrowthFor(float aspect, float deltaSize) {
    return std::max(0.0f, CameraRatioAdjust::RATIO_21_9 - aspect) * deltaSize;
}

void ScreenSizeAdjuster::Start() {
    const float growth = GrowthFor(CameraRatioAdjust::ScreenAspect(), DeltaSize);
    if (growth == 0) return;
    for (const engine::Ref<engine::RectTransform>& panel : ToMainpulate) {
        engine::RectTransform* rect = panel.Get();
        if (!rect) continue;
        const engine::Vector2 size = rect->SizeDelta();
        rect->SetSizeDelta({size.x, size.y + growth});
        const engine::Vector2 position = rect->AnchoredPosition();
        rect->SetAnchoredPosition({position.x, position.y - growth / 2});
    }
}
