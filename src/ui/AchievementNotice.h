#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A card at the top of the screen for a few seconds when the platform has a newly earned
// achievement. It stays out of the message log, whose lines sound and so draw on the run's
// random numbers.
class AchievementNotice : public engine::Behaviour {
public:
    static constexpr float kShownSeconds = 4;

    static inline engine::Ref<AchievementNotice> instance;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> text;

    // The earned achievement's title as the player's language has it, or its key without one.
    static std::string TitleOf(const std::string& platformKey);
    void Show(const std::string& platformKey);
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine HideLater();
    engine::SubscriptionId earned_ = 0;
};
