#pragma once

#include <memory>
#include <string>

#include "engine/video/VideoCodec.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine::sdl {

class FfmpegVideoStream : public VideoStream {
public:
    // Null with `error` set when the file cannot be opened or has no video stream.
    static std::unique_ptr<FfmpegVideoStream> Open(const std::string& path, std::string& error);
    ~FfmpegVideoStream() override;

    const VideoInfo& Info() const override { return info_; }
    bool DecodeFrame(long long frame, std::vector<std::uint8_t>& rgba) override;
    std::shared_ptr<const AudioClip> AudioTrack() override;

private:
    FfmpegVideoStream() = default;
    bool OpenDecoder();
    bool Seek(long long frame);
    long long FrameIndexOf(const AVFrame& frame) const;
    bool Convert(const AVFrame& frame, std::vector<std::uint8_t>& rgba);

    std::string path_;
    VideoInfo info_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int videoStream_ = -1;
    long long lastFrame_ = -1;
    bool endOfFile_ = false;
    bool audioDecoded_ = false;
    std::shared_ptr<const AudioClip> audio_;
};

// The file's sound track decoded to 16-bit PCM, as a WAV clip; null without one.
std::shared_ptr<const AudioClip> DecodeAudioTrack(const std::string& path);

}  // namespace engine::sdl
