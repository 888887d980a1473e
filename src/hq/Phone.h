#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The headquarters' telephone: it rings while candidates wait and the group has room for one.
class Phone : public engine::Behaviour {
public:
    static inline engine::Ref<Phone> instance;

    // A deactivated telephone never rings.
    bool deactivated = true;
    // The ring's shaking strokes, shown while it rings.
    engine::Ref<engine::GameObject> phoneBlinking;
    engine::Ref<engine::GameObject> movingMarker;
    engine::Ref<engine::AudioSource> phoneRinging;
    engine::Ref<engine::GameObject> hireMemberNote;
    engine::Ref<engine::Button> interactive;
    bool checkOnEnable = false;

    void CheckActive();
    void Active(bool isActive);
    bool Ringing() const { return ringing_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    bool ringing_ = false;
};
