#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class Text;
}  // namespace engine

// The week's morale and supporter changes by reason, shown once when the panel starts; the
// run's counters start the next week from zero once they have been shown.
class WeeklySummary : public engine::Behaviour {
public:
    engine::Color negativeNumberColor{1, 0, 0, 1};
    engine::Ref<engine::Text> date_text;
    engine::Ref<engine::Text> moraleWeeklyDeclineNumber;
    engine::Ref<engine::Text> moraleMissionsNumber;
    engine::Ref<engine::Text> moraleEventsNumber;
    engine::Ref<engine::Text> moraleArrestsNumber;
    engine::Ref<engine::Text> moraleDeathsNumber;
    engine::Ref<engine::Text> moraleReleasesNumber;
    engine::Ref<engine::Text> moraleTotalNumber;
    engine::Ref<engine::Text> supporterWeeklyDeclineNumber;
    engine::Ref<engine::Text> supporterMissionsNumber;
    engine::Ref<engine::Text> supporterEventsNumber;
    engine::Ref<engine::Text> supporterTotalNumber;

    void ShowWeek();

protected:
    void Start() override { ShowWeek(); }

private:
    bool shown_ = false;
};

// The scene between two weeks: the summary on a paper card and the way on to the chapter.
namespace WeekEndResults {

inline constexpr const char* kCanvas = "WeekEndResultsCanvas";

void Build(engine::Scene scene);

}  // namespace WeekEndResults
