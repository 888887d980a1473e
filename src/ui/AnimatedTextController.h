#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

// Starts a text's animation a second after the text is switched on.
class AnimatedTextController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void PlayTextAnimation();

    const engine::MethodTable* GetMethods() const override;

protected:
    void OnEnable() override;
};
