#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

// The sound player of a narrative scene: the clips its tags name by number, played on three
// sources for effects, atmosphere and music, two self-repeating clip players and the
// atmosphere regions, whose layered loops move between the sources on the atmosphere's object
// so that a loop two regions share plays on without a break.
class SoundEffectManager : public engine::Behaviour {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;
    struct RegionLoop {
        ClipPtr atmoClip;
        float volume = 1;
    };
    struct Region {
        std::vector<RegionLoop> athmoLoops;
        std::vector<ClipPtr> randomSfx;
    };

    static constexpr std::string_view INVOKE_PlayRandomClips = "PlayRandomClips";
    static constexpr std::string_view INVOKE_PlaySequeintialClips = "PlaySequeintialClips";
    // The players wait at least this long between clips: gaps that read 0 would otherwise start
    // a clip every frame.
    static constexpr float kShortestGap = 0.5f;

    engine::Ref<engine::AudioSource> audioSourceAtmo;
    engine::Ref<engine::AudioSource> audioSourceEffect;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    std::vector<ClipPtr> audioClips;
    bool playClipsRandom = false;
    bool playClipsSequential = false;
    bool playOnAwake = false;
    bool loopClips = true;
    float timeInBetweenClipsMin = 0;
    float timeInBetweenClipsMax = 0;
    ClipPtr nextClip;
    int nextClipIndex = 0;
    std::vector<Region> atmoRegions;
    int currentRegion = -1;
    // Per loop of the active region, the index in atmoSources of the source playing it.
    std::vector<int> atmoPositions;
    std::vector<engine::Ref<engine::AudioSource>> atmoSources;

    void PlayEffect(int clipIndex);
    void PlayAtmo(int clipIndex);
    void PlayMusic(int clipIndex);
    void Command(std::string tag);
    void ActivateRegion(int regionPos);
    void SetVolumes(const std::vector<int>& newValues);
    void PlayRandomClips();
    void PlaySequeintialClips();
    void Setup();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    bool Inside(int clipIndex) const;
    float Gap() const;
    void SetLoopVolumes(const std::string& tag, const std::string& volumes);
};
