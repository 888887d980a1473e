#pragma once

#include "base/keys/Ending.h"
#include "engine/core/Enum.h"

// How a chapter or the run ended; the epilogue scene reads it to know how to go on.
class New_EpilogueController {
public:
    using Ending = keys::Ending;
};
