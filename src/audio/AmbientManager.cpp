#include "audio/AmbientManager.h"

#include <algorithm>
#include <cmath>

#include "audio/AmbientRegion.h"
#include "audio/VolumeFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

const size_t kGroups = engine::Enum<AmbientManager::Ambient>::Count();

std::string OriginOf(const engine::Behaviour& behaviour) {
    return behaviour.gameObject().scene().Name() + " " + behaviour.gameObject().Name();
}

}  // namespace

void AmbientManager::Awake() {
    if (AmbientManager* first = instance.Get(); first && first != this) {
        engine::Log::Warning("Two instances: " + OriginOf(*first) + "  & " + OriginOf(*this));
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<AmbientManager>(this);
    std::vector<AthmoMix> mixes(kGroups);
    for (size_t g = 0; g < kGroups; ++g) mixes[g].type = static_cast<Ambient>(g);
    for (const AthmoMix& mix : groupVolumeLevels) {
        const auto slot = static_cast<size_t>(mix.type);
        if (slot < kGroups) mixes[slot] = mix;
    }
    groupVolumeLevels = std::move(mixes);
}

void AmbientManager::OnDestroy() { engine::ReleaseSingleton(instance, this); }

void AmbientManager::Start() {
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    while (sources.size() < kGroups) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        if (!sources.empty())
            source->SetOutputAudioMixerGroup(sources.front()->OutputAudioMixerGroup());
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        sources = gameObject().GetComponents<engine::AudioSource>();
    }
    ambientLoopSources.clear();
    for (engine::AudioSource* source : sources) ambientLoopSources.emplace_back(source);
    ambientLoopSources.front()->SetClip(defaultClip);
    fades_.assign(ambientLoopSources.size(), {});
    randomSources.clear();
    if (transform().ChildCount() > 0)
        for (engine::AudioSource* source :
             transform().GetChild(0)->gameObject().GetComponents<engine::AudioSource>())
            randomSources.emplace_back(source);
    if (AmbientRegion* region = currentRegion.Get()) {
        ActivateRegion(region);
    } else {
        currentGlobalAmbient = Ambient::None;
        ApplyMusikMixSet(Ambient::None);
    }
}

engine::AudioSource* AmbientManager::LoopSource(Ambient group) const {
    const auto slot = static_cast<size_t>(group);
    return slot < ambientLoopSources.size() ? ambientLoopSources[slot].Get() : nullptr;
}

void AmbientManager::TurnAthmo_On() {
    AmbientManager* manager = instance.Get();
    if (!manager) return;
    manager->ApplyMusikMixSet(manager->currentGlobalAmbient);
    manager->athmoActive = true;
}

void AmbientManager::TurnAthmo_Off() {
    AmbientManager* manager = instance.Get();
    if (!manager) return;
    for (size_t g = 0; g < kGroups; ++g) manager->ChangeBaseLoopVolume(static_cast<Ambient>(g), 0);
    manager->athmoActive = false;
}

void AmbientManager::TurnAthmo_InstantOff() {
    AmbientManager* manager = instance.Get();
    if (!manager) return;
    for (size_t slot = 0; slot < manager->ambientLoopSources.size(); ++slot) {
        if (slot < manager->fades_.size() && manager->fades_[slot])
            manager->StopCoroutine(manager->fades_[slot]);
        if (engine::AudioSource* source = manager->ambientLoopSources[slot].Get()) {
            source->SetVolume(0);
            source->Pause();
        }
    }
    manager->athmoActive = false;
}

void AmbientManager::ActivateRegion(AmbientRegion* region) {
    if (!region) return;
    engine::Log::Info("AMBIENT\tActivating " + region->Origin());
    currentRegion = engine::Ref<AmbientRegion>(region);
    currentGlobalAmbient = region->ambientGroup;
    nextRandomIn_ = -1;
    engine::AudioSource* source = LoopSource(currentGlobalAmbient);
    const ClipPtr& loop = region->values.baseLoop;
    if (!source || (!loop && !source->Clip())) {
        currentGlobalAmbient = Ambient::None;
        ApplyMusikMixSet(Ambient::None);
        return;
    }
    if (loop && !(source->Clip() && source->Clip()->Name() == loop->Name())) source->SetClip(loop);
    ApplyMusikMixSet(currentGlobalAmbient);
}

void AmbientManager::DeactivateRegion(AmbientRegion* region) {
    if (!region || currentRegion.Get() != region) return;
    engine::Log::Info("AMBIENT:deactivating " + region->Origin());
    currentGlobalAmbient = Ambient::None;
    currentRegion.Reset();
    ApplyMusikMixSet(Ambient::None);
}

void AmbientManager::PlayDefault() {
    currentGlobalAmbient = Ambient::None;
    ApplyMusikMixSet(Ambient::None);
}

void AmbientManager::ApplyMusikMixSet(Ambient group) {
    const auto active = static_cast<size_t>(group);
    if (active >= groupVolumeLevels.size()) return;
    const AthmoMix& mix = groupVolumeLevels[active];
    for (size_t g = 0; g < kGroups; ++g) {
        const auto each = static_cast<Ambient>(g);
        if (each == group) {
            ChangeBaseLoopVolume(each, mix.baseVolumeLevel);
        } else if (each == Ambient::None) {
            ChangeBaseLoopVolume(each, mix.defaultClipVolumeLevel);
        } else {
            ChangeBaseLoopVolume(each, 0);
        }
    }
}

void AmbientManager::ChangeBaseLoopVolume(Ambient group, float targetVolume) {
    const auto slot = static_cast<size_t>(group);
    if (slot < fades_.size() && fades_[slot]) StopCoroutine(fades_[slot]);
    engine::AudioSource* source = LoopSource(group);
    if (!source || slot >= fades_.size() || !gameObject().ActiveInHierarchy()) return;
    const float seconds =
        source->Volume() < targetVolume ? volumeUpMaxSeconds : volumeDownMaxSeconds;
    fades_[slot] = StartCoroutine(
        FadeLoop(engine::Ref<engine::AudioSource>(source), targetVolume, seconds, slot));
}

engine::Routine AmbientManager::FadeLoop(engine::Ref<engine::AudioSource> source, float target,
                                         float seconds, size_t slot) {
    if (target > 0 && !source->IsPlaying() && source->Clip()) {
        source->SetVolume(0);
        if (source->Time() > 0) {
            source->UnPause();
        } else {
            source->Play();
        }
    }
    co_await FadeVolume(source, target, seconds);
    if (!source) co_return;
    if (target <= 0 && source->IsPlaying()) source->Pause();
    fades_[slot] = {};
}

void AmbientManager::PlayRandom() {
    AmbientRegion* region = currentRegion.Get();
    // The sound is drawn over the region's own list, not over the sources: a region with
    // fewer sounds than sources would otherwise be read past its end.
    if (randomSources.empty() || !region || region->values.randomSounds.empty()) return;
    const auto& sounds = region->values.randomSounds;
    const int count = static_cast<int>(sounds.size());
    int r = engine::Random::Range(0, count);
    if (count >= 2 && r == lastRandom) r = (r + 1 + engine::Random::Range(0, count - 1)) % count;
    lastRandom = r;
    const ClipPtr& sound = sounds[static_cast<size_t>(r)];
    if (!sound) return;
    randomSourceID = (randomSourceID + 1) % static_cast<int>(randomSources.size());
    engine::AudioSource* source = randomSources[static_cast<size_t>(randomSourceID)].Get();
    if (!source) return;
    source->SetClip(sound);
    source->SetVolume(engine::Random::Range(region->values.minVolume, region->values.maxVolume));
    source->SetPitch(engine::Random::Range(region->values.minPitch, region->values.maxPitch));
    source->Play();
}

void AmbientManager::ScheduleRandom() {
    const AmbientRegion* region = currentRegion.Get();
    const float low = std::max(region ? region->values.minTimeBetween : 0.f, kShortestGap);
    const float high = std::max(region ? region->values.maxTimeBetween : 0.f, low);
    nextRandomIn_ = engine::Random::Range(low, high);
}

void AmbientManager::Update() {
    const AmbientRegion* region = currentRegion.Get();
    if (!athmoActive || !region || region->values.randomSounds.empty()) return;
    if (nextRandomIn_ < 0) {
        ScheduleRandom();
        return;
    }
    nextRandomIn_ -= engine::Time::deltaTime();
    if (nextRandomIn_ > 0) return;
    PlayRandom();
    ScheduleRandom();
}
