#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"

namespace engine {

// State machines and timelines written in content YAML, field for field as the structs list
// them. A file that does not read gives null and one error line naming it; a controller that
// reads but points at unknown states or parameters is kept, with a warning per problem.
class AnimationContent {
public:
    static std::shared_ptr<AnimatorController> ReadController(std::string_view yaml,
                                                              std::string_view source);
    static std::shared_ptr<TimelineAsset> ReadTimeline(std::string_view yaml,
                                                       std::string_view source);
};

}  // namespace engine
