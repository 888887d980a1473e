#include "engine/io/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The end-of-central-directory record alone: a valid archive with no entries, which libzip
// would not write for us.
const std::string kEmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');

std::optional<std::string> Drain(zip_source_t* source) {
    if (zip_source_open(source) != 0) return std::nullopt;
    std::string out;
    char buffer[1 << 16];
    zip_int64_t n;
    while ((n = zip_source_read(source, buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<size_t>(n));
    zip_source_close(source);
    if (n < 0) return std::nullopt;
    return out;
}
}  // namespace

void BundleWriter::Add(std::string entryPath, std::string bytes) {
    entries_.emplace_back(std::move(entryPath), std::move(bytes));
}

bool BundleWriter::AddFolder(const std::string& folder) {
    if (!Files::DirectoryExists(folder)) return true;
    for (const auto& file : Files::ListFiles(folder, {}, true)) {
        fs::path relative = fs::path(file).lexically_relative(folder);
        bool hidden = false;
        for (const auto& part : relative)
            if (!part.empty() && part.string().front() == '.') hidden = true;
        if (hidden) continue;
        auto bytes = Files::ReadText(file);
        if (!bytes) return false;
        Add(relative.generic_string(), std::move(*bytes));
    }
    return true;
}

std::optional<std::string> BundleWriter::Finish() const {
    std::map<std::string, std::string> byAsset;
    for (const auto& [path, bytes] : entries_) {
        auto [it, fresh] = byAsset.emplace(AssetBundle::AssetNameOf(path), path);
        if (!fresh) {
            Log::Error("BundleWriter: " + path + " and " + it->second +
                       " would both be the asset " + it->first);
            return std::nullopt;
        }
    }
    if (entries_.empty()) return kEmptyArchive;

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        Log::Error(std::string("BundleWriter: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        if (source) zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&error);
    zip_source_keep(source);
    auto sorted = entries_;
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [path, bytes] : sorted) {
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = data ? zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            Log::Error("BundleWriter: cannot add " + path + ": " + zip_strerror(archive));
            if (data) zip_source_free(data);
            zip_discard(archive);
            zip_source_free(source);
            return std::nullopt;
        }
        // A fixed time keeps the bundle identical when its content is.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0) {
        Log::Error(std::string("BundleWriter: ") + zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(source);
        return std::nullopt;
    }
    auto out = Drain(source);
    zip_source_free(source);
    if (!out) Log::Error("BundleWriter: cannot collect the archive");
    return out;
}

}  // namespace engine
