/*
 * Runs the screen on which a candidate is chosen and hired. Enabling it redraws the places from
 * the run's candidate list, with button i showing candidate i. The choice has no field of its own:
 * it is the firstSelected flag on a button's data, which Chosen looks up and ShowHireButton turns
 * into a visible offer. Code that changes those flags must therefore let ShowHireButton run
 * afterwards. A hire goes from HireChosen to AddPotentialMemberToGroup, which compares the button
 * with the list once more before anyone joins.
 */
#include "recruitment/PickMemberScreenController.h"

#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "recruitment/PotentialMemberButtonData.h"
#include "resolution/MissionController.h"
#include "ui/TutorialManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& field, const std::string& text) {
    if (engine::Text* shown = field.Get()) shown->SetText(text);
}

bool Pressable(const engine::Button* button) { return button && button->Interactable(); }

}  // namespace

void PickMemberScreenController::Awake() { instance = this; }

void PickMemberScreenController::OnDestroy() {
    // Cleared only while it still points here, so a second screen that has registered itself in
    // the meantime keeps its place.
    if (instance.Get() == this) instance = {};
}

void PickMemberScreenController::Open() {
    // Awake fills the instance, so a screen that has not yet been awake cannot be opened this way.
    // Activating it leads to OnEnable, which draws the candidates.
    if (PickMemberScreenController* screen = instance.Get()) {
        screen->gameObject().SetActive(true);
        return;
    }
    engine::Log::Warning("No candidate screen in the scene to open.");
}

// Gives null for a null button and for one without the data component; callers have to check for
// both.
PotentialMemberButtonData* PickMemberScreenController::DataOf(const engine::Button* button) {
    if (!button) return nullptr;
    return const_cast<engine::Button*>(button)->GetComponentInChildren<PotentialMemberButtonData>(
        true);
}

void PickMemberScreenController::OnEnable() {
    // The flag keeps repeated enabling from subscribing twice, and OnDisable from giving back a
    // subscription it does not hold.
    if (!languageSubscribed_) {
        languageSubscription_ =
            GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateTexts(); });
        languageSubscribed_ = true;
    }
    UpdateTexts();
    CM_MemberDisplayController::Show(true);
    TutorialManager::Call(VOVER::Tutorial::Headquarter_Hiring_Person);
    // Comes after UpdateTexts, because that call decides which buttons are pressable. The keys
    // start on the first pressable candidate, or on the cancel button when there is none, as with
    // a full group.
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        engine::GameObject* first = nullptr;
        for (const engine::Ref<engine::Button>& button : potentialMemberButtons)
            if (Pressable(button.Get())) {
                first = &button->gameObject();
                break;
            }
        if (!first && cancelButton) first = &cancelButton->gameObject();
        events->SetSelectedGameObject(first);
    }
}

void PickMemberScreenController::OnDisable() {
    if (!languageSubscribed_) return;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscribed_ = false;
}

// Also the answer to a change of language. It ends in a full redraw of the places, which clears
// the flags of the candidates shown, so a choice made before the change has to be made again.
void PickMemberScreenController::UpdateTexts() {
    SetText(screenTitle, Localisation::ui().HQText(LocalisationUI::HQ::HireMemberTitle));
    SetText(leaveButton, Localisation::texts().ShortUItext(VOVER::ShortUItext::Hiring_Cancel));
    if (engine::Button* hire = hireButton.Get())
        if (auto* label = hire->GetComponentInChildren<engine::Text>(true))
            label->SetText(Localisation::ui().HQText(LocalisationUI::HQ::HireMemberConfirm));
    UpdateMemberButtons();
}

void PickMemberScreenController::UpdateMemberButtons() {
    RunState* run = RunState::Current();
    const int candidates = run ? static_cast<int>(run->memberCandidates.size()) : 0;
    // A missing run counts as full, which leaves every button unpressable. Being full also
    // outranks an empty list: 6 of 6 members with no candidates gives the full-group line, 4 of 6
    // with none the no-candidates line, and 4 of 6 with two the invitation to choose.
    const bool full = !run || run->GroupSize() >= run->MaxMember();
    VOVER::ShortUItext line = VOVER::ShortUItext::Hiring_GroupFull;
    if (!full)
        line = candidates == 0 ? VOVER::ShortUItext::Hiring_NoCandidates
                               : VOVER::ShortUItext::Hiring_Choose;
    SetText(description, Localisation::texts().ShortUItext(line));
    engine::Log::Info("Update Candidate buttons");
    for (std::size_t i = 0; i < potentialMemberButtons.size(); ++i) {
        engine::Button* button = potentialMemberButtons[i].Get();
        PotentialMemberButtonData* data = DataOf(button);
        // A place past the list, or a list entry that is gone, stands empty: never a hire of
        // somebody who is not there.
        RunState::MemberRef candidate;
        if (run && static_cast<int>(i) < candidates)
            candidate = run->GetSpecificPotentialMemberData(static_cast<int>(i));
        // In a full group the candidates are still drawn below, but none of them can be chosen. An
        // empty place is unpressable too, so Chosen passes over it even if its flag was left set.
        if (button) button->SetInteractable(!full && candidate != nullptr);
        if (!data) continue;
        if (!candidate) {
            data->Empty(true);
            continue;
        }
        data->firstSelected = false;
        data->memberData = candidate;
        // After the loop this is the candidate of the last filled place, not the chosen one; for
        // the choice use Chosen.
        currentMemberData = candidate;
        if (engine::Text* name = data->memberNameText.Get())
            name->SetText(candidate->fullName() + " (" + std::to_string(candidate->age()) + ")");
        data->DrawPortrait();
        data->Empty(false);
        data->UpdateStats();
    }
    ShowHireButton();
}

// Choosing works as a toggle. A click on A flags A and brings up the offer, a second click on A
// withdraws it, and a click on B while A is chosen moves the flag to B with the offer still
// standing.
void PickMemberScreenController::OnMemberClick(engine::Button* buttonClickedOn) {
    PotentialMemberButtonData* data = DataOf(buttonClickedOn);
    if (!data) {
        engine::Log::Error("button data is zero");
        return;
    }
    // Read before the speech bubble is toggled, so the branch below goes by the state the click
    // met.
    const bool first = data->firstSelected;
    if (data->memberData) engine::Log::Info(data->memberData->lastName + " clicked");
    ToggleSpeechBubble(buttonClickedOn);
    // Stands after the bubble call: a place that cannot be chosen still gets its bubble toggled,
    // but no flag and no offer.
    if (!Pressable(buttonClickedOn) || !data->memberData) return;
    if (!first) {
        data->firstSelected = true;
        DeselectAllMembersNotClickedOn(buttonClickedOn);
        ShowHireButton();
        return;
    }
    data->firstSelected = false;
    ShowHireButton();
}

// Finds the choice afresh on each call instead of remembering it. The flag alone is not enough:
// the place must also hold a person and be pressable, so an offer lapses by itself when the group
// fills up.
engine::Button* PickMemberScreenController::Chosen() const {
    for (const engine::Ref<engine::Button>& each : potentialMemberButtons) {
        PotentialMemberButtonData* data = DataOf(each.Get());
        if (data && data->firstSelected && data->memberData && Pressable(each.Get()))
            return each.Get();
    }
    return nullptr;
}

void PickMemberScreenController::ShowHireButton() {
    engine::Button* hire = hireButton.Get();
    if (!hire) return;
    const bool offered = Chosen() != nullptr;
    // Nothing happens unless the offer appears or disappears, so moving the choice from A to B
    // leaves the keys where they are. On withdrawal the focus moves only if it was on the hire
    // button or nowhere; a selection elsewhere stays.
    if (hire->gameObject().ActiveSelf() == offered) return;
    hire->gameObject().SetActive(offered);
    // The keys go on to the offer, and back to the candidates once it is withdrawn.
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        if (offered) {
            events->SetSelectedGameObject(&hire->gameObject());
        } else if (events->CurrentSelectedGameObject() == &hire->gameObject() ||
                   !events->CurrentSelectedGameObject()) {
            events->SetSelectedGameObject(cancelButton ? &cancelButton->gameObject() : nullptr);
        }
    }
}

// The limit is checked again here because the group may have grown since the buttons were drawn.
// The steps after the hire also run when AddPotentialMemberToGroup refused it, so the screen then
// redraws from the current list or closes.
void PickMemberScreenController::HireChosen() {
    engine::Button* buttonClickedOn = Chosen();
    if (!buttonClickedOn) return;
    RunState* run = RunState::Current();
    if (!run || run->GroupSize() >= run->MaxMember()) {
        engine::Log::Info("Action full");
        return;
    }
    AddPotentialMemberToGroup(buttonClickedOn);
    if (vanishAfterAddingOne) {
        Close();
    } else {
        // The hired button is left out here. The redraw that follows clears its flag if another
        // candidate takes the place, or makes it unpressable if the place is now empty.
        DeselectAllMembersNotClickedOn(buttonClickedOn);
        UpdateMemberButtons();
    }
    if (CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get())
        bar->UpdateMemberButtons();
    else
        engine::Log::Warning(gameObject().Name() + " found no member display controller");
    ShowHireButton();
}

// Withdraws the choice and hides the bubbles but leaves the screen open; leaving is the work of
// Close. A null button is accepted and treated as a valid click.
void PickMemberScreenController::ClickCancelButton(engine::Button* buttonClicked) {
    if (buttonClicked && !buttonClicked->Interactable()) return;
    TurnOffSpeechBubbleForAllButOneButtons(nullptr);
    ShowHireButton();
}

// Choice and offer are cleared while the screen is still active, so the next opening does not
// start with an old offer. The results are told last, when the screen is already hidden.
void PickMemberScreenController::Close() {
    TurnOffSpeechBubbleForAllButOneButtons(nullptr);
    ShowHireButton();
    gameObject().SetActive(false);
    if (MissionController* results = engine::FindObjectOfType<MissionController>(true))
        results->CloseHireScreen();
}

// The hire goes by the button's place, and only while that place still holds the person the
// button shows; a list that changed under the screen hires nobody.
void PickMemberScreenController::AddPotentialMemberToGroup(engine::Button* button) {
    RunState* run = RunState::Current();
    if (!run) return;
    const int index = GetMemberButtonIndex(button);
    PotentialMemberButtonData* data = DataOf(button);
    // An unknown button yields kNoButton, 999, which this range check turns away for any list of
    // up to 999 entries.
    const bool inList = index >= 0 && index < static_cast<int>(run->memberCandidates.size());
    if (!inList || !data ||
        run->memberCandidates[static_cast<std::size_t>(index)] != data->memberData) {
        engine::Log::Warning("The candidate of button " + std::to_string(index) +
                             " is no longer waiting; nobody was hired.");
        return;
    }
    run->HireNewMember(index);
    engine::Log::Info("new group size: " + std::to_string(run->GroupSize()));
    if (run->GroupSize() < run->MaxMember()) return;
    // The group is full, so nobody is left to find: those actions end now. Each is destroyed at
    // once, which a results walk after this sees as an empty reference and skips.
    std::vector<engine::Ref<ActionObject>> finding;
    // The actions are gathered first and ended in a second loop, since ending one destroys it and
    // would disturb the walk over the children. Get is asked again there in case an earlier ending
    // took a later action with it.
    for (ActionObject* action : run->RunObject().GetComponentsInChildren<ActionObject>(true))
        if (action && action->actionData &&
            ActionData::IsFindMemberCandidates(action->actionData->actionType))
            finding.emplace_back(action);
    for (const engine::Ref<ActionObject>& action : finding)
        if (ActionObject* standing = action.Get()) standing->ForceEndAction();
}

// A null or unlisted button gives kNoButton; a button listed twice gives its last place.
int PickMemberScreenController::GetMemberButtonIndex(const engine::Button* button) const {
    int found = kNoButton;
    for (std::size_t i = 0; i < potentialMemberButtons.size(); ++i)
        if (button && potentialMemberButtons[i].Get() == button) found = static_cast<int>(i);
    return found;
}

void PickMemberScreenController::ToggleSpeechBubble(engine::Button* button) {
    engine::Log::Info("Toggle potential member speech bubbles");
    PotentialMemberButtonData* data = DataOf(button);
    if (!data) {
        engine::Log::Error("button data is zero");
        return;
    }
    data->ToggleSpeechBubble(button);
    TurnOffSpeechBubbleForAllButOneButtons(data);
}

// Works through this screen's own buttons and leaves the bubbles alone. Besides the flag it sets
// the drop area's colour back to plain white.
void PickMemberScreenController::DeselectAllMembersNotClickedOn(
    const engine::Button* buttonClickedOn) {
    for (const engine::Ref<engine::Button>& each : potentialMemberButtons) {
        if (!each || each.Get() == buttonClickedOn) continue;
        if (PotentialMemberButtonData* data = DataOf(each.Get())) {
            data->firstSelected = false;
            if (engine::Image* ground = data->dropArea.Get()) ground->SetColor({1, 1, 1, 1});
        }
    }
}

// Searches the scene instead of a list of buttons, which is why it can be static. Null spares
// nobody, as Close and ClickCancelButton need. It clears the choice along with the bubble, so both
// of them call ShowHireButton straight after.
void PickMemberScreenController::TurnOffSpeechBubbleForAllButOneButtons(
    const PotentialMemberButtonData* activeMemberButton) {
    for (PotentialMemberButtonData* data :
         engine::FindObjectsOfType<PotentialMemberButtonData>(false)) {
        if (data == activeMemberButton) continue;
        data->firstSelected = false;
        data->thisSpeechBubbleActive = false;
        data->HideSpeechBubble();
    }
}
