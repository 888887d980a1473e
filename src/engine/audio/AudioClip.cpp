#include "engine/audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "engine/audio/ClipHeaders.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::string bytes) {
    using namespace audio_detail;
    Format format = Format::Wav;
    std::optional<ClipHeader> header = ReadWavHeader(bytes);
    if (!header) {
        format = Format::OggVorbis;
        header = ReadOggHeader(bytes);
    }
    if (!header) {
        Log::Error("AudioClip " + name + ": not a readable WAV or Ogg Vorbis file");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    clip->frequency_ = header->frequency;
    clip->channels_ = header->channels;
    clip->samples_ = header->samples;
    clip->length_ = static_cast<double>(header->samples) / header->frequency;
    clip->format_ = format;
    return clip;
}

std::span<const std::string_view> AudioClip::ResourceExtensions() {
    static constexpr std::string_view kEndings[] = {".ogg", ".wav"};
    return kEndings;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    if (!in) {
        Log::Error("AudioClip " + name + ": cannot open " + path);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FromMemory(std::move(name), std::move(bytes).str());
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, double length, int frequency,
                                             int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->samples_ = static_cast<long long>(std::max(0.0, length) * clip->frequency_);
    clip->length_ = static_cast<double>(clip->samples_) / clip->frequency_;
    return clip;
}

}  // namespace engine
