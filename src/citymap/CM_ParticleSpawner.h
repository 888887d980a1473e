#pragma once

#include "engine/core/Behaviour.h"

// Where the floating value texts rise on the city map.
class CM_ParticleSpawner : public engine::Behaviour {};
