#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorRenderer.h"

// Pictures laid edge to edge that scroll sideways for ever: one that leaves the camera's view
// on the far side moves to the other end of the row.
class EndlessBackground : public engine::Behaviour {
public:
    struct ScrollingElement {
        engine::Ref<engine::GameObject> transform;
        engine::Ref<engine::VectorRenderer> image;
        float halfsizeX = 0;
    };

    float scrollingSpeed = 0.5f;
    float overlap = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> elements;
    engine::Ref<engine::Camera> usedCamera;
    float direction = 1;
    float allSizes = 0;
    std::vector<ScrollingElement> scrolling;

protected:
    void Start() override;
    void Update() override;
};
