#include <cstdint>
#include <cstring>

#include "engine/audio/ClipHeaders.h"

namespace engine::audio_detail {

namespace {

std::uint32_t U32(std::string_view b, size_t at) {
    auto c = [&](size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return c(0) | c(1) << 8 | c(2) << 16 | c(3) << 24;
}

std::uint16_t U16(std::string_view b, size_t at) {
    auto c = [&](size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i]));
    };
    return static_cast<std::uint16_t>(c(0) | c(1) << 8);
}

}  // namespace

std::optional<ClipHeader> ReadWavHeader(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    int channels = 0, frequency = 0, blockAlign = 0;
    std::optional<long long> dataBytes;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            channels = U16(b, body + 2);
            frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
        } else if (id == "data") {
            // Writers that stream leave the size open; the rest of the file is the data then.
            long long available = static_cast<long long>(b.size() - body);
            dataBytes = size == 0xFFFFFFFFu ? available : std::min<long long>(size, available);
        }
        at = body + size + (size & 1);
    }
    if (!dataBytes || channels <= 0 || frequency <= 0 || blockAlign <= 0) return std::nullopt;
    return ClipHeader{frequency, channels, *dataBytes / blockAlign};
}

}  // namespace engine::audio_detail
