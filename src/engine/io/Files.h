#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

// Whole-file access for the game. Failures are logged once and reported, never thrown.
class Files {
public:
    using Path = std::filesystem::path;
    using Clock = std::filesystem::file_time_type::clock;

    static std::optional<std::vector<std::uint8_t>> ReadBytes(const Path& path);
    // UTF-8; a byte-order mark at the start is skipped.
    static std::optional<std::string> ReadText(const Path& path);
    // UTF-8 without a byte-order mark; creates missing parent folders.
    static bool WriteText(const Path& path, std::string_view text);
    static bool WriteBytes(const Path& path, std::span<const std::uint8_t> bytes);
    static bool AppendText(const Path& path, std::string_view text);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target. On any failure the old file is left as it was and the temporary one removed.
    static IoResult WriteAtomic(const Path& path, std::string_view bytes);

    // True when the file is gone afterwards (a missing file counts).
    static bool Delete(const Path& path);
    static bool Exists(const Path& path);
    static bool DirectoryExists(const Path& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const Path& path);
    // Regular files whose name ends with `suffix` (empty: all), sorted, as full paths.
    static std::vector<std::string> ListFiles(const Path& folder, std::string_view suffix = {},
                                              bool recursive = false);
    static std::optional<std::chrono::system_clock::time_point> LastWriteTime(const Path& path);
    // Bytes of a regular file; nothing for a missing one or a folder.
    static std::optional<std::uintmax_t> Size(const Path& path);
};

}  // namespace engine
