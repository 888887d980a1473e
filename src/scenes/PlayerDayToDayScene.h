#pragma once

#include <string_view>

#include "engine/core/Scene.h"

// The player's day-to-day events, one scene per chapter; one script tells every event.
namespace PlayerDayToDayScene {

inline constexpr std::string_view kScript = "PlayerEvents/PlayerDayToDay";

void Build(engine::Scene scene);

}  // namespace PlayerDayToDayScene
