#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/audio/ClipHeaders.h"

namespace engine::audio_detail {

namespace {

struct MemoryReader {
    std::string_view bytes;
    size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
    auto& r = *static_cast<MemoryReader*>(source);
    size_t wanted = size * count;
    size_t n = std::min(wanted, r.bytes.size() - r.at);
    std::memcpy(out, r.bytes.data() + r.at, n);
    r.at += n;
    return size ? n / size : 0;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(source);
    long long base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<long long>(r.at)
                                          : static_cast<long long>(r.bytes.size());
    long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(r.bytes.size())) return -1;
    r.at = static_cast<size_t>(target);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->at); }

}  // namespace

std::optional<ClipHeader> ReadOggHeader(std::string_view bytes) {
    if (bytes.size() < 4 || bytes.substr(0, 4) != "OggS") return std::nullopt;
    MemoryReader reader{bytes};
    OggVorbis_File file;
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    std::optional<ClipHeader> header;
    vorbis_info* info = ov_info(&file, -1);
    ogg_int64_t samples = ov_pcm_total(&file, -1);
    if (info && samples >= 0)
        header = ClipHeader{static_cast<int>(info->rate), info->channels, samples};
    ov_clear(&file);
    return header;
}

}  // namespace engine::audio_detail
