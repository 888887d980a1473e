#include "ui/RandomAnimation.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void RandomAnimation::Start() {
    countdown_ = initialBreak != 0 ? initialBreak : engine::Random::Range(0.f, maximumBreak);
}

void RandomAnimation::Update() {
    if (countdown_ <= 0) {
        countdown_ += engine::Random::Range(minimumBreak, maximumBreak);
        auto* director = gameObject().GetComponent<engine::PlayableDirector>();
        if (director && director->State() != engine::PlayState::Playing) director->Play();
    }
    countdown_ -= engine::Time::deltaTime();
}
