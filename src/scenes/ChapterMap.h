#pragma once

#include "base/GameSystemData.h"
#include "citymap/MapPictures.h"

namespace engine {
class GameObject;
}
struct ChapterSceneTuning;

// The city map of the chapter scene: the four chapter sceneries, the 20 districts with their
// threat marks, and the camera controller that moves over them.
namespace ChapterMap {

inline constexpr const char* kFolder = MapPictures::kFolder;
inline constexpr float kPixelsPerUnit = MapPictures::kPixelsPerUnit;

// Builds the map under `root`, which must be active so every part binds at once.
void Build(engine::GameObject& root, const ChapterSceneTuning& tuning);

}  // namespace ChapterMap
