#pragma once

#include <optional>
#include <string_view>

namespace engine::audio_detail {

struct ClipHeader {
    int frequency = 0;
    int channels = 0;
    long long samples = 0;
};

// RIFF/WAVE with a PCM or float "fmt " chunk and a "data" chunk.
std::optional<ClipHeader> ReadWavHeader(std::string_view bytes);
// Ogg Vorbis, read with libvorbisfile from memory.
std::optional<ClipHeader> ReadOggHeader(std::string_view bytes);

}  // namespace engine::audio_detail
