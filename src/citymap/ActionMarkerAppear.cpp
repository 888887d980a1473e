#include "citymap/ActionMarkerAppear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Collider2D.h"

engine::GameObject& ActionMarkerAppear::Affected() {
    if (!affected) affected = engine::Ref<engine::GameObject>(&gameObject());
    return *affected.Get();
}

void ActionMarkerAppear::Appear() {
    engine::GameObject& target = Affected();
    startScale_ = target.transform().LocalScale();
    if (target.ActiveInHierarchy())
        StartCoroutine(ScaleSequence({0, 0, 0}, startScale_, fadeInTime, false));
}

void ActionMarkerAppear::Disappear() {
    engine::GameObject& target = Affected();
    target.SetActive(true);
    if (auto* collider = target.GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    startScale_ = target.transform().LocalScale();
    if (target.ActiveInHierarchy())
        StartCoroutine(ScaleSequence(startScale_, {0, 0, 0}, fadeOutTime, true));
}

engine::Routine ActionMarkerAppear::ScaleSequence(engine::Vector3 from, engine::Vector3 to,
                                                  float total, bool deactivateAtEnd) {
    engine::Transform& scaled = Affected().transform();
    float elapsed = engine::Time::deltaTime();
    while (elapsed < total) {
        const float t = elapsed / total;
        const float s = t * t * (3 - 2 * t);
        scaled.SetLocalScale(from * (1 - s) + to * s);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    scaled.SetLocalScale(to);
    if (deactivateAtEnd) Affected().SetActive(false);
}
