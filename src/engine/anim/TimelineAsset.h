#pragma once

#include <string>
#include <vector>

namespace engine {

// Keeps the bound object active while the playhead is inside one of its clips, inactive
// outside them.
struct ActivationClip {
    double start = 0;
    double duration = 0;

    template <class V>
    void Fields(V& v) {
        v("start", start);
        v("duration", duration);
    }
};
struct ActivationTrack {
    std::string name;
    std::vector<ActivationClip> clips;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clips", clips);
    }
};

// Calls `method` by name on the bound object (the director's own object when unbound) when
// the playhead passes `time`.
struct SignalMarker {
    double time = 0;
    std::string method;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("method", method);
    }
};
struct SignalTrack {
    std::string name;
    std::vector<SignalMarker> markers;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("markers", markers);
    }
};

// A numbered subtitle line for the span of the clip, marked with the voice-over recording
// it belongs to ("German", "English").
struct SubtitleClip {
    double start = 0;
    double duration = 0;
    int subtitleId = 0;
    std::string voiceOverLanguage;

    template <class V>
    void Fields(V& v) {
        v("start", start);
        v("duration", duration);
        v("subtitleId", subtitleId);
        v("voiceOverLanguage", voiceOverLanguage);
    }
};
struct SubtitleTrack {
    std::string name;
    std::vector<SubtitleClip> clips;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clips", clips);
    }
};

// A timeline: tracks addressed by name, bound to scene objects by the director that plays it.
struct TimelineAsset {
    std::string name;
    // 0 takes the end of the last clip or marker.
    double duration = 0;
    std::vector<ActivationTrack> activationTracks;
    std::vector<SignalTrack> signalTracks;
    std::vector<SubtitleTrack> subtitleTracks;

    double Duration() const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("activationTracks", activationTracks);
        v("signalTracks", signalTracks);
        v("subtitleTracks", subtitleTracks);
    }
};

}  // namespace engine
