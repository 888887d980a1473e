#include <cmath>

#include "audio/SoundManager.h"
#include "base/VOVER_Const.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/io/PlayerPrefs.h"

namespace {

constexpr float kMutedDecibels = -80;
constexpr std::string_view kUndefined = "UNDEFINED";

}  // namespace

void SoundManager::useMusicChannel(bool unmuted) {
    SoundManager* manager = instance.Get();
    if (!manager || !manager->audioMixer) return;
    if (unmuted) {
        manager->audioMixer->SetFloat(VOVER_Const::Volume_Music_Code, manager->defaultMusicLevel);
        return;
    }
    float current = 0;
    // A second mute reads the muted value and so keeps the level the first one saved.
    if (manager->audioMixer->GetFloat(VOVER_Const::Volume_Music_Code, current) &&
        current > kMutedDecibels)
        manager->defaultMusicLevel = current;
    manager->audioMixer->SetFloat(VOVER_Const::Volume_Music_Code, kMutedDecibels);
}

std::string SoundManager::GetChannelName_User(AudioMixerChannel channel) {
    switch (channel) {
        case AudioMixerChannel::Ambient:
            return std::string(VOVER_Const::Volume_Ambient_User);
        case AudioMixerChannel::Master:
            return std::string(VOVER_Const::Volume_Master_User);
        case AudioMixerChannel::Music:
            return std::string(VOVER_Const::Volume_Music_User);
        case AudioMixerChannel::SFX:
            return std::string(VOVER_Const::Volume_SFX_User);
        case AudioMixerChannel::UI:
            return std::string(VOVER_Const::Volume_UI_User);
        default:
            break;
    }
    engine::Log::Warning("Get AudioMixer UserLevel undefined for " +
                         engine::Enum<AudioMixerChannel>::Name(channel));
    return std::string(kUndefined);
}

bool SoundManager::WriteVolume(AudioMixerChannel channel, float level) {
    const std::string name = GetChannelName_User(channel);
    if (!audioMixer || name == kUndefined) {
        engine::Log::Warning("Tried setting Volume, but something was missing!");
        return false;
    }
    level = engine::Mathf::Clamp(level, 0.001f, 1.f);
    audioMixer->SetFloat(name, 20.f * std::log(level));
    engine::PlayerPrefs::SetInt(name, engine::Mathf::RoundToInt(level * 100.0));
    if (channel == AudioMixerChannel::Master) masterVolume01 = level;
    if (channel == AudioMixerChannel::Music) musicVolume01 = level;
    return true;
}

void SoundManager::SetVolume_User(AudioMixerChannel channel, float percentage01) {
    SoundManager* manager = instance.Get();
    if (!manager) {
        engine::Log::Warning("Tried setting Volume, but something was missing!");
        return;
    }
    if (!manager->WriteVolume(channel, percentage01)) return;
    // The effects slider carries the interface sounds with it.
    if (channel == AudioMixerChannel::SFX)
        manager->WriteVolume(AudioMixerChannel::UI, percentage01);
    if (channel == AudioMixerChannel::Master || channel == AudioMixerChannel::Music)
        Update_FMod(false);
}

float SoundManager::GetVolumeUser(AudioMixerChannel channel) {
    SoundManager* manager = instance.Get();
    float decibels = 0;
    if (!manager || !manager->audioMixer ||
        !manager->audioMixer->GetFloat(GetChannelName_User(channel), decibels))
        return 0.5f;
    return std::exp(decibels / 20.f);
}

void SoundManager::CheckPreference(AudioMixerChannel channel) {
    SoundManager* manager = instance.Get();
    if (!manager) return;
    const std::string name = GetChannelName_User(channel);
    if (name == kUndefined || !engine::PlayerPrefs::HasKey(name)) return;
    if (!manager->WriteVolume(channel,
                              static_cast<float>(engine::PlayerPrefs::GetInt(name)) / 100.f))
        return;
    if (channel == AudioMixerChannel::Master || channel == AudioMixerChannel::Music)
        Update_FMod(false);
}

void SoundManager::Update_FMod(bool onlyMaster) {
    if (!musicBus) return;
    musicBus->SetVolume(onlyMaster ? masterVolume01 : masterVolume01 * musicVolume01);
}

void SoundManager::SetFMod_VO() {
    auto readStored = [](std::string_view key, float& level, std::string_view label) {
        if (!engine::PlayerPrefs::HasKey(key)) return;
        engine::Log::Info(std::string(label) + " was " + std::to_string(level));
        level = engine::Mathf::Clamp(static_cast<float>(engine::PlayerPrefs::GetInt(key)) / 100.f,
                                     0.f, 1.f);
        engine::Log::Info(std::string(label) + " is " + std::to_string(level));
    };
    readStored(VOVER_Const::Volume_Master_User, masterVolume01, "masterVolume01");
    readStored(VOVER_Const::Volume_Music_User, musicVolume01, "musicVolume01");
    musicBus = engine::StudioSystem::GetBus("bus:/MU");
    Update_FMod(true);
}
