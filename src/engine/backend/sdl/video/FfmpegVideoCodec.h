#pragma once

#include "engine/video/VideoCodec.h"

namespace engine::sdl {

// The FFmpeg codec: file headers, pictures and the sound track. The window backend installs it;
// headless runs install it to get the files' real lengths.
class FfmpegVideoCodec : public VideoCodec {
public:
    std::unique_ptr<VideoStream> Open(const std::string& path, std::string& error) override;

    // Installs one shared instance.
    static void InstallDefault();
};

}  // namespace engine::sdl
