#include "audio/AnimateMultipleSounds.h"

#include "engine/core/Random.h"

void AnimateMultipleSounds::OnEnable() {
    if (audioClips.empty()) return;
    PlaySoundEffectOneShot(audioClips[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(audioClips.size())))]);
}

void AnimateMultipleSounds::PlaySoundEffectOneShot(
    const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!audioSource || !clip) return;
    audioSource->SetClip(clip);
    audioSource->PlayOneShot(clip);
}
