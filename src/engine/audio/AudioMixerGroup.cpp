#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    return decibels <= -80.f ? 0.f : std::pow(10.f, decibels / 20.f);
}

float AudioMixerGroup::Gain() const {
    return DecibelsToGain(volumeDb_) * (parent_ ? parent_->Gain() : 1.f);
}

}  // namespace engine
