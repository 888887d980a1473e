#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// A middleware bus ("bus:/MU"); its linear volume applies on top of its parent's ("bus:/").
class StudioBus : public AudioOutput {
public:
    StudioBus(std::string path, std::shared_ptr<StudioBus> parent)
        : path_(std::move(path)), parent_(std::move(parent)) {}

    const std::string& Path() const { return path_; }
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0 ? 0 : volume; }
    float Gain() const override { return volume_ * (parent_ ? parent_->Gain() : 1.f); }

private:
    std::string path_;
    std::shared_ptr<StudioBus> parent_;
    float volume_ = 1;
};

}  // namespace engine
