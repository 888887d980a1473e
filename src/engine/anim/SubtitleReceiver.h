#pragma once

#include "engine/anim/TimelineAsset.h"

namespace engine {

class PlayableDirector;

// Implemented by a component on the object bound to a subtitle track; the director calls it
// for every frame in which a clip of that track is active, in clip order.
class SubtitleReceiver {
public:
    virtual ~SubtitleReceiver() = default;
    virtual void OnSubtitleFrame(const SubtitleClip& clip, PlayableDirector& director) = 0;
};

}  // namespace engine
