#include "citymap/CameraRatioAdjust.h"

#include <algorithm>

#include "engine/render/Screen.h"

float CameraRatioAdjust::ForScreen(float baseSize, int width, int height) {
    if (width <= 0 || height <= 0) return baseSize;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    return baseSize * std::max(1.0f, (16.0f / 9.0f) / aspect);
}

float CameraRatioAdjust::OrthographicSizeMap() {
    return ForScreen(kMapSize, engine::Screen::Width(), engine::Screen::Height());
}

float CameraRatioAdjust::OrthographicSizeDialogue() {
    return ForScreen(kDialogueSize, engine::Screen::Width(), engine::Screen::Height());
}
