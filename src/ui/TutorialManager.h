#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/TutorialKey.h"

// The context tutorials. Until the tutorial screens exist no manager is in any scene, so every
// caller gets the answer for a game without one: nothing queued, nothing shown yet.
class TutorialManager : public engine::Behaviour {
public:
    static inline engine::Ref<TutorialManager> instance;
    static inline engine::StaticEvent<> TutorialsEnded;

    bool showing = false;

    // Whether tutorials are queued.
    static bool Call(VOVER::Tutorial tutorialKey);
    static void Initialise();
    static bool NotShownYet(VOVER::Tutorial tutorialKey);
    static bool Showing();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The tutorial menu; `visible` is true while it exists.
class TutorialMenue {
public:
    static inline bool visible = false;
};
