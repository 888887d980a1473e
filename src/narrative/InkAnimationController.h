#pragma once

#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Plays the timelines of a narrative scene that the script's animation tags name by number.
class InkAnimationController : public engine::Behaviour {
public:
    int nextPlayed = 0;
    std::vector<engine::Ref<engine::PlayableDirector>> director;

    void Command(std::string tag);
    engine::PlayableDirector* Play(int id);
};
