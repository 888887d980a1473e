#include "base/GlobalEvent.h"
#include "base/MemberData.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Log.h"

ActionObject* MemberData::GetCurrentActionObject() const { return currentActionObject.Get(); }

keys::ActionType MemberData::CurrentActionType() const {
    ActionObject* action = currentActionObject.Get();
    ActionData::Ref row = action ? action->actionData : nullptr;
    return row ? row->actionType : keys::ActionType::NONE;
}

void MemberData::SetCurrentActionObject(ActionObject* action) {
    if (currentActionObject.Get() == action) return;
    currentActionObject = action;
    currentActionKey = action ? action->actionKey : keys::ActionKey::NONE;
    GlobalEvent::Member_ValueChanged.Raise(*this);
}

void MemberData::AddMemberToAction(ActionObject& action) {
    ActionObject* previous = currentActionObject.Get();
    if (previous == &action) return;
    // The action holds persons by shared record; find this one among the controller's.
    std::shared_ptr<MemberData> self;
    if (RunState* controller = RunState::Current()) {
        for (const auto& list : {&controller->allMemberData, &controller->namedSupporters,
                                 &controller->memberCandidates, &controller->removedMember})
            for (const auto& person : *list)
                if (person.get() == this) self = person;
    }
    if (!self) {
        engine::Log::Error("Tried to add " + fullName() +
                           " to an action, but the run does not know this person.");
        return;
    }
    action.AddNewMember(self);
    weeksBusy = action.duration;
    SetCurrentActionObject(&action);
    if (previous) previous->RemoveMember(self);
}

void MemberData::RemoveMemberFromAction() {
    ActionObject* action = currentActionObject.Get();
    if (!action) {
        engine::Log::Error("Tried to remove member " + fullName() +
                           " from action, but member has no action set.");
        return;
    }
    std::shared_ptr<MemberData> self;
    for (const auto& person : action->involvedMember)
        if (person.get() == this) self = person;
    if (self)
        action->RemoveMember(self);
    else
        SetCurrentActionObject(nullptr);
    weeksBusy = 0;
}
