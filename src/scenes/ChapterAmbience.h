#pragma once

#include "engine/core/GameObject.h"

// The sound of the place the chapter scene shows: the city's while the map is up, the
// headquarters' while the group meets there.
namespace ChapterAmbience {

void Attach(engine::GameObject& headquarter, engine::GameObject& cityMapInterface);

}  // namespace ChapterAmbience
