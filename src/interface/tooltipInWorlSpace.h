#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// A panel that jumps beside the pointer each time it is switched on, turned away from the
// canvas's edges like the general card.
class tooltipInWorlSpace : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> UI_Element;
    engine::Vector2 defaultPivot{1, 1};
    engine::Ref<engine::Canvas> canvas;

protected:
    void OnEnable() override;
};
