#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A sound asset: its encoded bytes (WAV or Ogg Vorbis) and what the headers say about them.
// Backends decode the bytes for playback; the engine itself only needs the length.
class AudioClip {
public:
    enum class Format { None, Wav, OggVorbis };

    // Null (with one log line) when the bytes are neither a readable WAV nor Ogg Vorbis.
    static std::shared_ptr<AudioClip> FromMemory(std::string name, std::string bytes);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    // The endings Resources::Load<AudioClip> looks for, in order.
    static std::span<const std::string_view> ResourceExtensions();
    // A silent clip of a given length, for sounds made in code.
    static std::shared_ptr<AudioClip> Create(std::string name, double length, int frequency = 44100,
                                             int channels = 1);

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    long long Samples() const { return samples_; }
    Format Encoding() const { return format_; }
    std::string_view Bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    long long samples_ = 0;
    Format format_ = Format::None;
};

}  // namespace engine
