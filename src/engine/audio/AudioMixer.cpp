#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(
    std::string name, const std::shared_ptr<AudioMixerGroup>& parent) {
    if (FindGroup(name)) {
        Log::Warning("AudioMixer " + name_ + ": group " + name + " exists already");
        return nullptr;
    }
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? parent : Master());
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->Name() == name) return g;
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& g : groups_)
        if (g->Path().find(subPath) != std::string::npos) found.push_back(g);
    return found;
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
    auto g = FindGroup(group);
    if (!g) {
        Log::Warning("AudioMixer " + name_ + ": cannot expose " + parameter + ", no group " +
                     std::string(group));
        return false;
    }
    exposed_[std::move(parameter)] = {g, g->VolumeDecibels()};
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second.group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    decibels = it->second.group->VolumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second.group->SetVolumeDecibels(it->second.initial);
    return true;
}

}  // namespace engine
