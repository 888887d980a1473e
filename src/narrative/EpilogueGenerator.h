#pragma once

#include "base/keys/EpiloguePartKey.h"
#include "engine/core/Enum.h"

class EpilogueGenerator {
public:
    using EpiloguePartKey = keys::EpiloguePartKey;
};
