#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DataController;

namespace engine {
class Text;
}  // namespace engine

// The police's reaction on the heat screen: every member whose heat is above the individual
// threshold is arrested; when the group's heat is above the group threshold the most exposed
// active member's home is searched. Actions left without enough members are called off. The
// result text tells the player who was searched, what was found, who was taken for how long,
// what it cost the group, which actions were lost and how much attention the group draws now.
class HeatEventResultDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> heatEventCard;
    engine::Ref<engine::Text> heatEventResults;
    engine::Ref<engine::GameObject> newWeekButton;
    engine::Ref<DataController> dataController;
    bool heatEventsRunning = false;
    // The text as written, also before (or without) a text field to show it in.
    std::string resultText;

    // Carries out the heat events once per screen.
    void StartHeatEvents();
    void ShowCurrentDelinquencies(const MemberData& member);

protected:
    void Awake() override;

private:
    using MemberRef = std::shared_ptr<MemberData>;

    void GroupSearch(DataController& data, const std::vector<MemberRef>& members);
    void Arrest(DataController& data, MemberData& person);
    bool ArrestedHere(const MemberData& person) const;

    std::vector<const MemberData*> arrestedHere_;
};
