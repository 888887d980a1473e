#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/RealTimeClock.h"

// A round clock face in the shell's look, its two hands turned by a RealTimeClock.
namespace ClockFace {

// A face of `size` whose centre sits at `anchor` of `parent`, shifted by `offset`.
RealTimeClock* Build(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 offset,
                     float size);

}  // namespace ClockFace
