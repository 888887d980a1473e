#pragma once

#include "engine/core/Object.h"
#include "narrative/ContentFade.h"
#include "narrative/PressButton.h"

// The interface's button: it reacts on press and release, waits for a linked text fade to
// finish, and shares one short cooldown with every other such button, so a hurried double
// press does not act twice.
class VexaButton : public PressButton {
public:
    static constexpr float kCooldown = 0.5f;
    static inline float lastClickTime = 0;

    engine::Ref<ContentFade> linkedContentFade;

    // True, and the cooldown restarted, when the last accepted press is long enough ago.
    static bool CanContinue();

protected:
    bool AcceptsPress() override;
    bool AcceptsRelease() override;

private:
    bool FadeDone() const;
};
