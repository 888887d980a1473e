extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/video/FfmpegVideoStream.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 2;

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

std::string WavHeader(int rate, std::uint32_t dataBytes) {
    std::string h = "RIFF";
    PutU32(h, 36 + dataBytes);
    h += "WAVEfmt ";
    PutU32(h, 16);
    PutU16(h, 1);
    PutU16(h, kChannels);
    PutU32(h, static_cast<std::uint32_t>(rate));
    PutU32(h, static_cast<std::uint32_t>(rate * kChannels * 2));
    PutU16(h, kChannels * 2);
    PutU16(h, 16);
    h += "data";
    PutU32(h, dataBytes);
    return h;
}

// Owns the FFmpeg objects of one decoding pass.
struct AudioDecoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    ~AudioDecoding() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        swr_free(&resampler);
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
    }
};

void Resample(AudioDecoding& d, std::string& pcm) {
    int outSamples = swr_get_out_samples(d.resampler, d.frame->nb_samples);
    if (outSamples <= 0) return;
    size_t at = pcm.size();
    pcm.resize(at + static_cast<size_t>(outSamples) * kChannels * 2);
    uint8_t* out = reinterpret_cast<uint8_t*>(pcm.data() + at);
    int made =
        swr_convert(d.resampler, &out, outSamples,
                    const_cast<const uint8_t**>(d.frame->extended_data), d.frame->nb_samples);
    pcm.resize(at + static_cast<size_t>(std::max(made, 0)) * kChannels * 2);
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeAudioTrack(const std::string& path) {
    AudioDecoding d;
    if (!d.frame || !d.packet) return nullptr;
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return nullptr;
    if (avformat_find_stream_info(d.format, nullptr) < 0) return nullptr;
    const AVCodec* codec = nullptr;
    int index = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return nullptr;
    d.decoder = avcodec_alloc_context3(codec);
    if (!d.decoder ||
        avcodec_parameters_to_context(d.decoder, d.format->streams[index]->codecpar) < 0 ||
        avcodec_open2(d.decoder, codec, nullptr) < 0)
        return nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    int rate = d.decoder->sample_rate;
    if (swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_S16, rate, &d.decoder->ch_layout,
                            d.decoder->sample_fmt, rate, 0, nullptr) < 0 ||
        swr_init(d.resampler) < 0)
        return nullptr;

    std::string pcm;
    bool flushing = false;
    while (true) {
        int rc = avcodec_receive_frame(d.decoder, d.frame);
        if (rc == 0) {
            Resample(d, pcm);
            av_frame_unref(d.frame);
            continue;
        }
        if (rc == AVERROR_EOF || flushing) break;
        if (av_read_frame(d.format, d.packet) < 0) {
            flushing = true;
            avcodec_send_packet(d.decoder, nullptr);
            continue;
        }
        if (d.packet->stream_index == index) avcodec_send_packet(d.decoder, d.packet);
        av_packet_unref(d.packet);
    }
    if (pcm.empty()) return nullptr;
    std::string name = path.substr(path.find_last_of('/') + 1);
    return AudioClip::FromMemory(name,
                                 WavHeader(rate, static_cast<std::uint32_t>(pcm.size())) + pcm);
}

}  // namespace engine::sdl
