#pragma once

#include "base/keys/StoryID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One memorial picture of the group's summary page, shown for the memorial text it belongs
// to; it writes the group's name under itself when it has a place for it.
class EpilogueMemorial : public engine::Behaviour {
public:
    keys::StoryID leaderMission = keys::StoryID::NONE;
    engine::Ref<engine::Text> groupNameField;

protected:
    void OnEnable() override;
};
