#include "resolution/PersecutedData.h"

#include "base/MemberData.h"
#include "base/RunState.h"

namespace {

TimeStamp Now() {
    TimeStamp stamp;
    if (RunState* controller = RunState::Current()) {
        stamp.chapter = controller->Chapter();
        stamp.week = controller->GetCurrentWeek();
    }
    return stamp;
}

}  // namespace

void PersecutedData::SetCurrentAsFreedDate() { freedDate = Now(); }

void PersecutedData::SetCurrentAsSavedDate() { savedDate = Now(); }

void PersecutedData::Serialise() {
    if (auto person = character.lock()) charID = person->charID;
}

void PersecutedData::Deserialise() {
    if (charID < 0) return;
    std::shared_ptr<MemberData> person;
    MemberData::FindByID(charID, person);
    character = person;
}
