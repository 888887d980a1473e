#pragma once

#include "engine/core/Enum.h"
#include "base/keys/EpiloguePartKey.h"


class EpilogueGenerator {
public:
    using EpiloguePartKey = keys::EpiloguePartKey;
};
