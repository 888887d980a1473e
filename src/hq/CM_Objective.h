#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The chapter's goal and the optional supporter goal, written out one per line.
class CM_Objective : public engine::Behaviour {
public:
    engine::Ref<engine::Text> goalText;
    std::array<std::string, 2> goals;
    bool connected = false;

    void UpdateAll();
    void UpdateObjective();
    void UpdateSupport(int newSupport);
    void UpdateText();
    void Connect(bool newState);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    // Once the map's markers have registered, the supporter goal names their next milestone
    // even before the map has been entered this week.
    void CheckNextMilestone();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId supportSubscription_ = 0;
};
