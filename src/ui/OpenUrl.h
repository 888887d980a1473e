#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Opens a web address in the system's browser, for buttons that link out.
class OpenUrl : public engine::Behaviour {
public:
    void OpenURL(std::string url);
};
