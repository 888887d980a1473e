#include "ui/UIAnimation_Sinuslike_Vertical.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIAnimation_Sinuslike_Vertical::Awake() { rest_ = transform().LocalPosition(); }

void UIAnimation_Sinuslike_Vertical::Update() {
    if (periodicTime <= 0) return;
    phase_ += direction_ * engine::Time::deltaTime();
    if (phase_ > periodicTime) {
        phase_ = 2 * periodicTime - phase_;
        direction_ = -1;
    } else if (phase_ < 0) {
        phase_ = -phase_;
        direction_ = 1;
    }
    const float t = phase_ / periodicTime;
    transform().SetLocalPosition({rest_.x, rest_.y + amplitude * t * t * (3 - 2 * t), rest_.z});
}
