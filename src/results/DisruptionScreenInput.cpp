#include "results/DisruptionScreenInput.h"

#include "engine/input/Input.h"
#include "resolution/MissionDisruption.h"
#include "results/DisruptionCard.h"
#include "results/MissionDisruptionView.h"

namespace {

void Play(MissionDisruption& disruption, MissionDisruptionView* view,
          MissionDisruptionChoice& choice) {
    if (DisruptionCard* card = view ? view->ReactionOf(choice).disruptionChoiceCard.Get() : nullptr)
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
        Play(*owner, view.Get(), owner->enforce);
    else if (Input::GetKeyDown(KeyCode::Alpha2))
        Play(*owner, view.Get(), owner->hide);
    else if (Input::GetKeyDown(KeyCode::Alpha3))
        Play(*owner, view.Get(), owner->flee);
}
