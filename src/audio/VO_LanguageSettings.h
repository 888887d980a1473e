#pragma once

#include "audio/SubtitleControlBehaviour.h"
#include "engine/audio/StudioEventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Starts the recording of a voiced scene in the player's voice-over language and tells the
// subtitles which one plays, so they show only the other language's lines.
class VO_LanguageSettings : public engine::Behaviour {
public:
    using PlayedVOLanguage = SubtitleControlBehaviour::PlayedVOLanguage;

    engine::Ref<engine::StudioEventEmitter> myEmitterEnglish;
    engine::Ref<engine::StudioEventEmitter> myEmitterGerman;
    engine::Ref<engine::StudioEventEmitter> activeStudioEventEmitter;

    // The stored choice; without one the text language decides (German for German, else
    // English), or the device's when no text language is stored either. Stores the choice.
    static PlayedVOLanguage ChooseLanguage();

protected:
    void Start() override;
};
