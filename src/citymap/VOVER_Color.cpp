/*
 * Turns numbers of the city map into colours. The risk lookup is static and works with or without
 * a claimed palette, while the district tint needs a palette object, because its two end colours
 * are fields of it.
 */
#include "citymap/VOVER_Color.h"

#include "base/GameSystemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

namespace {

engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
    return {engine::Mathf::Lerp(a.r, b.r, t), engine::Mathf::Lerp(a.g, b.g, t),
            engine::Mathf::Lerp(a.b, b.b, t), engine::Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

void VOVER_Color::Awake() {
    if (!engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent))
        return;
    // The palette outlives the scene that made it, as the other long-lived parts of the run do.
    if (!transform().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void VOVER_Color::OnDestroy() { engine::ReleaseSingleton(instance, this); }

engine::Color VOVER_Color::RiskToColor(int risk) {
    const VOVER_Color* palette = instance.Get();
    // The thresholds are tested from the top down: 7 and more is higher, 5 and 6 are medium, and
    // everything below, negative numbers included, is lower.
    if (risk >= 7) return palette ? palette->actionmarkerHigherRisk : kHigherRisk;
    if (risk >= 5) return palette ? palette->actionmarkerMediumRisk : kMediumRisk;
    return palette ? palette->actionmarkerLowerRisk : kLowerRisk;
}

engine::Color VOVER_Color::DistrictThreatColor(int level) const {
    // Both casts keep the division from being a whole-number one, which would give 0 for every
    // level below the maximum. Half the maximum gives t = 0.5 and, with the default colours, the
    // tint (1, 0.75, 0.75, 1).
    float t =
        static_cast<float>(level) / static_cast<float>(GameSystemData::MAX_DistrictThreatLevel);
    return LerpColor(districtThreatMin, districtThreatMax, t);
}
