/*
 * Each frame adds only the difference between the new and the last offset, so movement from
 * elsewhere is kept.
 */
#include "ui/CameraVibration.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void CameraVibration::Update() {
    const engine::Vector2 point = engine::Random::insideUnitCircle();
    newShift = {point.x * variation.x, point.y * variation.y, 0};
    transform().SetPosition(transform().Position() + (newShift - oldShift));
    oldShift = newShift;
}
