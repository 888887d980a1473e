#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// Lets chosen panels grow downwards on screens narrower than 21:9, where the interface, scaled
// to the width, leaves room below it.
class ScreenSizeAdjuster : public engine::Behaviour {
public:
    float DeltaSize = 0;
    std::vector<engine::Ref<engine::RectTransform>> ToMainpulate;

    // How much taller the panels get on a screen of this shape.
    static float GrowthFor(float aspect, float deltaSize);

protected:
    void Start() override;
};
