#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The phone's start: the framework, the data packs, the player's sign-in and the device's
// settings, in that order, then the intro with "Persistent" loading behind it.
class MobileSetup : public engine::Behaviour {
public:
    static constexpr std::string_view USER_BLOCKED_SIGN_IN_KEY = "UserBlockedSignIn";
    static constexpr int kFrameRate = 30;

    engine::Routine InitializeGame();
    engine::Routine CheckObbExpansion();
    static void SetupSound();
    static void DisablePhysics();
    static void SetupFramelock();
    static void SetupDisplayTimeout();
    static void StartGame();
    engine::Routine ChangeResolution();

protected:
    void Start() override;
};
