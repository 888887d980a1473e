#pragma once

#include <string>

#include "ui/TutorialKey.h"

// The framework texts that hold each tutorial's title and text, by the tutorial's text number.
class TutorialTranslator {
public:
    // "unused" for the tutorials that have no texts.
    static std::string GetTutorialKey(VOVER::Tutorial tutorial);
    static std::string GetTutorialTitle(VOVER::Tutorial tutorial);
    static std::string GetTutorialDesc(VOVER::Tutorial tutorial);
};
