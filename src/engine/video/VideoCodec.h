#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct VideoInfo {
    double length = 0;
    long long frameCount = 0;
    double frameRate = 0;
    int width = 0;
    int height = 0;
    bool hasAudio = false;
};

// One opened video file.
class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual const VideoInfo& Info() const = 0;
    // The picture of a frame as tightly packed RGBA rows, top row first; false when this
    // stream only knows the file's headers.
    virtual bool DecodeFrame(long long /*frame*/, std::vector<std::uint8_t>& /*rgba*/) {
        return false;
    }
    // The sound track as a clip the engine's audio can play; null when there is none.
    virtual std::shared_ptr<const AudioClip> AudioTrack() { return nullptr; }
};

// Opens video files. engine_sdl_video installs the FFmpeg one, which works with or without a
// window; without any, every video fails to prepare with a clear error.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;
    // Null with `error` filled when the file is missing or unreadable.
    virtual std::unique_ptr<VideoStream> Open(const std::string& path, std::string& error) = 0;

    static VideoCodec* Current();
    // The codec stays owned by the caller; nullptr removes it.
    static void Install(VideoCodec* codec);
};

}  // namespace engine
