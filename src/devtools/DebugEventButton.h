/*
 * Keeps a label, a kind and one slot for each sort of value the debug menu can start, so one
 * button can serve every list in turn.
 */
#pragma once

#include <string>

#include "base/actions/ActionKey.h"
#include "base/actions/WeekData.h"
#include "devtools/DebugMenueChoose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventController.h"

namespace engine {
class Text;
}

// One button of the debug menu's event list: it remembers what it starts.
class DebugEventButton : public engine::Behaviour {
public:
    std::string eventName;
    // Chapter stands for "nothing chosen yet": StartSelected calls no event for it.
    DebugMenueChoose eventType = DebugMenueChoose::Chapter;
    engine::Ref<engine::Text> buttonText;
    WeekData week;
    MemberEventController::MemberEventKey memberEvent = MemberEventController::MemberEventKey::NONE;
    PlayerEventController::PlayerEventKey playerEvent = PlayerEventController::PlayerEventKey::NONE;
    keys::ActionKey actionKey = keys::ActionKey::NONE;

    // The whole row is stored either way; historical decides only the label and the kind.
    void Set(const WeekData& row, bool historical);
    void Set(MemberEventController::MemberEventKey key);
    void Set(PlayerEventController::PlayerEventKey key);
    void Set(keys::ActionKey key);
    void UpdateValues(const std::string& name, DebugMenueChoose type);
    void StartSelected();
};
