#pragma once

#include "engine/core/Scene.h"

// The police's visit between two weeks: the card, the paced reaction and the way on.
namespace HeatEventScreen {
void Build(engine::Scene scene);
}
