#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AmbientManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

// Names the ambience group and loop of the place it stands in while it is enabled.
class AmbientRegion : public engine::Behaviour {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    struct RegionValues {
        ClipPtr baseLoop;
        std::vector<ClipPtr> randomSounds;
        float minTimeBetween = 1;
        float maxTimeBetween = 15;
        float minVolume = 0.9f;
        float maxVolume = 1;
        float minPitch = 0.95f;
        float maxPitch = 1.05f;
    };

    AmbientManager::Ambient ambientGroup = AmbientManager::Ambient::None;
    RegionValues values;

    void SetVariationToDefault();
    // "<scene>:<object>", for the log.
    std::string Origin() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
