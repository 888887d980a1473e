/*
 * Binds bar button i to entry i of the run's allMemberData, and that shared index is what the
 * refreshes rely on. UpdateMemberButtons is the full pass: RefreshButton hands each button its
 * member, redraws it and sets whether it can be dragged and clicked. It runs at Start, on a
 * language change and when the action screen closes, while a changed member value takes the
 * narrower path through MemberActionChanged and redraws icons only. The static methods that work
 * on the bar reach it through instance, which Start sets, so before that they do nothing. Speech
 * bubbles are closed across all button objects found, not just those in the bar.
 */
#include "memberpanel/CM_MemberDisplayController.h"

#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/MemberPanelServices.h"

namespace {

// The data may sit on the button's own object or on a child, so the object itself is tried first.
// Null comes back for a null button or when neither place has it, and callers have to check for
// that.
CM_MemberButtonData* DataOf(engine::Button* button) {
    if (!button) return nullptr;
    if (auto* data = button->gameObject().GetComponent<CM_MemberButtonData>()) return data;
    return button->gameObject().GetComponentInChildren<CM_MemberButtonData>(true);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Gives "Name (34)" for a rested member. Exhaustion adds a second line in the current language,
// which is why a language change has to rebuild the names.
std::string NameLine(const MemberData& member) {
    std::string line = member.fullName() + " (" + std::to_string(member.age()) + ")";
    if (member.exhausted)
        line += "\n" + Localisation::ui().TooltipText(LocalisationUI::Tooltip::MemberExhausted);
    return line;
}

}  // namespace

// CharacterStatsDisplay uses this too, so the rule for which state wins lives in one place. Being
// inactive beats being busy. For an active member, weeksBusy 2 with a current action shows that
// action's picture, weeksBusy 2 with ActionKey::NONE shows the busy picture, and weeksBusy 0 shows
// nothing, even if an action key is still set.
CM_MemberDisplayController::StateIcon CM_MemberDisplayController::MemberStateIcon(
    const MemberData& member) {
    CM_MemberDisplayController* bar = instance.Get();
    // The pictures belong to the bar, and instance is empty until its Start has run, so a search
    // stands in. With no bar at all the picture stays null, but the flags are still right.
    if (!bar) bar = engine::FindObjectOfType<CM_MemberDisplayController>(true);
    StateIcon icon;
    if (!member.IsMemberActive()) {
        icon.picture = bar ? bar->arrestedIconSVG : nullptr;
        icon.shown = icon.arrested = true;
        return icon;
    }
    icon.shown = member.weeksBusy > 0;
    icon.action = icon.shown && member.currentActionKey != keys::ActionKey::NONE;
    if (icon.action)
        icon.picture = engine::Picture::Of(IconManager::GetSVG(member.CurrentActionType()));
    else if (icon.shown)
        icon.picture = bar ? bar->busyIconSVG : nullptr;
    return icon;
}

// An index past the last button gives null, so callers may pass a member's group index even when
// the group is larger than the bar.
CM_MemberButtonData* CM_MemberDisplayController::ButtonData(std::size_t index) const {
    return index < allMemberButtons.size() ? DataOf(allMemberButtons[index].Get()) : nullptr;
}

void CM_MemberDisplayController::Start() {
    // The first bar to start stays and a later one removes itself before it subscribes to anything
    // here. CharacterStatsDisplay does the opposite and keeps the newest.
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // This must come before Show(false), which finds the bar through instance and would otherwise
    // do nothing.
    instance = engine::Ref<CM_MemberDisplayController>(this);
    started_ = true;
    UpdateMemberButtons();
    Show(false);
    GlobalEvent::ScreenActive_Action.Subscribe(this,
                                               [this](bool active) { ActionScreenActive(active); });
    GlobalEvent::ScreenActive_Candidates.Subscribe(
        this, [this](bool active) { CandidateScreenActive(active); });
    GlobalEvent::Member_ValueChanged.Subscribe(
        this, [this](MemberData& member) { MemberActionChanged(member); });
    // Empty references are left out, so a position in this list can differ from the button's index
    // in the bar.
    std::vector<engine::Button*> buttons;
    for (const auto& button : allMemberButtons)
        if (engine::Button* b = button.Get()) buttons.push_back(b);
    AptitudeTesterFacade::HandOver(buttons);
}

void CM_MemberDisplayController::OnEnable() {
    if (languageSubscribed_) return;
    languageSubscription_ = GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] {
        // A language change that arrives before Start is ignored, since Start draws all the
        // buttons anyway.
        if (started_) UpdateMemberButtons();
    });
    languageSubscribed_ = true;
}

void CM_MemberDisplayController::OnDisable() {
    if (!languageSubscribed_) return;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    languageSubscribed_ = false;
}

void CM_MemberDisplayController::OnDestroy() {
    GlobalEvent::ScreenActive_Action.UnsubscribeOwner(this);
    GlobalEvent::ScreenActive_Candidates.UnsubscribeOwner(this);
    GlobalEvent::Member_ValueChanged.UnsubscribeOwner(this);
    // A duplicate bar being destroyed must not clear the reference to the one that stays.
    if (instance.Get() == this) instance = {};
}

void CM_MemberDisplayController::UpdateMemberButtons() {
    RunState* run = RunState::Current();
    // Without a run the group counts as empty, so RefreshButton hides all the buttons and never
    // reaches a member lookup.
    const int groupSize = run ? run->GroupSize() : 0;
    // Seven members and five buttons leave the last two members without a button. The bar does not
    // grow; it only logs this.
    if (groupSize > static_cast<int>(allMemberButtons.size()))
        engine::Log::Warning("Member bar shows " + std::to_string(allMemberButtons.size()) +
                             " of " + std::to_string(groupSize) + " members");
    if (allMemberNamePanels.size() < allMemberButtons.size())
        engine::Log::Warning("Member bar has " + std::to_string(allMemberNamePanels.size()) +
                             " name panels for " + std::to_string(allMemberButtons.size()) +
                             " buttons");
    for (std::size_t i = 0; i < allMemberButtons.size(); ++i) RefreshButton(i, groupSize);
}

// Brings one button fully in line with its member. With a group of three and five buttons, indexes
// 0 to 2 are filled, while 3 and 4 are switched off together with their name panels.
void CM_MemberDisplayController::RefreshButton(std::size_t index, int groupSize) {
    engine::Button* button = allMemberButtons[index].Get();
    // A button without a matching panel gets an empty reference, which SetShown ignores, so the
    // button itself still works.
    const engine::Ref<engine::GameObject> namePanel = index < allMemberNamePanels.size()
                                                          ? allMemberNamePanels[index]
                                                          : engine::Ref<engine::GameObject>();
    if (!button) return;
    if (static_cast<int>(index) >= groupSize) {
        button->gameObject().SetActive(false);
        SetShown(namePanel, false);
        return;
    }
    CM_MemberButtonData* data = DataOf(button);
    if (!data) {
        engine::Log::Warning("Member bar button " + std::to_string(index) + " has no member data");
        return;
    }
    data->IsOriginal();
    RunState* run = RunState::Current();
    // The index is below the group size here, so this relies on allMemberData holding at least
    // that many entries. After a full pass currentMemberData is left at the last member handled.
    currentMemberData = run ? run->allMemberData[index] : nullptr;
    // The member has to be in place before the drawing calls below, as they take no argument and
    // work from the button's own data.
    data->memberData = currentMemberData;
    button->gameObject().SetActive(true);
    SetShown(namePanel, true);
    data->firstSelected = false;
    if (!currentMemberData) {
        engine::Log::Error("no member data");
        return;
    }
    MemberData& member = *currentMemberData;
    data->ShowHighestSkills();
    data->UpdateIcons();
    data->DrawPortrait();

    // Dragging and clicking are switched together: both are on only for an active member with no
    // busy weeks left. An injury is logged but takes neither away.
    if (!member.IsMemberActive()) {
        button->SetInteractable(false);
        data->SetDragAndDrop(false);
    } else if (member.weeksBusy <= 0) {
        data->SetDragAndDrop(true);
        if (member.status == MemberData::Status::injured)
            engine::Log::Info(member.fullName() + " is injured.");
        // A member back from an action is clickable again in the same visit.
        button->SetInteractable(true);
    } else {
        data->SetDragAndDrop(false);
        button->SetInteractable(false);
    }

    engine::Text* name = data->memberNameText.Get();
    if (!name) {
        engine::Log::Error("no member button text");
        return;
    }
    name->SetColor(data->memberBarNameTextColor);
    name->SetText(NameLine(member));
}

void CM_MemberDisplayController::Show(bool visible) {
    CM_MemberDisplayController* bar = instance.Get();
    if (!bar) return;
    engine::GameObject* shown = bar->deactivatedToHideAndShow.Get();
    // Switching only on a real change spares the object a repeated activation.
    if (shown && shown->ActiveSelf() != visible) shown->SetActive(visible);
}

// The tooltip opens for an inactive member as well, but such a click ends there and leaves the
// other members' bubbles as they are.
void CM_MemberDisplayController::OnMemberClick(engine::Button* button) {
    CM_MemberButtonData* clicked = DataOf(button);
    if (!clicked) return;
    clicked->ShowTooltip();
    if (!clicked->memberData || !clicked->memberData->IsMemberActive()) return;
    clicked->ToggleSpeechBubble(button);
    // The search goes beyond allMemberButtons because copies of a button in an action screen's
    // slots can have a bubble open too. The clicked one is skipped, or the bubble just toggled
    // would close again.
    for (CM_MemberButtonData* other : engine::FindObjectsOfType<CM_MemberButtonData>(true)) {
        if (other == clicked) continue;
        other->HideSpeechBubble();
        other->thisSpeechBubbleActive = false;
        other->firstSelected = false;
    }
}

void CM_MemberDisplayController::TurnOffAllSpeechBubbles() {
    for (CM_MemberButtonData* button : engine::FindObjectsOfType<CM_MemberButtonData>(true)) {
        button->firstSelected = false;
        button->HideSpeechBubble();
        button->thisSpeechBubbleActive = false;
    }
}

void CM_MemberDisplayController::TurnOffAllSpeechBubblesAndTooltips() {
    TurnOffAllSpeechBubbles();
    for (CM_MemberButtonData* button : engine::FindObjectsOfType<CM_MemberButtonData>(true))
        button->HideTooltip();
}

void CM_MemberDisplayController::ShowHighestSkills() {
    CM_MemberDisplayController* bar = instance.Get();
    if (!bar) return;
    for (std::size_t i = 0; i < bar->allMemberButtons.size(); ++i)
        if (CM_MemberButtonData* data = bar->ButtonData(i)) data->ShowHighestSkills();
}

void CM_MemberDisplayController::UpdateSkills() {
    for (std::size_t i = 0; i < allMemberButtons.size(); ++i)
        if (CM_MemberButtonData* data = ButtonData(i)) data->UpdateHighestSkills();
}

void CM_MemberDisplayController::UpdateMemberIcons(const MemberData& member) {
    engine::Log::Info("Refresh member ID");
    MemberActionChanged(member);
}

void CM_MemberDisplayController::ClearMemberButtons() {
    for (std::size_t i = 0; i < allMemberButtons.size(); ++i) {
        CM_MemberButtonData* data = ButtonData(i);
        if (!data) continue;
        engine::Text* name = data->memberNameText.Get();
        // The old name is logged before the next line blanks it.
        engine::Log::Info("Overwrite member data for index " + std::to_string(i) + " " +
                          (name ? name->GetText() : std::string()));
        if (name) name->SetText("");
        // CharacterStatsDisplay::UpdateIcons returns early for a button without a member, so
        // pointing the panel at a cleared button leaves it as it was.
        data->memberData = nullptr;
        data->portrait = {};
    }
}

// Closing the screen redraws the whole bar, because members may have become busy or free
// meanwhile. Opening it closes the bubbles only if the current action is found, names a first
// required skill and more than one menu is counted.
void CM_MemberDisplayController::ActionScreenActive(bool active) {
    actionScreenActive = active;
    if (!active) {
        UpdateMemberButtons();
        return;
    }
    RunState* run = RunState::Current();
    ActionObject* current = run ? run->currentActionObject.Get() : nullptr;
    if (!current) return;
    ActionData::Ref action = run->FindActionData(current->actionKey);
    if (action && action->required_skill_1 != MemberData::Ability::none &&
        MemberPanelServices::MenuCount() > 1)
        TurnOffAllSpeechBubbles();
}

void CM_MemberDisplayController::CandidateScreenActive(bool active) {
    pickMemberScreenActive = active;
}

void CM_MemberDisplayController::MemberActionChanged(const MemberData& member) {
    RunState* run = RunState::Current();
    if (!run) return;
    const std::size_t size = run->allMemberData.size();
    // Members are matched by charID, not by address, so a copy of the member's data finds the
    // right button too. The position found is also the button index. Only icons change here; drag
    // and click rights wait for the next RefreshButton.
    for (std::size_t i = 0; i < size; ++i) {
        const auto& candidate = run->allMemberData[i];
        if (!candidate || candidate->charID != member.charID) continue;
        if (CM_MemberButtonData* data = ButtonData(i)) data->UpdateIcons();
        return;
    }
}
