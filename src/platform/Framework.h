#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Vexa {

// Starts the platform library once and keeps the object whose frame pumps its messages.
class Framework {
public:
    // The per-frame pump: the library's update, then the queued messages, in the same frame.
    class FrameworkObject : public engine::Behaviour {
    protected:
        void Update() override;
        void OnDestroy() override;
    };

    // False, with the reason logged once, when the library or its start is not supported; a
    // later call then tries again.
    static bool Init();
    static engine::GameObject* Object() { return sObject.Get(); }
    // Stops the library's threads before the objects they answer go away.
    static void Shutdown();

private:
    static inline engine::Ref<engine::GameObject> sObject;
};

}  // namespace Vexa
