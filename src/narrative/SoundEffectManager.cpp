#include "narrative/SoundEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

// The prefix and a leading '#' go; the rest is the command's argument.
std::string Argument(const std::string& tag, size_t at, size_t prefixLength) {
    std::string rest = tag.substr(at + prefixLength);
    if (!rest.empty() && rest.front() == '#') rest.erase(0, 1);
    return rest;
}

}  // namespace

const engine::AudioClip* SoundEffectManager::ClipOrWarn(int clipIndex) const {
    if (clipIndex < 0 || clipIndex >= static_cast<int>(audioClips.size()) ||
        !audioClips[clipIndex]) {
        engine::Log::Warning("clip " + std::to_string(clipIndex) + " is not among the " +
                             std::to_string(audioClips.size()) + " clips of " +
                             gameObject().Name());
        return nullptr;
    }
    return audioClips[clipIndex].get();
}

void SoundEffectManager::PlayEffect(int clipIndex) {
    engine::Log::Info("SEM play Effect " + std::to_string(clipIndex));
    if (!ClipOrWarn(clipIndex)) return;
    if (auto* source = audioSourceEffect.Get()) source->PlayOneShot(audioClips[clipIndex]);
}

void SoundEffectManager::PlayAtmo(int clipIndex) {
    engine::Log::Info("SEM play Atmo " + std::to_string(clipIndex));
    if (!ClipOrWarn(clipIndex)) return;
    if (auto* source = audioSourceAtmo.Get()) {
        source->SetClip(audioClips[clipIndex]);
        source->Play();
    }
}

void SoundEffectManager::PlayMusic(int clipIndex) {
    engine::Log::Info("SEM play Music " + std::to_string(clipIndex));
    if (!ClipOrWarn(clipIndex)) return;
    if (auto* source = audioSourceMusic.Get()) {
        source->SetClip(audioClips[clipIndex]);
        source->Play();
    }
}

void SoundEffectManager::Command(std::string tag) {
    static constexpr std::string_view kPrefixes[] = {"als", "alv", "sf", "sm", "sa"};
    for (std::string_view prefix : kPrefixes) {
        const size_t at = tag.find(prefix);
        if (at == std::string::npos) continue;
        const std::string rest = Argument(tag, at, prefix.size());
        if (prefix == "alv") {
            SetLoopVolumes(tag, rest);
            return;
        }
        auto number = engine::TextTools::ParseInt(rest);
        if (!number) {
            engine::Log::Warning("Problematic tag " + tag);
            return;
        }
        if (prefix == "als") ActivateRegion(*number);
        if (prefix == "sf") PlayEffect(*number);
        if (prefix == "sm") PlayMusic(*number);
        if (prefix == "sa") PlayAtmo(*number);
        return;
    }
}

void SoundEffectManager::ActivateRegion(int regionPos) {
    if (regionPos < 0 || regionPos >= static_cast<int>(atmoRegions.size())) {
        engine::Log::Warning("Atmo region " + std::to_string(regionPos) + " is not among the " +
                             std::to_string(atmoRegions.size()) + " regions");
        return;
    }
    currentRegion = regionPos;
    engine::AudioSource* atmo = audioSourceAtmo.Get();
    if (!atmo) return;
    const auto& loops = atmoRegions[regionPos].athmoLoops;
    while (atmoSources.size() < loops.size()) {
        auto* source = atmo->gameObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        atmoSources.emplace_back(source);
    }
    for (size_t i = 0; i < atmoSources.size(); ++i) {
        engine::AudioSource* source = atmoSources[i].Get();
        if (!source) continue;
        if (i >= loops.size() || !loops[i].atmoClip) {
            source->Stop();
            continue;
        }
        source->SetVolume(loops[i].volume);
        if (source->Clip() != loops[i].atmoClip || !source->IsPlaying()) {
            source->SetClip(loops[i].atmoClip);
            source->Play();
        }
    }
}

void SoundEffectManager::SetLoopVolumes(std::string_view tag, std::string_view volumes) {
    std::vector<float> parsed;
    for (std::string_view part : engine::TextTools::Split(volumes, '_')) {
        auto percent = engine::TextTools::ParseFloat(part);
        if (!percent) {
            engine::Log::Warning("Problematic tag " + std::string(tag));
            return;
        }
        parsed.push_back(*percent / 100.0f);
    }
    for (size_t i = 0; i < atmoSources.size() && i < parsed.size(); ++i)
        if (auto* source = atmoSources[i].Get()) source->SetVolume(parsed[i]);
}
