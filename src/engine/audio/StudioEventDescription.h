#pragma once

#include <string>
#include <vector>

namespace engine {

struct StudioParameterDescription {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("minimum", minimum);
        v("maximum", maximum);
        v("defaultValue", defaultValue);
    }
};

// One clip of an event. Without a parameter it always sounds; with one, only while the
// parameter's value lies within [from, to]: that is how a score's layers, a chorus or a
// heartbeat come and go as the story sets them.
struct StudioLayer {
    std::string clip;
    float volume = 1;
    bool loop = false;
    std::string parameter;
    float from = 0;
    float to = 0;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("parameter", parameter);
        v("from", from);
        v("to", to);
    }
};

struct StudioEventDescription {
    std::string path;
    std::string bus = "bus:/";
    std::vector<StudioParameterDescription> parameters;
    std::vector<StudioLayer> layers;

    const StudioParameterDescription* FindParameter(const std::string& name) const {
        for (const auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("bus", bus);
        v("parameters", parameters);
        v("layers", layers);
    }
};

// What a bank file holds: the buses and the events, mapped to clips in content.
struct StudioBank {
    std::vector<std::string> buses;
    std::vector<StudioEventDescription> events;

    template <class V>
    void Fields(V& v) {
        v("buses", buses);
        v("events", events);
    }
};

}  // namespace engine
