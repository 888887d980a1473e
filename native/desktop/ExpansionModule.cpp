/*
 * Checks the listed data packs against the pack versions the game names and answers by message.
 * ExpansionFileManager_init stores the receiver and the versions;
 * ExpansionFileManager_checkExpansionFiles copies both under the lock and queues Check on the
 * worker, so hashing a large file does not hold up the caller. Init has to come first: until then
 * both versions are -1 and no pack is compared.
 */
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Internal.h"

namespace vexa_desktop {
namespace {

constexpr int32_t kCheckFinished = 0;
constexpr std::string_view kModule = "expansion";

struct ExpansionState {
    std::mutex lock;
    int32_t receiver = -1;
    // Index 0 is the main pack, 1 the patch. A negative version means that kind is not wanted, and
    // Check passes over its lines.
    int32_t versions[2] = {-1, -1};
};

ExpansionState& Expansion() {
    static ExpansionState state;
    return state;
}

std::uint64_t Digest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[65536];
    // The last chunk is usually short: read then fails, but gcount is still above 0. A file of
    // 70000 bytes comes as 65536, then 4464, and the third read ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // Without the cast a byte from 0x80 up could be sign-extended and change the upper
            // bits of the hash.
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// The data packs are listed in "expansion.manifest" of the data folder, one line each:
// kind (main or patch), version, file name, size in bytes and, optionally, the FNV-1a digest
// in hexadecimal. A desktop build without the list ships everything loose and has nothing to
// check. The answer is "1", or "0" and what was wrong.
std::vector<std::string> Check(const int32_t (&versions)[2]) {
    const std::string data = DataFolder();
    const std::string listPath = data + "/expansion.manifest";
    std::string text;
    if (data.empty() || !ReadWhole(listPath, text)) return {"1"};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string kind, file, digest;
        long long version = 0, size = 0;
        // Cells split at white space, so a file name cannot contain any. A damaged line fails the
        // whole check, even for a kind that is not wanted.
        if (!(cells >> kind >> version >> file >> size) || (kind != "main" && kind != "patch")) {
            Report("The list of data packs " + listPath + " has a damaged line: " + line);
            return {"0", "damaged list of data packs"};
        }
        cells >> digest;
        const int32_t wanted = versions[kind == "main" ? 0 : 1];
        if (wanted < 0) continue;
        std::string problem;
        const std::string path = data + "/" + file;
        std::error_code error;
        // The error_code overload does not throw for a missing file; the size means nothing then,
        // so error is tested before it.
        const auto actualSize = std::filesystem::file_size(path, error);
        if (version != wanted) {
            problem = "version " + std::to_string(version) + " where " + std::to_string(wanted) +
                      " is needed";
        } else if (error) {
            problem = "missing";
        } else if (static_cast<long long>(actualSize) != size) {
            problem = "size " + std::to_string(actualSize) + " where " + std::to_string(size) +
                      " is listed";
        } else if (!digest.empty()) {
            std::ostringstream hex;
            // Digests are compared as text, so the list needs lower-case digits without leading
            // zeros.
            hex << std::hex << Digest(path);
            if (hex.str() != digest) problem = "digest differs from the list";
        }
        if (!problem.empty()) {
            Report("The " + kind + " data pack " + path + " is unusable: " + problem + ".");
            return {"0", kind + " data pack " + file + ": " + problem};
        }
    }
    return {"1"};
}

}  // namespace

void ResetExpansion() {
    std::lock_guard guard(Expansion().lock);
    Expansion().receiver = -1;
    Expansion().versions[0] = Expansion().versions[1] = -1;
}

}  // namespace vexa_desktop

using namespace vexa_desktop;

extern "C" void ExpansionFileManager_init(int32_t receiver, int32_t, int32_t mainVersion,
                                          int32_t patchVersion) {
    std::lock_guard guard(Expansion().lock);
    Expansion().receiver = receiver;
    Expansion().versions[0] = mainVersion;
    Expansion().versions[1] = patchVersion;
}

extern "C" void ExpansionFileManager_checkExpansionFiles(void) {
    int32_t receiver;
    int32_t versions[2];
    {
        std::lock_guard guard(Expansion().lock);
        receiver = Expansion().receiver;
        versions[0] = Expansion().versions[0];
        versions[1] = Expansion().versions[1];
    }
    // The lambda holds its own copy of the array, so a later init does not alter a check already
    // queued.
    RunOnWorker([receiver, versions] { Send(receiver, kCheckFinished, kModule, Check(versions)); });
}
