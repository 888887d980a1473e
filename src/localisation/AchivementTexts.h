#pragma once

#include <string>

// The localised title and description of one achievement.
struct AchivementTexts {
    std::string Title;
    std::string Description;
};
