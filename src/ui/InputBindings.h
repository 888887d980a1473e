#pragma once

#include "engine/input/KeyCode.h"

// The keys of the back key chain and the two city-map shortcuts.
struct InputBindings {
    engine::KeyCode EscapeMenu = engine::KeyCode::Escape;
    engine::KeyCode Inventory = engine::KeyCode::I;
    engine::KeyCode Contacts = engine::KeyCode::C;
};
