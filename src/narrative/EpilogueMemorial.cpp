#include "narrative/EpilogueMemorial.h"

#include "base/RunState.h"
#include "engine/ui/Text.h"

void EpilogueMemorial::OnEnable() {
    engine::Text* field = groupNameField.Get();
    RunState* run = RunState::Current();
    if (field && run) field->SetText(run->gameSystemData.groupName);
}
