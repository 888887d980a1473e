#include "ui/VexaButton.h"

#include "engine/core/Time.h"

bool VexaButton::CanContinue() {
    const float now = engine::Time::time();
    // A clock that started again (a new world) is not a press a moment ago: no button may
    // stay refused until the old time comes round again.
    if (now >= lastClickTime && now - lastClickTime < kCooldown) return false;
    lastClickTime = now;
    return true;
}

bool VexaButton::FadeDone() const {
    const ContentFade* fade = linkedContentFade.Get();
    return !fade || fade->FadingDone();
}

// The fade is asked before the cooldown, so a press the fade refuses keeps the cooldown.
bool VexaButton::AcceptsPress() { return FadeDone() && CanContinue(); }

bool VexaButton::AcceptsRelease() { return FadeDone(); }
