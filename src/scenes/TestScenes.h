#pragma once

#include "engine/core/Scene.h"

// Developers' scenes opened by name: "Test_EpilogueLoop" plays a new random person's three
// life-story parts in the test story view every half second.
namespace TestScenes {

inline constexpr const char* kEpilogueLoop = "Test_EpilogueLoop";

void BuildEpilogueLoop(engine::Scene scene);
void Register();

}  // namespace TestScenes
