#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The shared palette of the city map and its tooltips: markers, districts and morale. One lives
// in "Persistent" for the whole run; a second one removes its own component. Without any, the
// districts keep their scene colour and the risk colours fall back to these defaults.
class VOVER_Color : public engine::Behaviour {
public:
    static inline engine::Ref<VOVER_Color> instance;

    engine::Color districtThreatMin{1, 1, 1, 1};
    engine::Color districtThreatMax{1, 0.5f, 0.5f, 1};
    static constexpr engine::Color kLowerRisk{0, 1, 0, 1};
    static constexpr engine::Color kMediumRisk{1, 0.9215686f, 0.01568628f, 1};
    static constexpr engine::Color kHigherRisk{1, 0, 0, 1};
    static constexpr engine::Color kNotPossible{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kRunning{0, 0, 1, 1};
    static constexpr engine::Color kPlanned{1, 1, 1, 1};

    engine::Color actionmarkerLowerRisk = kLowerRisk;
    engine::Color actionmarkerMediumRisk = kMediumRisk;
    engine::Color actionmarkerHigherRisk = kHigherRisk;
    engine::Color actionmarkerNotPossible = kNotPossible;
    engine::Color actionmarkerRunning = kRunning;
    engine::Color actionmarkerPlanned = kPlanned;
    engine::Color amTooltipItemEnough{0, 0, 0, 1};
    engine::Color amTooltipItemNotEnough{1, 0, 0, 1};
    engine::Color moralNumberPositive{0, 0, 0, 1};
    engine::Color moralNumberNegative{1, 0, 0, 1};
    engine::Color moralBarNormal{0, 1, 0, 1};
    engine::Color moralBarCritical{1, 0, 0, 1};

    static engine::Color RiskToColor(int risk);
    // The district tint of a threat level, level 0 the minimum and the maximum level the maximum.
    engine::Color DistrictThreatColor(int level) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
