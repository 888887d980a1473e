#pragma once

#include <string_view>

#include "base/GameSystemData.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Plays a voiced timeline (the start-up intro, again from the main menu) and leaves it for the
// scene that follows, by its own end or by the player's skip: Escape or a double press, once
// the logos are over or at once when the intro was opened from the menu.
class IntroVideoController : public engine::Behaviour {
public:
    using Chapter = GameSystemData::Chapter;

    static constexpr std::string_view INVOKE_Leave = "Leave";
    // Two presses closer than this skip.
    static constexpr float kDoublePress = 1;
    static inline bool enteredViaMenueViewOption = false;

    Chapter followingChapter = Chapter::Chapter1;
    bool leaving = false;
    engine::Ref<engine::PlayableDirector> pd;
    float lastClick = 0;
    bool logosEnded = false;

    void SetLogosEnded() { logosEnded = true; }
    void Leave(engine::PlayableDirector& director);
    void Leave();

    const engine::MethodTable* GetMethods() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Skip();

    engine::SubscriptionId stopped_ = 0;
};
