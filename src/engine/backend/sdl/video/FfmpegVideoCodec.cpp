#include "engine/backend/sdl/video/FfmpegVideoCodec.h"

#include "engine/backend/sdl/video/FfmpegVideoStream.h"

namespace engine::sdl {

std::unique_ptr<VideoStream> FfmpegVideoCodec::Open(const std::string& path, std::string& error) {
    return FfmpegVideoStream::Open(path, error);
}

void FfmpegVideoCodec::InstallDefault() {
    static FfmpegVideoCodec codec;
    VideoCodec::Install(&codec);
}

}  // namespace engine::sdl
