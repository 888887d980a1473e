#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/SubtitleReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"

#define SUBTITLE_PLAYED_VO_LANGUAGE_VALUES(X) X(German, 0) X(English, 1)

// Sits on the text field a timeline's subtitle track is bound to and shows each clip's line
// while the clip is active. A clip marked with the recording that is playing shows nothing:
// the player hears that line already.
class SubtitleControlBehaviour : public engine::Behaviour, public engine::SubtitleReceiver {
public:
    ENGINE_NESTED_ENUM(PlayedVOLanguage, int, SUBTITLE_PLAYED_VO_LANGUAGE_VALUES)

    // The clip's mark by member name; an unknown mark belongs to no recording.
    static std::optional<PlayedVOLanguage> ReadMark(std::string_view mark);

    void OnSubtitleFrame(const engine::SubtitleClip& clip,
                         engine::PlayableDirector& director) override;
};
