/*
 * Picks an orthographic size from the screen's aspect and gives it to the camera on the same
 * object when the component awakes. The map and dialogue sizes are worked out on first use and
 * shared by all instances through static fields, where a negative value means not computed yet.
 */
#include "adaptation/CameraRatioAdjust.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kMapSize = 17.0f;
constexpr float kDialogueSize = 6.66f;
constexpr float kDialogueSizeWide = 5.0f;
constexpr float kDialogueSizeNarrow = 8.6f;

}  // namespace

float CameraRatioAdjust::ScreenAspect() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width <= 0 || height <= 0) return RATIO_16_9;
    return static_cast<float>(width) / static_cast<float>(height);
}

float CameraRatioAdjust::MapSizeFor(float aspect) {
    if (aspect <= 0) aspect = RATIO_16_9;
    // At 4:3 this gives 17 * 1.333 = 22.67, and 22.67 * 1.333 is the same half width as 17 *
    // 1.778. Wider screens keep 17.
    return kMapSize * std::max(1.0f, RATIO_16_9 / aspect);
}

float CameraRatioAdjust::DialogueSizeFor(float aspect) {
    if (aspect > RATIO_16_9) {
        // An aspect of 2.0 gives t = 0.4 and a size of about 6.0.
        const float t = (aspect - RATIO_16_9) / (RATIO_21_9 - RATIO_16_9);
        return engine::Mathf::Lerp(kDialogueSize, kDialogueSizeWide, t);
    }
    const float t = (RATIO_16_9 - aspect) / (RATIO_16_9 - RATIO_4_3);
    return engine::Mathf::Lerp(kDialogueSize, kDialogueSizeNarrow, t);
}

float CameraRatioAdjust::OrthographicSizeMap() {
    if (orthographicSizeMap < 0) orthographicSizeMap = MapSizeFor(ScreenAspect());
    return orthographicSizeMap;
}

float CameraRatioAdjust::OrthographicSizeDialogue() {
    if (orthographicSizeDialogue < 0) orthographicSizeDialogue = DialogueSizeFor(ScreenAspect());
    return orthographicSizeDialogue;
}

void CameraRatioAdjust::ForgetComputedSizes() {
    // Cameras already sized keep their size until Awake runs again.
    orthographicSizeMap = -1;
    orthographicSizeDialogue = -1;
}

void CameraRatioAdjust::Awake() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("CameraRatioAdjust\t" + gameObject().Name() +
                             " has no camera to size\n");
        return;
    }
    camera->SetOrthographicSize(OrthographicSizeSummand +
                                (ForMapView ? OrthographicSizeMap() : OrthographicSizeDialogue()));
}
