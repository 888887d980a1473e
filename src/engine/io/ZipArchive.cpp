#include "engine/io/ZipArchive.h"

#include <zip.h>

namespace engine {
namespace {
// Far above any table of ours; a damaged or hostile entry claiming more is refused.
constexpr zip_uint64_t kMaxEntrySize = 256u << 20;

std::string Describe(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}
}  // namespace

struct ZipArchive::State {
    std::string bytes;
    zip_t* archive = nullptr;
    ~State() {
        if (archive) zip_discard(archive);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string bytes, std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    std::unique_ptr<ZipArchive> zip(new ZipArchive());
    zip->state_ = std::make_unique<State>();
    zip->state_->bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    const std::string& data = zip->state_->bytes;
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &zipError);
    if (!source) {
        error = Describe(&zipError);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        zip_source_free(source);
        error = Describe(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    zip->state_->archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name) continue;
        std::string entry(name);
        if (entry.empty() || entry.back() == '/') continue;
        zip->names_.push_back(std::move(entry));
        zip->zipIndices_.push_back(static_cast<std::size_t>(i));
    }
    return zip;
}

ZipArchive::~ZipArchive() = default;

std::optional<std::string> ZipArchive::ReadEntry(std::size_t index, std::string& error) const {
    zip_t* archive = state_->archive;
    const auto zipIndex = static_cast<zip_uint64_t>(zipIndices_[index]);
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, zipIndex, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    if (info.size > kMaxEntrySize) {
        error = "entry too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, zipIndex, 0);
    if (!file) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(info.size), '\0');
    zip_int64_t got = out.empty() ? 0 : zip_fread(file, out.data(), info.size);
    // One byte more than declared would mean the header lied.
    char extra;
    bool longer = zip_fread(file, &extra, 1) > 0;
    if (got < 0 || static_cast<zip_uint64_t>(got) != info.size || longer) {
        error = got < 0 ? zip_file_strerror(file) : "entry size does not match its header";
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return out;
}

}  // namespace engine
