#pragma once

#include "engine/core/Scene.h"

class TutorialScreen;
namespace engine {
class GameObject;
}

// The tutorial card (the run's own in "Persistent", and the tutorial menu's) and the menu scene.
namespace TutorialScenes {
// The card and its darkening under a canvas of its own; hidden until a tutorial shows.
TutorialScreen& BuildScreen(engine::GameObject& holder);
// The run's tutorial manager with its screen and the pictures of each tutorial.
void CreateTutorials(engine::Scene scene);
void BuildMenu(engine::Scene scene);
}  // namespace TutorialScenes
