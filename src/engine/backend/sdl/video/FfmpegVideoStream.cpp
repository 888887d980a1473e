#include "engine/backend/sdl/video/FfmpegVideoStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace engine::sdl {

namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

std::unique_ptr<FfmpegVideoStream> FfmpegVideoStream::Open(const std::string& path,
                                                           std::string& error) {
    // The player logs its own line for a file it cannot open; FFmpeg's chatter would only repeat
    // it.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    std::unique_ptr<FfmpegVideoStream> s(new FfmpegVideoStream());
    s->path_ = path;
    if (int rc = avformat_open_input(&s->format_, path.c_str(), nullptr, nullptr); rc < 0) {
        error = ErrorText(rc);
        return nullptr;
    }
    if (int rc = avformat_find_stream_info(s->format_, nullptr); rc < 0) {
        error = ErrorText(rc);
        return nullptr;
    }
    s->videoStream_ = av_find_best_stream(s->format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s->videoStream_ < 0) {
        error = "no video stream";
        return nullptr;
    }
    AVStream* stream = s->format_->streams[s->videoStream_];
    AVRational rate = av_guess_frame_rate(s->format_, stream, nullptr);
    VideoInfo& info = s->info_;
    info.frameRate = rate.den ? av_q2d(rate) : 0;
    info.width = stream->codecpar->width;
    info.height = stream->codecpar->height;
    info.hasAudio = av_find_best_stream(s->format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    if (stream->duration != AV_NOPTS_VALUE) {
        info.length = stream->duration * av_q2d(stream->time_base);
    } else if (s->format_->duration != AV_NOPTS_VALUE) {
        info.length = static_cast<double>(s->format_->duration) / AV_TIME_BASE;
    }
    info.frameCount =
        stream->nb_frames > 0 ? stream->nb_frames : std::llround(info.length * info.frameRate);
    // The length the player runs is whole frames, as the picture count says.
    if (info.frameCount > 0 && info.frameRate > 0) info.length = info.frameCount / info.frameRate;
    return s;
}

FfmpegVideoStream::~FfmpegVideoStream() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&decoder_);
    avformat_close_input(&format_);
}

bool FfmpegVideoStream::OpenDecoder() {
    if (decoder_) return true;
    AVStream* stream = format_->streams[videoStream_];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return false;
    decoder_ = avcodec_alloc_context3(codec);
    if (!decoder_ || avcodec_parameters_to_context(decoder_, stream->codecpar) < 0 ||
        avcodec_open2(decoder_, codec, nullptr) < 0) {
        avcodec_free_context(&decoder_);
        return false;
    }
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    return frame_ && packet_;
}

long long FfmpegVideoStream::FrameIndexOf(const AVFrame& frame) const {
    AVStream* stream = format_->streams[videoStream_];
    int64_t pts = frame.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return lastFrame_ + 1;
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return std::llround((pts - start) * av_q2d(stream->time_base) * info_.frameRate);
}

bool FfmpegVideoStream::Seek(long long frame) {
    AVStream* stream = format_->streams[videoStream_];
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    int64_t target =
        start + static_cast<int64_t>(frame / info_.frameRate / av_q2d(stream->time_base));
    if (av_seek_frame(format_, videoStream_, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(decoder_);
    lastFrame_ = -1;
    endOfFile_ = false;
    return true;
}

bool FfmpegVideoStream::Convert(const AVFrame& frame, std::vector<std::uint8_t>& rgba) {
    scaler_ = sws_getCachedContext(
        scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), info_.width,
        info_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return false;
    rgba.resize(static_cast<size_t>(info_.width) * info_.height * 4);
    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {info_.width * 4, 0, 0, 0};
    sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return true;
}

// Decodes forward from where the decoder is; seeks only to go back or to skip far ahead.
bool FfmpegVideoStream::DecodeFrame(long long frame, std::vector<std::uint8_t>& rgba) {
    if (info_.frameRate <= 0 || !OpenDecoder()) return false;
    if (frame <= lastFrame_ || frame > lastFrame_ + static_cast<long long>(info_.frameRate) * 2) {
        if (!Seek(frame)) return false;
    }
    while (true) {
        int rc = avcodec_receive_frame(decoder_, frame_);
        if (rc == 0) {
            lastFrame_ = FrameIndexOf(*frame_);
            if (lastFrame_ >= frame) {
                bool ok = Convert(*frame_, rgba);
                av_frame_unref(frame_);
                return ok;
            }
            av_frame_unref(frame_);
            continue;
        }
        if (rc == AVERROR_EOF) return false;
        if (endOfFile_) return false;
        int read = av_read_frame(format_, packet_);
        if (read < 0) {
            endOfFile_ = true;
            avcodec_send_packet(decoder_, nullptr);
            continue;
        }
        if (packet_->stream_index == videoStream_) avcodec_send_packet(decoder_, packet_);
        av_packet_unref(packet_);
    }
}

std::shared_ptr<const AudioClip> FfmpegVideoStream::AudioTrack() {
    if (!audioDecoded_ && info_.hasAudio) audio_ = DecodeAudioTrack(path_);
    audioDecoded_ = true;
    return audio_;
}

}  // namespace engine::sdl
