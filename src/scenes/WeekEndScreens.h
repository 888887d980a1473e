#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class DataController;
class MemberData;

namespace engine {
class Text;
}  // namespace engine

// The police's reaction of the heat screen, carried out once when the screen starts: without
// it the heat stays above the thresholds and the week's end opens the screen again forever.
class HeatEventResultDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> heatEventResults;
    std::string resultText;
    bool heatEventsRunning = false;

    void StartHeatEvents();

protected:
    void Start() override { StartHeatEvents(); }

private:
    void Arrest(DataController& data, MemberData& person);
};

// The screens that interrupt the week's end until their own contents are built: the heat and
// low-morale screens with their continue button, the player's prison scenes, which set him
// free, and the historic scenes the date tables name, each ending as a historic scene ends.
namespace WeekEndScreens {

void BuildContinueScreen(engine::Scene scene);
void BuildHeatScreen(engine::Scene scene);
void BuildPrisonScene(engine::Scene scene);
void BuildHistoricScene(engine::Scene scene);
// The historic scenes of the four date tables.
const std::vector<std::string_view>& HistoricSceneNames();

}  // namespace WeekEndScreens
