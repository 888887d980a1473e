#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// A film strip that scrolls endlessly: the frame image and a copy of it beside it move
// vertically, each jumping back by two heights when it passes the border. While any strip is
// switched on, the back key leaves the menus alone.
class MovieFrameAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> frame;
    float speed = 10;

    // True while at least one strip is switched on. Each strip counts itself in and out, so one
    // of two strips going off does not clear it for the other.
    static bool IsActive() { return activeCount_ > 0; }

    engine::Image* Copy() const { return copy_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override { ++activeCount_; }
    void OnDisable() override { --activeCount_; }
    void Update() override;

private:
    static inline int activeCount_ = 0;
    engine::Ref<engine::Image> copy_;
    float height_ = 0;
    float border_ = 0;
    float sign_ = 1;
};
