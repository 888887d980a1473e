#pragma once

#include "engine/core/Enum.h"
#include "base/keys/DistrictKey.h"


// A district of the city map; the member names key the district texts ("District_<name>").
class DistrictData {
public:
    using DistrictKey = keys::DistrictKey;
};
