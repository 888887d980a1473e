#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// Keeps a figure's drawing in the proportions of its body picture, standing on the foot of
// its slot, so head and body stay joined on wide and tall screens alike.
class HQ_FigureFrame : public engine::Behaviour {
public:
    // Width over height of the drawing.
    float aspect = 200.0f / 420.0f;

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    engine::Vector2 fitted_{-1, -1};
};
