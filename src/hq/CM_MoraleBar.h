#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The group's morale on the map: a number and a bar that takes the warning colours at or
// below the threshold where low-morale trouble begins.
class CM_MoraleBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> moraleBar;
    engine::Ref<engine::Image> moraleIconStatus;
    engine::Ref<engine::Text> moraleNumber;
    engine::Ref<engine::Text> moraleText;
    engine::Color defaultBarColor{0, 1, 0, 1};
    engine::Color criticalBarColor{1, 0, 0, 1};
    engine::Color defaultIconColor{1, 1, 1, 1};
    engine::Color criticalIconColor{1, 0, 0, 1};

    void SetMorale(int morale);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCaption();

    engine::SubscriptionId moraleSubscription_ = 0;
    engine::SubscriptionId languageSubscription_ = 0;
};
