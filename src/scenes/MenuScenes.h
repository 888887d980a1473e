#pragma once

// Registers the main menu, the game-mode choice, the options, the load menu and the credits.
void RegisterMenuScenes();
