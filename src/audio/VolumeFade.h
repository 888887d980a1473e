#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// A smoothstep fade of a source's volume to `target`; a whole unit of volume takes
// `secondsPerUnit`, a smaller step its share. Ends on the target exactly, and at once for a
// step of no length.
engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float target,
                           float secondsPerUnit);
