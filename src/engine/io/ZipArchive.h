#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A read-only zip archive in memory (libzip). Safe to build on a worker thread and hand over.
class ZipArchive {
public:
    // Null with the reason in `error` when the bytes are not a readable archive.
    static std::unique_ptr<ZipArchive> Open(std::string bytes, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::size_t EntryCount() const { return names_.size(); }
    // Directory entries are left out.
    const std::string& EntryName(std::size_t index) const { return names_[index]; }
    std::optional<std::string> ReadEntry(std::size_t index, std::string& error) const;

private:
    ZipArchive() = default;
    struct State;
    std::unique_ptr<State> state_;
    std::vector<std::string> names_;
    std::vector<std::size_t> zipIndices_;
};

}  // namespace engine
