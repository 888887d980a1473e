#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Plays one clip of its list, chosen at random, whenever its object is shown.
class AnimateMultipleSounds : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> audioSource;

    void PlaySoundEffectOneShot(const std::shared_ptr<const engine::AudioClip>& clip);

protected:
    void OnEnable() override;
};
