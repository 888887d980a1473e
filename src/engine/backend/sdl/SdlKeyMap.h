#pragma once

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace engine::sdl {

// The engine key for an SDL key; None for keys the game has no name for. The system back key
// arrives as Escape.
KeyCode MapKey(SDL_Keycode key);

}  // namespace engine::sdl
