#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// Names the panel a scene keeps clear of a notch; the scene registers it with the handler.
class NotchAdjust : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
};
