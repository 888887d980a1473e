#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Reason() { return std::strerror(errno); }

// Keeps retrying short writes and interrupted calls; false leaves errno set.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool EnsureParent(const fs::path& path) {
    auto parent = path.parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    return fs::is_directory(parent, ec);
}

bool WriteWith(const fs::path& path, std::string_view data, int flags, const char* what) {
    if (!EnsureParent(path)) {
        Log::Error(std::string("Files: cannot create the folder for ") + path.string());
        return false;
    }
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(std::string("Files: cannot ") + what + " " + path.string() + ": " + Reason());
        return false;
    }
    bool ok = WriteAll(fd, data.data(), data.size());
    std::string why = ok ? std::string() : Reason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Reason();
    }
    if (!ok) Log::Error(std::string("Files: cannot ") + what + " " + path.string() + ": " + why);
    return ok;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const Path& path) {
    auto text = ReadWhole(path);
    if (!text) {
        Log::Error("Files: cannot read " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadText(const Path& path) {
    auto text = ReadWhole(path);
    if (!text) {
        Log::Error("Files: cannot read " + path.string() + ": " + Reason());
        return std::nullopt;
    }
    if (std::string_view(*text).starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

bool Files::WriteText(const Path& path, std::string_view text) {
    return WriteWith(path, text, O_TRUNC, "write");
}

bool Files::WriteBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    return WriteWith(path,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     O_TRUNC, "write");
}

bool Files::AppendText(const Path& path, std::string_view text) {
    return WriteWith(path, text, O_APPEND, "append to");
}

IoResult Files::WriteAtomic(const Path& path, std::string_view bytes) {
    auto fail = [&](std::string why) {
        std::string message = "Files: cannot write " + path.string() + ": " + why;
        Log::Error(message);
        return IoResult::Failure(message);
    };
    if (!EnsureParent(path)) return fail("cannot create its folder");
    // Same folder, so the rename stays on one file system and is atomic.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(Reason());
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : Reason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Reason();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = Reason();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(why);
    }
    // Makes the rename itself durable.
    auto folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return IoResult::Success();
}

bool Files::Delete(const Path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Error("Files: cannot delete " + path.string() + ": " + ec.message());
    return !fs::exists(path, ec);
}

bool Files::Exists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const Path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    Log::Error("Files: cannot create the folder " + path.string());
    return false;
}

std::vector<std::string> Files::ListFiles(const Path& folder, std::string_view suffix,
                                          bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) return;
        std::string path = entry.path().string();
        if (std::string_view(path).ends_with(suffix)) out.push_back(std::move(path));
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            consider(*it);
    } else {
        for (auto it =
                 fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::directory_iterator(); it.increment(ec))
            consider(*it);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::chrono::system_clock::time_point> Files::LastWriteTime(const Path& path) {
    std::error_code ec;
    auto time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return std::chrono::file_clock::to_sys(time);
}

std::optional<std::uintmax_t> Files::Size(const Path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace engine
