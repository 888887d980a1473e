#pragma once

#include <functional>
#include <string>

#include "base/MemberData.h"
#include "narrative/MemberEventController.h"

namespace engine::ink {
class Story;
}
class RunState;

// The variables a member event's script gets before it starts and the outcome it leaves:
// the event's key, the date, the names of each bound role and the group's stock. Roles
// without a person get no variables.
class MemberEventStory {
public:
    // The political view as the script shows it; the localisation gives the gendered title.
    using ViewTitle = std::function<std::string(const MemberData&)>;

    static void SetVariables(engine::ink::Story& story,
                             const MemberEventController::MemberEvent& event, RunState& run,
                             const ViewTitle& viewTitle = {});
    // The outcome index the script chose; -1 when it left none or no whole number.
    static int Outcome(engine::ink::Story& story);
};
