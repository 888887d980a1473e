#include "results/DisruptionScreenInput.h"

#include "engine/input/Input.h"
#include "resolution/MissionDisruption.h"

namespace {

void Play(MissionDisruption& disruption, MissionDisruptionChoice& choice) {
    if (DisruptionCard* card = choice.disruptionChoiceCard.Get())
        card->PlayCard();
    else
        disruption.Solution(choice);
}

}  // namespace

void DisruptionScreenInput::Update() {
    MissionDisruption* owner = disruption.Get();
    if (!owner || owner->CurrentStage() != MissionDisruption::Stage::Choosing) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Alpha1))
        Play(*owner, owner->enforce);
    else if (Input::GetKeyDown(KeyCode::Alpha2))
        Play(*owner, owner->hide);
    else if (Input::GetKeyDown(KeyCode::Alpha3))
        Play(*owner, owner->flee);
}
