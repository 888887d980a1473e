#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The supporter count and the way from the last milestone to the next one, the counts at which
// markers of the map unlock.
class CM_SupporterBar : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_CheckNextMilestone = "CheckNextMilestone";

    engine::Ref<engine::Image> supporterBar;
    engine::Ref<engine::Text> supporterValue;
    engine::Ref<engine::Text> supporterBarText;
    engine::Ref<engine::Text> supporterGoalText;

    void SetSupporter(int supporter);
    void CheckNextMilestone();
    // The thresholds of this week's markers become the run's milestones.
    static void CollectMilestones();

    const engine::MethodTable* GetMethods() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCaption();

    engine::SubscriptionId supportSubscription_ = 0;
    engine::SubscriptionId languageSubscription_ = 0;
};
