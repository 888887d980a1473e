#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class AmbientRegion;

#define AMBIENT_MANAGER_GROUP_VALUES(X) X(None, 0) X(CityMap, 1) X(HeadQuarter, 2)

// The looping background atmosphere: one loop source per group, cross-faded by the active
// group's mix. Regions in the scenes say which group and loop apply while they are enabled;
// the narrative scenes switch it off and on. Lives below the sound manager.
class AmbientManager : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Ambient, int, AMBIENT_MANAGER_GROUP_VALUES)
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    struct AthmoMix {
        Ambient type = Ambient::None;
        float defaultClipVolumeLevel = 0.2f;
        float baseVolumeLevel = 1;
    };

    static inline engine::Ref<AmbientManager> instance;
    // Random one-shots wait at least this long: a region whose gaps read 0 would otherwise
    // start a sound every frame.
    static constexpr float kShortestGap = 0.5f;

    Ambient currentGlobalAmbient = Ambient::None;
    engine::Ref<AmbientRegion> currentRegion;
    bool athmoActive = false;
    std::vector<AthmoMix> groupVolumeLevels;
    std::vector<engine::Ref<engine::AudioSource>> ambientLoopSources;
    std::vector<engine::Ref<engine::AudioSource>> randomSources;
    ClipPtr defaultClip;
    float volumeUpMaxSeconds = 2.5f;
    float volumeDownMaxSeconds = 2.5f;
    int randomSourceID = 0;
    int lastRandom = 0;

    static void TurnAthmo_On();
    static void TurnAthmo_Off();
    static void TurnAthmo_InstantOff();

    engine::AudioSource* currentBaseSource() const { return LoopSource(currentGlobalAmbient); }
    void ActivateRegion(AmbientRegion* region);
    void DeactivateRegion(AmbientRegion* region);
    void PlayDefault();
    void ApplyMusikMixSet(Ambient group);
    void ChangeBaseLoopVolume(Ambient group, float targetVolume);
    void PlayRandom();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::AudioSource* LoopSource(Ambient group) const;
    engine::Routine FadeLoop(engine::Ref<engine::AudioSource> source, float target, float seconds,
                             size_t slot);
    void ScheduleRandom();

    std::vector<engine::Coroutine> fades_;
    float nextRandomIn_ = -1;
};
