#pragma once

#include <string>
#include <vector>

// The full portrait part lists, in the order saved portraits index them. The character
// generator owns them; a person's saved portrait is a row of indices into these lists.
class PortraitCatalogue {
public:
    std::vector<std::string> shapes, eyes, mouths, beards, dresses, accesoires, noses, hairs;

protected:
    ~PortraitCatalogue() = default;
};
