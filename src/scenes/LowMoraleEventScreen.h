#pragma once

#include "engine/core/Scene.h"

// The group's low morale between two weeks: a warning or the end, and the way on.
namespace LowMoraleEventScreen {
void Build(engine::Scene scene);
}
