#pragma once

#include <string>
#include <vector>

namespace engine::ink {

// A choice as the game sees it. The text is the game's to rewrite before showing it.
struct Choice {
    std::string text;
    int index = 0;
    std::vector<std::string> tags;
};

}  // namespace engine::ink
