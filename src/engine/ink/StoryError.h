#pragma once

#include <string>

namespace engine::ink {

// Raised inside the runtime when the story cannot go on; the story's public calls catch it
// and turn it into an entry in the error list, so it never reaches game code.
struct StoryError {
    std::string message;
};

}  // namespace engine::ink
