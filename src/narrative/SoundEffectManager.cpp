#include "narrative/SoundEffectManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextTools.h"

namespace {

void RemoveEvery(std::string& text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

}  // namespace

const engine::MethodTable* SoundEffectManager::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method(INVOKE_PlayRandomClips, &SoundEffectManager::PlayRandomClips),
        engine::Method(INVOKE_PlaySequeintialClips, &SoundEffectManager::PlaySequeintialClips)};
    return &table;
}

void SoundEffectManager::Start() {
    if (playOnAwake) {
        if (playClipsRandom)
            PlayRandomClips();
        else if (playClipsSequential)
            PlaySequeintialClips();
    }
    Setup();
}

void SoundEffectManager::Setup() {
    if (atmoRegions.empty()) return;
    size_t needed = 0;
    for (const Region& region : atmoRegions) needed = std::max(needed, region.athmoLoops.size());
    engine::AudioSource* atmo = audioSourceAtmo.Get();
    if (!atmo) return;
    auto read = [&] {
        atmoSources.clear();
        for (auto* source : atmo->gameObject().GetComponents<engine::AudioSource>())
            atmoSources.emplace_back(source);
    };
    read();
    while (atmoSources.size() < needed) {
        auto* source = atmo->gameObject().AddComponent<engine::AudioSource>();
        source->SetOutputAudioMixerGroup(atmoSources.front()->OutputAudioMixerGroup());
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        read();
    }
}

bool SoundEffectManager::Inside(int clipIndex) const {
    return clipIndex >= 0 && clipIndex < static_cast<int>(audioClips.size());
}

float SoundEffectManager::Gap() const {
    const float low = std::max(timeInBetweenClipsMin, kShortestGap);
    return engine::Random::Range(low, std::max(timeInBetweenClipsMax, low));
}

void SoundEffectManager::PlayRandomClips() {
    if (audioClips.empty()) return;
    nextClipIndex = std::clamp(nextClipIndex, 0, static_cast<int>(audioClips.size()) - 1);
    nextClip = audioClips[nextClipIndex];
    if (auto* source = audioSourceEffect.Get(); source && nextClip) source->PlayOneShot(nextClip);
    const int count = static_cast<int>(audioClips.size());
    nextClipIndex = playClipsRandom ? engine::Random::Range(0, count) : (nextClipIndex + 1) % count;
    Invoke(INVOKE_PlayRandomClips, Gap());
}

void SoundEffectManager::PlaySequeintialClips() {
    if (!Inside(nextClipIndex)) return;
    nextClip = audioClips[nextClipIndex];
    if (auto* source = audioSourceAtmo.Get(); source && nextClip) source->PlayOneShot(nextClip);
    engine::Log::Info("**********************************Play sequential clip");
    ++nextClipIndex;
    if (nextClipIndex >= static_cast<int>(audioClips.size()) && loopClips) nextClipIndex = 0;
    const float gap = Gap();
    if (Inside(nextClipIndex)) Invoke(INVOKE_PlaySequeintialClips, gap);
}

void SoundEffectManager::PlayEffect(int clipIndex) {
    engine::Log::Info("SEM play Effect " + std::to_string(clipIndex));
    if (!Inside(clipIndex)) {
        engine::Log::Warning("clip " + std::to_string(clipIndex) + " out of range(" +
                             std::to_string(audioClips.size()) + ") of sound effect manager");
        return;
    }
    if (auto* source = audioSourceEffect.Get(); source && audioClips[clipIndex])
        source->PlayOneShot(audioClips[clipIndex]);
}

void SoundEffectManager::PlayAtmo(int clipIndex) {
    engine::Log::Info("SEM play Atmo " + std::to_string(clipIndex));
    if (!Inside(clipIndex)) {
        engine::Log::Warning("clip " + std::to_string(clipIndex) +
                             " out of range of sound effect manager");
        return;
    }
    if (auto* source = audioSourceAtmo.Get()) {
        source->SetClip(audioClips[clipIndex]);
        source->Play();
    }
}

void SoundEffectManager::PlayMusic(int clipIndex) {
    engine::Log::Info("SEM play Music " + std::to_string(clipIndex));
    engine::AudioSource* source = audioSourceMusic.Get();
    if (!Inside(clipIndex) || !source) {
        engine::Log::Warning("clip " + std::to_string(clipIndex) +
                             " out of range of sound effect manager or source unavailable");
        return;
    }
    source->SetClip(audioClips[clipIndex]);
    source->Play();
}

void SoundEffectManager::Command(std::string tag) {
    static constexpr std::string_view kWords[] = {"als", "alv", "sf", "sm", "sa"};
    for (std::string_view word : kWords) {
        if (tag.find(word) == std::string::npos) continue;
        std::string rest = tag;
        RemoveEvery(rest, word);
        if (!rest.empty() && rest.front() == '#') rest.erase(0, 1);
        if (rest.empty()) return;
        if (word == "alv") {
            SetLoopVolumes(tag, rest);
            return;
        }
        const auto number = engine::TextTools::ParseInt(rest);
        if (!number) return;
        if (word == "als") ActivateRegion(*number);
        if (word == "sf") PlayEffect(*number);
        if (word == "sm") PlayMusic(*number);
        if (word == "sa") PlayAtmo(*number);
        return;
    }
}

void SoundEffectManager::SetLoopVolumes(const std::string& tag, const std::string& volumes) {
    const auto parts = engine::TextTools::Split(volumes, '_');
    std::vector<int> values;
    for (std::string_view part : parts) {
        if (auto value = engine::TextTools::ParseInt(part)) {
            values.push_back(*value);
            continue;
        }
        engine::Log::Warning("Problematic tag " + tag);
        if (parts.size() == 1) return;
    }
    SetVolumes(values);
}

void SoundEffectManager::ActivateRegion(int regionPos) {
    if (regionPos == currentRegion) {
        engine::Log::Info("SEM Region already active" + std::to_string(regionPos));
        return;
    }
    engine::Log::Info("SEM Activate Region " + std::to_string(regionPos));
    if (regionPos < 0 || regionPos >= static_cast<int>(atmoRegions.size())) return;
    const auto& loops = atmoRegions[regionPos].athmoLoops;
    if (atmoSources.size() < loops.size()) Setup();
    atmoPositions.assign(loops.size(), -1);
    std::vector<bool> bound(atmoSources.size(), false);
    // A source goes on with the first loop of its clip that no other source took yet, so two
    // sources never play one loop.
    for (size_t s = 0; s < atmoSources.size(); ++s) {
        engine::AudioSource* source = atmoSources[s].Get();
        if (!source) continue;
        auto loop = std::find_if(loops.begin(), loops.end(), [&](const RegionLoop& l) {
            return l.atmoClip && l.atmoClip == source->Clip() &&
                   atmoPositions[&l - loops.data()] < 0;
        });
        if (loop == loops.end()) {
            source->Pause();
            continue;
        }
        atmoPositions[loop - loops.begin()] = static_cast<int>(s);
        bound[s] = true;
        source->SetVolume(loop->volume);
        if (!source->IsPlaying()) source->UnPause();
        if (!source->IsPlaying()) source->Play();
    }
    size_t free = 0;
    for (size_t i = 0; i < loops.size(); ++i) {
        if (atmoPositions[i] >= 0 || !loops[i].atmoClip) continue;
        while (free < atmoSources.size() && (bound[free] || !atmoSources[free])) ++free;
        if (free >= atmoSources.size()) break;
        engine::AudioSource* source = atmoSources[free].Get();
        source->SetClip(loops[i].atmoClip);
        source->SetVolume(loops[i].volume);
        source->Play();
        atmoPositions[i] = static_cast<int>(free);
        bound[free] = true;
    }
    currentRegion = regionPos;
}

void SoundEffectManager::SetVolumes(const std::vector<int>& newValues) {
    if (currentRegion < 0 || currentRegion >= static_cast<int>(atmoRegions.size())) return;
    const size_t count = std::min(
        {newValues.size(), atmoRegions[currentRegion].athmoLoops.size(), atmoPositions.size()});
    for (size_t i = 0; i < count; ++i) {
        const int position = atmoPositions[i];
        if (position < 0 || position >= static_cast<int>(atmoSources.size())) continue;
        if (auto* source = atmoSources[position].Get())
            source->SetVolume(static_cast<float>(newValues[i]) / 100.f);
    }
}
