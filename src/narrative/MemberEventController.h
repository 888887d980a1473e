#pragma once

#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// Lives on the central controller's object and remembers what came of the weekly meetings.
class MemberEventController : public engine::Behaviour {
public:
    using MemberEventKey = keys::MemberEventKey;

    static inline engine::Ref<MemberEventController> instance;

    std::vector<MemberEventKey> potencialMemberEvents;
    // The outcomes of the meetings so far, joined by '_'.
    std::string meetingOutcomes;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void NoteDeathInPrison(MemberData& member);
};
