#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
}

// The city map's pictures share one frame: each names its part of it in its viewBox, so the
// part is placed where the viewBox puts it. The frame's centre is the world origin of the map.
// The chapter map and the results map both lay their pictures out this way.
namespace MapPictures {

inline constexpr const char* kFolder = "CityMap";
// SVG units per world unit.
inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr float kFrameWidth = 6000;
inline constexpr float kFrameHeight = 3400;
inline constexpr engine::Vector2 kMapCentre{0, 4};

struct Placed {
    engine::PicturePtr picture;
    engine::Vector3 position;
};

// The picture of the map's folder by name, and where its part of the frame lies; none (with a
// warning) when there is no such picture.
std::optional<Placed> LoadPlaced(const std::string& name);

// An object under `parent` that shows the picture at its place; without the picture the object
// stays empty.
engine::GameObject* PictureObject(const std::string& objectName, const std::string& pictureName,
                                  engine::GameObject& parent, int order);

}  // namespace MapPictures
