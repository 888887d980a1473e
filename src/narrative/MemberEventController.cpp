#include "narrative/MemberEventController.h"

void MemberEventController::Awake() {
    instance = engine::Ref<MemberEventController>(this);
    MemberData::DiedInPrison.Subscribe(this, &MemberEventController::NoteDeathInPrison);
}

void MemberEventController::OnDestroy() {
    MemberData::DiedInPrison.Unsubscribe(this, &MemberEventController::NoteDeathInPrison);
    if (instance.Get() == this) instance.Reset();
}

void MemberEventController::NoteDeathInPrison(MemberData& member) {
    if (instance.Get() != this) return;
    meetingOutcomes +=
        std::string(member.pregnant ? "DIEDPREGNANT;" : "DIEDINPRISON;") + member.fullName() + "_";
}
