#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

void PlayOnSfxSource(engine::AudioSource& source, const SoundManager::ClipPtr& clip, bool loop) {
    source.SetLoop(loop);
    source.SetClip(clip);
    if (clip) source.Play();
}

}  // namespace

engine::AudioSource* SoundManager::NextUISource() {
    if (uiAudioSources.empty()) return nullptr;
    nextUIsource = (nextUIsource + 1) % static_cast<int>(uiAudioSources.size());
    return uiAudioSources[static_cast<size_t>(nextUIsource)].Get();
}

void SoundManager::Play(UI sound) {
    SoundManager* manager = instance.Get();
    if (!manager) return;
    engine::AudioSource* source = manager->NextUISource();
    const auto index = static_cast<size_t>(sound);
    const ClipPtr clip =
        index < manager->uiAudioClips.size() ? manager->uiAudioClips[index] : nullptr;
    if (!clip) {
        engine::Log::Warning("UI Sound missing: " + engine::Enum<UI>::Name(sound));
        return;
    }
    if (!source) return;
    source->SetPitch(engine::Random::Range(0.8f, 1.2f));
    source->PlayOneShot(clip);
}

void SoundManager::Play(int iSound) { Play(static_cast<UI>(iSound)); }

void SoundManager::Play(SFX sound) {
    SoundManager* manager = instance.Get();
    if (!manager || !manager->sfxAudioSource) return;
    const auto index = static_cast<size_t>(sound);
    const ClipPtr clip =
        index < manager->sfxAudioClips.size() ? manager->sfxAudioClips[index] : nullptr;
    PlayOnSfxSource(*manager->sfxAudioSource, clip, false);
    if (!clip) engine::Log::Warning("SFX missing: " + engine::Enum<SFX>::Name(sound));
}

void SoundManager::Play(ActionType sound) {
    SoundManager* manager = instance.Get();
    if (!manager || !manager->sfxAudioSource) return;
    auto it = manager->actionSoundClips.find(sound);
    if (it == manager->actionSoundClips.end() || !it->second) {
        engine::Log::Warning("ActionType Sound missing: " + engine::Enum<ActionType>::Name(sound));
        return;
    }
    PlayOnSfxSource(*manager->sfxAudioSource, it->second, false);
}

engine::Routine SoundManager::PlayAfter(UI sound, float delay) {
    co_await engine::WaitForSeconds(delay);
    Play(sound);
}

void SoundManager::PlayDelayed(UI sound, float miniDelay) {
    if (SoundManager* manager = instance.Get())
        manager->StartCoroutine(manager->PlayAfter(sound, miniDelay));
}

void SoundManager::PlayContinous(SFX sound) {
    SoundManager* manager = instance.Get();
    if (!manager) return;
    const auto index = static_cast<size_t>(sound);
    PlaySFXContinous(index < manager->sfxAudioClips.size() ? manager->sfxAudioClips[index]
                                                           : nullptr);
}

void SoundManager::StopSFXContinous() {
    SoundManager* manager = instance.Get();
    if (!manager || !manager->sfxAudioSource) return;
    manager->sfxAudioSource->SetLoop(false);
    manager->sfxAudioSource->Stop();
}

void SoundManager::PlayCount(int value) {
    SoundManager* manager = instance.Get();
    if (!manager || manager->countAudioClips.empty()) return;
    const int last = static_cast<int>(manager->countAudioClips.size()) - 1;
    PlayUIOnce(manager->countAudioClips[static_cast<size_t>(std::clamp(value - 1, 0, last))]);
}

void SoundManager::PlayUIOnce(const ClipPtr& clip) {
    SoundManager* manager = instance.Get();
    if (!manager || !clip) return;
    if (engine::AudioSource* source = manager->NextUISource()) {
        source->SetLoop(false);
        source->PlayOneShot(clip);
    }
}

void SoundManager::PlaySFXOnce(const ClipPtr& clip) {
    SoundManager* manager = instance.Get();
    if (manager && manager->sfxAudioSource) PlayOnSfxSource(*manager->sfxAudioSource, clip, false);
}

void SoundManager::PlaySFXContinous(const ClipPtr& clip) {
    SoundManager* manager = instance.Get();
    if (manager && manager->sfxAudioSource) PlayOnSfxSource(*manager->sfxAudioSource, clip, true);
}

void SoundManager::ModifyContinousSoundPitch(float pitchValue) {
    if (sfxAudioSource) sfxAudioSource->SetPitch(pitchValue);
}

engine::Routine SoundManager::FadeInAudioSource(engine::Ref<engine::AudioSource> source,
                                                float fadeTime) {
    if (!source) co_return;
    source->SetVolume(0);
    if (!source->IsPlaying()) source->Play();
    engine::Log::Info("+++++TUNE MAIN MUSIC BACK UP");
    // No time to fade in means full volume now, not a division by zero.
    if (fadeTime <= 0) {
        source->SetVolume(1);
        co_return;
    }
    while (source && source->Volume() < 1) {
        source->SetVolume(source->Volume() + engine::Time::deltaTime() / fadeTime);
        co_await engine::NextFrame();
    }
}

engine::Routine SoundManager::FadeOutAudioSource(engine::Ref<engine::AudioSource> source,
                                                 float fadeTime) {
    if (source && fadeTime <= 0) {
        source->SetVolume(0);
        co_return;
    }
    while (source && source->Volume() > 0) {
        source->SetVolume(source->Volume() - engine::Time::deltaTime() / fadeTime);
        co_await engine::NextFrame();
    }
}

void SoundManager::SwapFromHQToMap(bool towardsMap) {
    MusicManager* player = MusicManager::instance.Get();
    if (!instance || !player) return;
    MusicManager::TurnMusic_VolumeSoft(towardsMap ? player->cityMapVolume : player->hqVolume);
}
