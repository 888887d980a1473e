#pragma once

#include <string>
#include <vector>

#include "engine/audio/StudioEventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "narrative/InkController.h"

// A narrative view's sounds: the sound-effect manager with the scene's clip list and
// atmosphere regions, and the score with the tag commander that sets its layers, chorus and
// heartbeat. The score plays while the view is shown.
class NarrativeSounds : public engine::Behaviour {
public:
    static constexpr const char* kListPath = "Narrative/NarrativeSounds";
    static constexpr const char* kBankPath = "Narrative/ScoreBank";
    static constexpr const char* kScoreEvent = "event:/Narrative/Score";

    struct Loop {
        std::string clip;
        float volume = 1;
        template <class V>
        void Fields(V& v) {
            v("clip", clip);
            v("volume", volume);
        }
    };
    struct Region {
        std::vector<Loop> loops;
        template <class V>
        void Fields(V& v) {
            v("loops", loops);
        }
    };
    struct List {
        std::vector<std::string> clips;
        std::vector<Region> regions;
        template <class V>
        void Fields(V& v) {
            v("clips", clips);
            v("regions", regions);
        }
    };

    engine::Ref<engine::StudioEventEmitter> score;

    // Adds the sound objects under `root` and hands the commander to the runner. A missing or
    // unreadable list leaves the scene silent with an error line; the story runs on.
    static NarrativeSounds* Attach(engine::GameObject& root, InkController& runner);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
