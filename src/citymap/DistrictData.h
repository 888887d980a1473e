#pragma once

#include "base/keys/DistrictKey.h"
#include "engine/core/Enum.h"

// A district of the city map; the member names key the district texts ("District_<name>").
class DistrictData {
public:
    using DistrictKey = keys::DistrictKey;
};
