#pragma once

#include "engine/core/Behaviour.h"

// Kept for the scenes that still carry it; it does nothing.
class BackUpCleaner : public engine::Behaviour {};
