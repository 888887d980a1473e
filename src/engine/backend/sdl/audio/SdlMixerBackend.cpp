#include "engine/backend/sdl/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
SdlMixerBackend* openBackend = nullptr;
constexpr int kChannels = 64;

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where ALSA finds no sound device it writes a page of its own errors to stderr before SDL
// reports the failure; our one line with SDL's reason says all a player needs. The library is
// only reached if SDL would load it anyway, so no new dependency comes in.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
}
}  // namespace

// The decoded clip and, for a start past 0, a view into it from that point.
struct SdlMixerBackend::Playback {
    Mix_Chunk* chunk = nullptr;
    Mix_Chunk* view = nullptr;
    int channel = -1;
    int loops = 0;
    int volume = MIX_MAX_VOLUME;
    ~Playback() {
        if (view) Mix_FreeChunk(view);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

SdlMixerBackend::SdlMixerBackend() = default;
SdlMixerBackend::~SdlMixerBackend() { Close(); }

bool SdlMixerBackend::Open() {
    if (open_) return true;
    QuietAlsa();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() +
                         "), playing silently");
            return false;
        }
        startedAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() +
                     "), playing silently");
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    openBackend = this;
    Mix_ChannelFinished(&SdlMixerBackend::ChannelFinished);
    open_ = true;
    AudioBackend::Install(this);
    return true;
}

void SdlMixerBackend::Close() {
    if (!open_) return;
    AudioBackend::Install(nullptr);
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    openBackend = nullptr;
    std::map<VoiceId, std::shared_ptr<Playback>> released;
    {
        std::lock_guard lock(mutex_);
        channels_.clear();
        released.swap(voices_);
    }
    released.clear();
    Mix_CloseAudio();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio_ = false;
    open_ = false;
}

// Runs on the audio thread, or inside Mix_HaltChannel on ours: only forgets the channel.
void SdlMixerBackend::ChannelFinished(int channel) {
    SdlMixerBackend* self = openBackend;
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    self->channels_.erase(channel);
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    auto ch = channels_.find(it->second->channel);
    return ch != channels_.end() && ch->second == voice ? it->second->channel : -1;
}

void SdlMixerBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    if (!open_ || clip.Bytes().empty()) return;
    Stop(voice);
    auto playback = std::make_shared<Playback>();
    SDL_RWops* rw = SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
    playback->chunk = Mix_LoadWAV_RW(rw, 1);
    if (!playback->chunk) {
        Log::Warning("Audio: SDL2_mixer cannot decode " + clip.Name() + ": " + Mix_GetError());
        return;
    }
    playback->loops = settings.loop ? -1 : 0;
    playback->volume =
        static_cast<int>(std::lround(std::clamp(settings.gain, 0.f, 1.f) * MIX_MAX_VOLUME));
    {
        std::lock_guard lock(mutex_);
        voices_[voice] = playback;
    }
    Seek(voice, settings.startTime);
}

// Starts (again) from `time`: SDL2_mixer plays chunks from their start only, so a later start
// plays a view into the decoded samples.
void SdlMixerBackend::Seek(VoiceId voice, double time) {
    std::shared_ptr<Playback> p;
    {
        std::lock_guard lock(mutex_);
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        p = it->second;
    }
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    if (p->view) Mix_FreeChunk(p->view);
    p->view = nullptr;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Uint32 frameBytes = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
    Uint32 offset = static_cast<Uint32>(std::max(0.0, time) * frequency) * frameBytes;
    Mix_Chunk* toPlay = p->chunk;
    if (offset > 0 && offset < p->chunk->alen) {
        p->view = Mix_QuickLoad_RAW(p->chunk->abuf + offset, p->chunk->alen - offset);
        toPlay = p->view;
    }
    int channel = Mix_PlayChannel(-1, toPlay, p->loops);
    if (channel < 0) return;
    Mix_Volume(channel, p->volume);
    std::lock_guard lock(mutex_);
    p->channel = channel;
    channels_[channel] = voice;
}

// Chunks are freed outside the lock: freeing one may end channels, which calls back into
// ChannelFinished on this thread.
void SdlMixerBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    std::shared_ptr<Playback> released;
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        released = std::move(it->second);
        voices_.erase(it);
    }
}

void SdlMixerBackend::Pause(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetGain(VoiceId voice, float gain) {
    int volume = static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
    {
        std::lock_guard lock(mutex_);
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        it->second->volume = volume;
    }
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, volume);
}

int SdlMixerBackend::PlayingVoices() const {
    std::vector<int> channels;
    {
        std::lock_guard lock(mutex_);
        for (auto& [channel, voice] : channels_) channels.push_back(channel);
    }
    int n = 0;
    for (int channel : channels) n += Mix_Playing(channel) ? 1 : 0;
    return n;
}

}  // namespace engine::sdl
