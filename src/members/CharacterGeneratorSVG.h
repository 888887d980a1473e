#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MemberData;

// Makes the persons of the game. Lives on the central controller's object.
class CharacterGeneratorSVG : public engine::Behaviour {
public:
    // The full part lists, by image name, in the order saved portraits index them.
    std::vector<std::string> shapes, eyes, mouths, beards, dresses, accesoires, noses, hairs;

    // Deals the five skills anew for the member's level: all start at 1, the job group raises
    // two, each gets a random bonus, and the rest of level + 11 points is spread one at a time.
    static void GenerateStats(MemberData& member);
};
