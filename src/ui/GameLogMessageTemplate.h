#pragma once

#include "engine/core/Math.h"

// The built-in message log line: a paper strip with an accent edge, an icon and the text. The
// log stands on it when its scene names no line template of its own.
class GameLogMessageTemplate {
public:
    static constexpr engine::Vector2 kSize{560, 64};
    // Registers the template under the log's built-in name once; later calls do nothing.
    static void Register();
};
