#pragma once

#include "engine/core/Scene.h"

// "EpilogueScene": the chapter's end page and how it ended, then the next chapter, or each
// member's life story and the group's summary with its memorial picture.
namespace EpilogueScene {

// The tuning of the scene's memorial pictures: one per memorial text, named after it.
inline constexpr const char* kMemorialFolder = "Memorials/";

void Build(engine::Scene scene);

}  // namespace EpilogueScene
