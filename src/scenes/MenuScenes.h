#pragma once

// Registers the main menu, the game-mode choice, the options and the load menu.
void RegisterMenuScenes();
