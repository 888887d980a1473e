#pragma once

// Registers every scene the game builds with the scene manager.
void RegisterGameScenes();
