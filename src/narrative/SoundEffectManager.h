#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The sound player of a narrative scene: the clips its tags name by number, played on three
// sources for effects, atmosphere and music, and the atmosphere regions with their loops.
class SoundEffectManager : public engine::Behaviour {
public:
    struct RegionLoop {
        std::shared_ptr<const engine::AudioClip> atmoClip;
        float volume = 1;
    };
    struct Region {
        std::vector<RegionLoop> athmoLoops;
    };

    engine::Ref<engine::AudioSource> audioSourceAtmo;
    engine::Ref<engine::AudioSource> audioSourceEffect;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    std::vector<Region> atmoRegions;
    int currentRegion = -1;
    // The loop sources of the active region, one per loop, on the atmosphere source's object.
    std::vector<engine::Ref<engine::AudioSource>> atmoSources;

    void PlayEffect(int clipIndex);
    void PlayAtmo(int clipIndex);
    void PlayMusic(int clipIndex);
    void Command(std::string tag);

private:
    const engine::AudioClip* ClipOrWarn(int clipIndex) const;
    void ActivateRegion(int regionPos);
    void SetLoopVolumes(std::string_view tag, std::string_view volumes);
};
