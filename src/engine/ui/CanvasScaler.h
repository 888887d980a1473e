#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Scales a screen-space canvas so layouts made for the reference resolution fit other screens.
// With ScaleWithScreenSize the factor blends, on a log scale, between matching the width (0)
// and matching the height (1).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float f) { constantScale_ = f; }

    float ScaleFor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1920, 1080};
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine
