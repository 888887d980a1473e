#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Where the log's lines go besides the capture. By default stderr shows every level, so tools
// and tests see everything; the game narrows it for a player's terminal and keeps the whole
// story of the run in a file.
class LogOutput {
public:
    static constexpr std::size_t kDefaultFileBytes = std::size_t{16} << 20;

    // The lowest level stderr shows.
    static void SetEchoLevel(LogLevel lowest);

    // Every line, whatever the echo level, goes to this file from now on (emptied first). It
    // stops growing at `maxBytes` with one last line saying so. False when it cannot be opened.
    static bool OpenFile(const std::string& path, std::size_t maxBytes = kDefaultFileBytes);
    static void CloseFile();
};

}  // namespace engine
