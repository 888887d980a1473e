/*
 * Turns one announced duration into an animation advanced frame by frame. ChangeCountDown receives
 * the time through DecisionCountDown, subscribed only while the component is enabled, and keeps
 * the running Visualise coroutine in visualisation_. Visualise shows the bar when it begins and
 * hides it when it finishes.
 */
#include "results/MissionDisruptionBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "resolution/MissionDisruption.h"

namespace {

engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {engine::Mathf::Lerp(from.r, to.r, t), engine::Mathf::Lerp(from.g, to.g, t),
            engine::Mathf::Lerp(from.b, to.b, t), engine::Mathf::Lerp(from.a, to.a, t)};
}

}  // namespace

void MissionDisruptionBar::Awake() { ShowBar(false); }

void MissionDisruptionBar::OnEnable() {
    MissionDisruption::DecisionCountDown.Subscribe(this, &MissionDisruptionBar::ChangeCountDown);
}

void MissionDisruptionBar::OnDisable() {
    MissionDisruption::DecisionCountDown.Unsubscribe(this, &MissionDisruptionBar::ChangeCountDown);
}

void MissionDisruptionBar::ShowBar(bool shown) {
    if (engine::Image* bar = disruptionBar.Get()) bar->SetEnabled(shown);
}

void MissionDisruptionBar::ChangeCountDown(float time) {
    // The old run must stop before another starts, or two coroutines would write to the same bar
    // and hand.
    if (visualisation_.IsRunning()) {
        StopCoroutine(visualisation_);
        visualisation_ = {};
        if (time < 0) ShowBar(false);
    }
    if (time > 0) visualisation_ = StartCoroutine(Visualise(time));
}

engine::Routine MissionDisruptionBar::Visualise(float time) {
    ShowBar(true);
    float t = 0;
    // With time 4, two seconds in t is 0.5 and the hand stands at -180 degrees; the squared blend
    // is only 0.25, so the colour changes late.
    while (t < 1) {
        const float fill = fillToOne ? t : 1 - t;
        if (engine::Image* bar = disruptionBar.Get()) {
            bar->SetFillAmount(fill);
            bar->SetColor(Blend(startColor, endColor, t * t));
        }
        if (engine::GameObject* hand = clockHand.Get()) {
            clockRotation.z = fill * -360.f;
            hand->transform().SetLocalRotation(clockRotation.z);
        }
        t += engine::Time::deltaTime() / time;
        co_await engine::NextFrame();
    }
    ShowBar(false);
}
