#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

// The scenes that tell a leader or recreational mission over the results map: a narrative
// view in the shell look with its story template, the event's controller and a heading that
// names the mission.
namespace MissionEventScenes {

// The chapter's leader scenes and the recreational scene, with the script each plays.
struct EventScene {
    std::string_view scene;
    std::string_view script;
    std::string_view shot;
    bool leader;
};
const std::vector<EventScene>& All();
// The story template of an event scene: its name + "_prefab".
std::string TemplateName(std::string_view scene);

void Build(engine::Scene scene);
// Registers the five scene names with the scene manager.
void Register();

}  // namespace MissionEventScenes
