#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/keys/MemberEventKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "narrative/MemberEventObject.h"

class RunState;

// Lives on the central controller's object: keeps the pool of member events not yet played,
// chooses the week's event from the catalogue objects of the loaded scenes, and applies the
// outcome the event's script chose. It also remembers what came of the weekly meetings.
class MemberEventController : public engine::Behaviour {
public:
    using MemberEventKey = keys::MemberEventKey;
    using MemberRef = std::shared_ptr<MemberData>;
    using CharacterCondition = memberevents::CharacterCondition;

    struct Trio {
        MemberRef one;
        MemberRef two;
        MemberRef three;

        MemberRef& operator[](int role) { return role == 0 ? one : role == 1 ? two : three; }
        const MemberRef& operator[](int role) const {
            return role == 0 ? one : role == 1 ? two : three;
        }
    };

    struct MemberEvent {
        using Priority = memberevents::Priority;

        MemberEventKey identifier = MemberEventKey::NONE;
        Priority priority = Priority::NONE;
        std::vector<MemberRef> members;
        std::vector<MemberRef> membersToRemove;
        std::shared_ptr<engine::TextAsset> inkJSONAsset;
        std::vector<memberevents::Outcome> outcomes;
        engine::Ref<MemberEventObject> correspondingMemberEventObject;
        Trio characters;
    };

    static inline engine::Ref<MemberEventController> instance;

    // The outcomes of the meetings so far, each entry ending in '_'.
    std::string meetingOutcomes;
    std::vector<MemberRef> groupMembers;
    std::vector<MemberRef> activeGroupMembers;
    std::vector<MemberRef> inactiveGroupMembers;
    std::vector<MemberRef> formerMembers;
    std::vector<MemberRef> spousesOfGroupMembers;
    Trio choosenCharacters;
    std::array<bool, 3> vanishingChars{};
    std::vector<MemberEventKey> potencialMemberEvents;
    std::array<std::vector<CharacterCondition>, 3> characterCondition;
    MemberEventKey currentlyChecked = MemberEventKey::NONE;
    std::string resultPath = "ResultPath";

    MemberEventController();

    MemberEvent FindFittingEvent();
    void ApplyOutcome(const MemberEvent& memberEvent, int pickedOutcomeIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<MemberEvent> FittingEvents(RunState& run);
    void RebuildPools(RunState& run);
    bool ConditionsMet(RunState& run, MemberEventObject& object, Trio& cast);
    bool GroupConditions(const MemberEventObject& object);
    bool CastRole(int role, Trio& cast);
    std::vector<MemberRef> TestCondition(const CharacterCondition& condition, const Trio& cast);
    bool Passes(const CharacterCondition& condition, const MemberData& person,
                const Trio& cast) const;
    void ApplyToPerson(RunState& run, const memberevents::CharacterOutcome& outcome,
                       const MemberRef& person);
    void SendOnMission(RunState& run, keys::ActionKey action, const MemberRef& person);
    void NoteDeathInPrison(MemberData& member);
};
