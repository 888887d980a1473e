#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// The developers' scene for trying the layered music: its piece, the layer buttons and the log.
namespace LayeredMusicTestScene {

constexpr std::string_view kName = "LayeredMusicTest";

void Build(engine::Scene scene);

}  // namespace LayeredMusicTestScene
