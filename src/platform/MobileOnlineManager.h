#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Starts the platform's user service at start-up and signs the player in, unless the player
// refused before; a refusal is remembered so the start does not ask again.
class MobileOnlineManager : public engine::Behaviour {
public:
    using Callback = std::function<void(bool)>;

    static inline engine::Ref<MobileOnlineManager> instance;
    static MobileOnlineManager* Instance() { return instance.Get(); }

    engine::Routine InitMobileServices();
    // `blockInputAction` greys out the caller's input while the platform asks the player.
    engine::Routine MobileSignIn(Callback blockInputAction, Callback signInSuccessHandler);
    void StartMobileSignIn(Callback blockInputAction, Callback signInSuccessHandler);

protected:
    void Awake() override;
    void OnDestroy() override;
};
