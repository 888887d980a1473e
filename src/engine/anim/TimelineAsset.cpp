#include "engine/anim/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::Duration() const {
    if (duration > 0) return duration;
    double end = 0;
    for (const ActivationTrack& t : activationTracks)
        for (const ActivationClip& c : t.clips) end = std::max(end, c.start + c.duration);
    for (const SignalTrack& t : signalTracks)
        for (const SignalMarker& m : t.markers) end = std::max(end, m.time);
    for (const SubtitleTrack& t : subtitleTracks)
        for (const SubtitleClip& c : t.clips) end = std::max(end, c.start + c.duration);
    return end;
}

}  // namespace engine
