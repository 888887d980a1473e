#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A mixer asset: a tree of groups under "Master" and named parameters exposed to code, each
// driving one group's volume in decibels. Values are kept exactly as set, so they read back
// unchanged; only the gain a group applies treats -80 dB and below as silence.
class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups_.front(); }
    // A new group under the parent (Master when null); group names are unique in a mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(
        std::string name, const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    // Groups whose path contains the text ("Music" finds "Master/Music" and its children).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
        std::string_view subPath) const;

    // Exposes the group's volume under a parameter name, starting at the group's volume.
    bool ExposeVolume(std::string parameter, std::string_view group);
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // Back to the value the parameter had when it was exposed.
    bool ClearFloat(std::string_view parameter);

private:
    struct Exposed {
        std::shared_ptr<AudioMixerGroup> group;
        float initial = 0;
    };

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Exposed, std::less<>> exposed_;
};

}  // namespace engine
