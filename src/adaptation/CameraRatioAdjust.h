#pragma once

#include "engine/core/Behaviour.h"

// Sets its camera's orthographic size for the screen's shape. The scenes are laid out for 16:9;
// a narrower screen widens the map's view so its width still fits, and the dialogue views
// frame their people tighter on wide screens and looser on narrow ones.
class CameraRatioAdjust : public engine::Behaviour {
public:
    static constexpr float RATIO_16_9 = 1.7777778f;
    static constexpr float RATIO_21_9 = 2.3333333f;
    static constexpr float RATIO_4_3 = 1.3333334f;

    bool ForMapView = false;
    float OrthographicSizeSummand = 0;

    // Both are taken from the screen at their first read and kept for the run, so a camera
    // made after a rotation frames the scene as the ones made before it did.
    static float OrthographicSizeMap();
    static float OrthographicSizeDialogue();

    static float MapSizeFor(float aspect);
    static float DialogueSizeFor(float aspect);
    // The screen's width over its height; a screen with no size yet counts as 16:9.
    static float ScreenAspect();
    // A fresh world (a test, a restart) reads the screen again.
    static void ForgetComputedSizes();

protected:
    void Awake() override;

private:
    static inline float orthographicSizeMap = -1;
    static inline float orthographicSizeDialogue = -1;
};
