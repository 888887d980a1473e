#pragma once

#include "engine/render/Picture.h"

// The pictures of the action and location markers ("CityMap/<name>" in the resources), read
// once per run; a missing one is logged each time it is asked for.
namespace MarkerPictures {

inline constexpr const char* kPin = "MarkerPin";
inline constexpr const char* kIconBase = "MarkerIconBase";
inline constexpr const char* kBusy = "MarkerBusy";
inline constexpr const char* kUnlocked = "MarkerUnlocked";
inline constexpr const char* kBadge = "MarkerBadge";
inline constexpr const char* kHintActive = "MarkerHintActive";
inline constexpr const char* kHintInactive = "MarkerHintInactive";
inline constexpr const char* kHideout = "LocationHideout";
inline constexpr const char* kWorkshop = "LocationWorkshop";

inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr float kTouchRadius = 0.55f;
inline constexpr int kLocationOrder = 30;

engine::PicturePtr Get(const char* name);

}  // namespace MarkerPictures
