#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// One group of a mixer; its volume in dB applies on top of its parent's.
class AudioMixerGroup : public AudioOutput {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& Name() const { return name_; }
    // "Master/Music/Radio"
    std::string Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }
    const AudioMixerGroup* Parent() const { return parent_.get(); }
    float VolumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float decibels) { volumeDb_ = decibels; }
    float Gain() const override;

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

}  // namespace engine
