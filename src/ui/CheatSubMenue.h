#pragma once

#include "engine/core/Behaviour.h"

// The pause menu's panel of cheat buttons. The menu hides it every time it shows or hides; only
// the developer tools fill and open it.
class CheatSubMenue : public engine::Behaviour {
public:
    void Show(bool visible);
};
