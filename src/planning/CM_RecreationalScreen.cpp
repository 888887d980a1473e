/*
 * Runs the planning card for one action, from opening to confirming or cancelling.
 * InitiateActionScreen stores the action's data and marker, then picks up the action object the
 * run has for that key or creates one and packs its required items. Fullfillable answers whether
 * the action could still be arranged, while CanStart answers whether it is ready as it stands. An
 * exit keeps the action through ClickConfirmButton or destroys it through CancelActionScreen, and
 * alreadyExisted decides between the two on a neutral close. The screen and the run each hold a
 * reference to the current action, so opening and cancelling must update both.
 */
#include "planning/CM_RecreationalScreen.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CityMapController.h"
#include "citymap/DragAndDropCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "planning/MissionFoldOutManager.h"
#include "ui/GameMessageLog.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

// The action objects of the run, in child order of the run's object.
std::vector<ActionObject*> RunActions() {
    // The result is a snapshot of plain pointers: it stays iterable while actions are ended, but a
    // pointer in it must not be used once its action is destroyed.
    std::vector<ActionObject*> actions;
    RunState* run = RunState::Current();
    if (!run) return actions;
    for (const auto& child : run->RunObject().Children())
        if (auto* action = child->GetComponent<ActionObject>();
            action && !child->IsBeingDestroyed())
            actions.push_back(action);
    return actions;
}

// Empty entries in the member list are skipped, so the count can be lower than the size of the
// list.
int ActiveMemberCount(const RunState& run) {
    return static_cast<int>(std::count_if(
        run.allMemberData.begin(), run.allMemberData.end(),
        [](const std::shared_ptr<MemberData>& m) { return m && m->IsMemberActive(); }));
}

// A member who may still join this action: idle, or on another action of this week, which a
// drop onto this one takes the member off. A member bound to a running action from an earlier
// week cannot be moved.
bool Available(const MemberData& member, const ActionObject* action) {
    if (!member.IsMemberActive()) return false;
    ActionObject* current = member.GetCurrentActionObject();
    // Members already on this action are left out, because Fullfillable counts them through
    // involvedMember and would otherwise count them twice.
    if (action && current == action) return false;
    if (member.currentActionKey == keys::ActionKey::NONE) return true;
    // A member with an action key but no action object counts as bound, not as idle.
    return current && current->actionStartedThisWeek;
}

}  // namespace

CM_RecreationalScreen::CM_RecreationalScreen() { priorityGroup = kPlanningPriorityGroup; }

// Counts the screens in use. A surplus release stops at zero, so it cannot cancel out a later
// opening.
void CM_RecreationalScreen::SetMissionScreenIsVisible(bool value) {
    if (value)
        ++inUseCounter;
    else if (inUseCounter > 0)
        --inUseCounter;
}

bool CM_RecreationalScreen::IsRecreational(const ActionData& data) {
    return data.missionType == keys::MissionType::Recreational;
}

bool CM_RecreationalScreen::IsLeader(const ActionData& data) {
    return data.missionType == keys::MissionType::Leader;
}

// Reads the holder's own active flag, so visibility is not stored a second time and a screen
// without a holder counts as hidden.
bool CM_RecreationalScreen::IsVisible() const {
    const engine::GameObject* shown = holder.Get();
    return shown && shown->ActiveSelf();
}

void CM_RecreationalScreen::SetVisible(bool show) {
    if (show == IsVisible()) return;
    // counted_ records whether this screen is part of the shared counter, so it adds itself once
    // and takes itself off once even if the holder was switched by other code.
    if (show != counted_) {
        SetMissionScreenIsVisible(show);
        counted_ = show;
    }
    if (engine::GameObject* shown = holder.Get()) shown->SetActive(show);
    // The log's lines would lie over the card's text; they wait until the card is closed.
    GameMessageLog::Show(!show);
    if (show) {
        if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
        languageSubscription_ =
            GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateTexts(); });
        // On an upright screen the card takes the whole width and the fold-outs would lie over
        // its slots; there they wait behind their tabs until the player pulls them out.
        if (engine::Screen::Width() >= engine::Screen::Height()) ToggleFoldOuts(true);
    } else {
        if (GlobalEvent::ScreenActive_Action.HasSubscribers())
            GlobalEvent::ScreenActive_Action.Raise(false);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
        languageSubscription_ = 0;
    }
}

void CM_RecreationalScreen::OnDestroy() {
    // A scene that unloads with the screen up: the action goes back to how it stood before
    // this opening, and the shared counter no longer counts this screen.
    if (IsVisible() && currentActionObject) ClickNeutralCloseButton();
    // If the close above has already hidden the screen, counted_ is false by now and the counter
    // is not lowered a second time.
    if (counted_) SetMissionScreenIsVisible(false);
    counted_ = false;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
}

// Closes each shown screen the neutral way, so an existing action is kept and a newly created one
// is cancelled. The result tells the caller whether at least one screen was up.
bool CM_RecreationalScreen::NeutralCloseShownScreens() {
    bool closed = false;
    for (CM_RecreationalScreen* screen : engine::FindObjectsOfType<CM_RecreationalScreen>(true))
        if (screen->IsVisible()) {
            screen->ClickNeutralCloseButton();
            closed = true;
        }
    return closed;
}

keys::DistrictKey CM_RecreationalScreen::district() const {
    const CM_ActionMarker* marker = actionMarker.Get();
    return marker ? marker->m_District : keys::DistrictKey::MITTE;
}

// Opens the card for an action. The order matters: the previous action is closed first, then the
// new data and marker are stored, then the action object is found or created, and the two tests
// come last because they read all of these.
void CM_RecreationalScreen::InitiateActionScreen(const ActionData::Ref& actionData,
                                                 CM_ActionMarker& starter, bool) {
    RunState* run = RunState::Current();
    if (!actionData || !run) {
        engine::Log::Error("NO ACTION OBJECT CREATED FOR " +
                           (actionData ? KeyName(actionData->actionKey) : std::string("NONE")));
        return;
    }
    // This must come before currentActionData and actionMarker are overwritten, since the swap
    // uses both to find and finish the previous action.
    if (IsVisible()) SwapScreenClose();
    // After the swap the previous action's exit has hidden the screen again.
    UI_Management::Open(this);
    currentActionData = actionData;
    actionMarker = engine::Ref<CM_ActionMarker>(&starter);
    UpdateTexts();
    ShowLocationPicture();
    FillPortraits();

    // Cleared before the search, so that afterwards a set reference means that the run already has
    // an action with this key.
    currentActionObject = {};
    for (ActionObject* action : RunActions())
        if (action->actionKey == actionData->actionKey) {
            ReOpenExisting(*action);
            break;
        }
    if (ActionObject* found = currentActionObject.Get()) {
        if (!found->actionStartedThisWeek)
            engine::Log::Warning("Opened running action! " + KeyName(found->actionKey));
        // Remembered for the neutral close, which must keep an action that was there before this
        // opening.
        alreadyExisted = true;
        if (GlobalEvent::ScreenActive_Action.HasSubscribers())
            GlobalEvent::ScreenActive_Action.Raise(true);
        engine::Log::Info("CALLING " + KeyName(actionData->actionKey));
    } else {
        alreadyExisted = false;
        // The row is taken from the run by key, and the new action is built from that row and not
        // from the argument.
        ActionData::Ref row = run->FindActionData(actionData->actionKey);
        if (!row) {
            engine::Log::Error("NO ACTION OBJECT CREATED FOR " + KeyName(actionData->actionKey));
            return;
        }
        ActionObject* created = CreateActionObject(row);
        run->currentActionObject = engine::Ref<ActionObject>(created);
        engine::Log::Info("Create Action Object " + KeyName(row->actionKey));
        currentActionObject = engine::Ref<ActionObject>(created);
        UpdateActionText();
        GlobalEvent::ScreenActive_Action.Raise(true);
    }
    // Runs after the required items were packed, so the test sees the amounts as they are now
    // split between group and action.
    UpdateFullfillable();
    UpdateStartButton();
}

// Makes an action of the run the current one again. The marker that opened the screen has
// priority; the action's own marker is a fallback for when there is none.
void CM_RecreationalScreen::ReOpenExisting(ActionObject& actionObject) {
    if (!actionMarker) actionMarker = actionObject.actionMarker;
    if (RunState* run = RunState::Current())
        run->currentActionObject = engine::Ref<ActionObject>(&actionObject);
    currentActionObject = engine::Ref<ActionObject>(&actionObject);
}

// Builds the action in the run and moves its required items out of the group inventory at once. A
// later cancel must therefore refund them before it destroys the object.
ActionObject* CM_RecreationalScreen::CreateActionObject(const ActionData::Ref& actionData) {
    ActionObject* action = ActionObject::Create(actionData->actionKey);
    action->Initialise(actionData);
    action->actionMarker = actionMarker;
    RunState* run = RunState::Current();
    if (CM_ActionMarker* marker = actionMarker.Get()) {
        action->m_districtKey = marker->m_District;
        // The district's threat is added on top of the risk the action has after Initialise, so
        // Initialise has to run first.
        if (run) action->currentMissionRisk += run->DistrictThreatLevel(marker->m_District);
        if (marker->GetComponentInChildren<CM_ActionMarkerIconController>(true))
            action->cameraPosition.distance = keys::CameraDistance::Near;
    } else {
        action->cameraPosition.distance = keys::CameraDistance::Default;
    }
    engine::Log::Info("NEW ACTION OBJECT:  " + KeyName(action->actionKey) + " with a risk of " +
                      std::to_string(action->currentMissionRisk));
    if (run)
        for (const ActionData::RequiredItem& item : actionData->requiredItems)
            run->groupInventory.Shift(action->missionInventory, item.key, item.amount);
    return action;
}

// Tells whether the action could be arranged with what the group has, even if nothing is assigned
// yet. A false result with an empty missing list means that the cause is a lock, an absent token
// or too few members, not an item.
bool CM_RecreationalScreen::Fullfillable(const ActionData& data, const ActionObject* action,
                                         std::vector<ItemData::ItemKey>& missing) {
    missing.clear();
    RunState* run = RunState::Current();
    if (!run || !data.Unlocked() || !data.RequiredTokenPresent()) return false;
    for (const ActionData::RequiredItem& item : data.requiredItems) {
        // Packing takes items out of the group's stock, so both places are added up: 1 held by the
        // group and 2 packed meet a required amount of 3.
        int held = RunState::GroupOwned(item.key);
        if (action) held += action->missionInventory.Count(item.key);
        if (held < item.amount) missing.push_back(item.key);
    }
    if (!missing.empty()) return false;
    const int active = ActiveMemberCount(*run);
    switch (data.missionType) {
        case keys::MissionType::Leader: {
            RunState::MemberRef player = run->Player();
            // The player has to be active and at least three members in all, as 2 > 2 fails. The
            // recreational case below is content with two.
            return player && player->IsMemberActive() && active > 2;
        }
        case keys::MissionType::Recreational:
            return active > 1;
        default: {
            // Members on the action and those who could still join are added up: 1 involved and 1
            // available satisfy a minMember of 2.
            int members = action ? static_cast<int>(action->involvedMember.size()) : 0;
            for (const RunState::MemberRef& member : run->allMemberData)
                if (member && Available(*member, action)) ++members;
            return members >= data.minMember;
        }
    }
}

// Stricter than Fullfillable: items count when they are packed and, for the default case, members
// count when they are on the action. Something the group merely owns does not help here.
bool CM_RecreationalScreen::CanStart(const ActionData& data, const ActionObject& action) {
    // The row's conditions hold for every type: a screen opened directly on a locked action
    // must not plan it.
    bool enabled = data.Unlocked() && data.RequiredTokenPresent();
    RunState* run = RunState::Current();
    // Without a run the count is 0, so leader and recreational actions cannot start. Both go by
    // the active members and not by involvedMember, because ClickConfirmButton adds the members
    // later.
    const int active = run ? ActiveMemberCount(*run) : 0;
    switch (data.missionType) {
        case keys::MissionType::Leader: {
            RunState::MemberRef player = run ? run->Player() : nullptr;
            enabled = enabled && active > 2 && player && player->IsMemberActive();
            break;
        }
        case keys::MissionType::Recreational:
            enabled = enabled && active > 1;
            break;
        default:
            enabled = enabled && static_cast<int>(action.involvedMember.size()) >= data.minMember;
    }
    if (!enabled) return false;
    for (const ActionData::RequiredItem& item : data.requiredItems)
        if (action.missionInventory.Count(item.key) < item.amount) return false;
    return true;
}

// Repeats the test and brings the overlay, the drop cells and the listeners in line with it. Call
// it again after a change to items or members.
bool CM_RecreationalScreen::UpdateFullfillable() {
    const bool result = currentActionData &&
                        Fullfillable(*currentActionData, currentActionObject.Get(), missingItems);
    if (engine::GameObject* overlay = missionImpossible.Get()) overlay->SetActive(!result);
    // The cells are searched and switched just when the result differs from the stored one; cells
    // that appear between two equal results keep their state.
    if (result != interactable)
        if (engine::GameObject* shown = holder.Get())
            for (DragAndDropCell* cell : shown->GetComponentsInChildren<DragAndDropCell>(true))
                cell->SetEnabled(result);
    interactable = result;
    // Raised on every test, even with an unchanged result, since the missing items may differ. It
    // comes after missingItems and interactable are set, so listeners can read both.
    FullfillableTested.Raise();
    return result;
}

void CM_RecreationalScreen::UpdateStartButton() {
    engine::Button* button = startButton.Get();
    ActionObject* action = currentActionObject.Get();
    if (!button) return;
    // With no data or no action the button is switched off instead of keeping its last state.
    button->SetInteractable(currentActionData && action && CanStart(*currentActionData, *action));
}

void CM_RecreationalScreen::UpdateActionText() {}

// Builds every text anew from the row, so it can serve both the opening and a language change.
// Without a row just the buttons and the extra line are set.
void CM_RecreationalScreen::UpdateTexts() {
    const LocalisationUI& ui = Localisation::ui();
    if (ActionData* row = currentActionData.get()) {
        const keys::DistrictKey where = district();
        const MemberData::Gender contact = row->Supporter();
        std::string title = Localisation::vars().ActionName(row->actionKey, where, contact);
        std::string text = row->ActionTexts().description;
        const std::string placeholder = "{district}";
        // The search starts over after each replacement, so a description that names the district
        // several times is filled in completely.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder))
            text.replace(at, placeholder.size(), LocalisationVariables::District(where));
        text = Localisation::ReplaceFixCharacters(std::move(text));
        if (CM_ActionMarker* marker = actionMarker.Get()) {
            title = marker->ReplaceMyInvolved(title);
            text = marker->ReplaceMyInvolved(text);
        }
        // Runs after the marker has put its names in, so gender tokens that come with the replaced
        // text are resolved as well.
        text = Localisation::ReplaceGenderTextToken(std::move(text), contact, 0);
        if (engine::Text* t = m_ActionTitle.Get()) t->SetText(title);
        if (engine::Text* t = m_ActionDescription.Get()) t->SetText(text);
    }
    if (engine::Text* t = startButtonText.Get())
        t->SetText(ui.ActionText(LocalisationUI::Action::Assign));
    if (engine::Text* t = cancelButtonText.Get())
        t->SetText(ui.ActionText(LocalisationUI::Action::Cancel));
    if (engine::Text* t = extraInfoText.Get())
        t->SetText(Localisation::texts().ShortUItext(VOVER::ShortUItext::Recreational_AllJoin));
}

void CM_RecreationalScreen::ShowLocationPicture() {
    if (!currentActionData) return;
    // The icon is set before the background is tested, so a card without a background still shows
    // its type.
    if (engine::Image* icon = m_typeIcon.Get())
        icon->SetVectorImage(
            engine::Picture::Of(IconManager::GetSVG(currentActionData->actionType)));
    engine::Image* background = m_background.Get();
    if (!background) return;
    IconManager::SVG picture = IconManager::ActionPic(*currentActionData);
    if (!picture)
        engine::Log::Warning("No image found for " +
                             engine::Enum<keys::Location>::Name(currentActionData->location));
    background->SetVectorImage(engine::Picture::Of(picture));
}

// Fills one portrait per active member and hides the slots left over. With 3 active members and 5
// portraits, the last two slots are switched off.
void CM_RecreationalScreen::FillPortraits() {
    RunState* run = RunState::Current();
    // The two tests are equal when both are false, so this leaves for types that are neither
    // recreational nor leader. Those do not have everyone join.
    if (!run || !currentActionData ||
        IsRecreational(*currentActionData) == IsLeader(*currentActionData))
        return;
    size_t next = 0;
    for (const RunState::MemberRef& member : run->allMemberData) {
        if (!member || !member->IsMemberActive()) continue;
        if (next >= memberPortraits.size()) {
            engine::Log::Warning("Action\tMore active members than portraits; " +
                                 member->fullName() + " is not shown");
            continue;
        }
        if (PortraitContainer* portrait = memberPortraits[next].Get()) {
            if (engine::GameObject* slot = portrait->gameObject().Parent()) slot->SetActive(true);
            portrait->gameObject().SetActive(true);
            portrait->Fill(member->portraitDataSVG, member->IsMemberInjured());
        }
        // The index moves on even if the portrait reference is empty, so that entry's member is
        // not shown but the following ones keep their places.
        ++next;
    }
    for (; next < memberPortraits.size(); ++next)
        if (PortraitContainer* portrait = memberPortraits[next].Get())
            if (engine::GameObject* slot = portrait->gameObject().Parent()) slot->SetActive(false);
}

void CM_RecreationalScreen::PlayClickSound() { SoundManager::Play(SoundManager::UI::MouseClick); }

void CM_RecreationalScreen::ToggleFoldOuts(bool open) {
    if (MissionFoldOutManager* foldOuts = MissionFoldOutManager::Instance())
        foldOuts->ToggleFoldOuts(open);
}

void CM_RecreationalScreen::CloseScreen() { UI_Management::Close(this); }

// Drops both references to the action before it is destroyed, so neither the screen nor the run
// still points to it.
void CM_RecreationalScreen::ReleaseAction() {
    currentActionObject = {};
    if (RunState* run = RunState::Current()) run->currentActionObject = {};
}

// Shared start of confirm and cancel. Without an action it closes the screen itself and returns
// null, and the caller must then stop, as there is nothing left to keep or destroy.
ActionObject* CM_RecreationalScreen::BeginExit() {
    ActionObject* action = currentActionObject.Get();
    if (!action) {
        CloseScreen();
        return nullptr;
    }
    PlayClickSound();
    ToggleFoldOuts(false);
    return action;
}

// Keeps the action and closes the card. It does not repeat the CanStart test; the start button's
// state is what holds the player to it.
void CM_RecreationalScreen::ClickConfirmButton() {
    ActionObject* action = BeginExit();
    if (!action) return;
    if (CM_ActionMarker* marker = actionMarker.Get())
        marker->connectedActionObject = engine::Ref<ActionObject>(action);
    RunState* run = RunState::Current();
    if (run && currentActionData &&
        (IsRecreational(*currentActionData) || IsLeader(*currentActionData))) {
        // A recreational or leader action takes every active member, so the other actions are
        // ended before the members are added to this one.
        EndOtherActions(action);
        for (const RunState::MemberRef& member : run->allMemberData)
            if (member && member->IsMemberActive()) member->AddMemberToAction(*action);
    }
    // Just the screen lets go of the action; the run's reference stays, unlike after a cancel.
    currentActionObject = {};
    if (CM_ActionMarker* marker = actionMarker.Get()) marker->UpdatePin();
    // The hint to end the turn is due once no active member is free. Empty and inactive entries
    // count as busy here, so they do not hold it back.
    if (run && TutorialManager::NotShownYet(VOVER::Tutorial::End_Turn) &&
        std::all_of(run->allMemberData.begin(), run->allMemberData.end(),
                    [](const RunState::MemberRef& m) {
                        return !m || !m->IsMemberActive() || m->weeksBusy > 0;
                    }))
        TutorialManager::Call(VOVER::Tutorial::End_Turn);
    CloseScreen();
}

// Leaves the action world as it was before the opening: an action that already existed goes
// through confirm, one created by this opening is cancelled.
void CM_RecreationalScreen::ClickNeutralCloseButton() {
    if (!currentActionObject) {
        CloseScreen();
        return;
    }
    PlayClickSound();
    if (alreadyExisted)
        ClickConfirmButton();
    else
        CancelActionScreen();
}

// Takes members off from the back until the list is empty. Each pass relies on the call removing
// its member from involvedMember, or the loop would not end.
void CM_RecreationalScreen::RemoveAllCurrentMember() {
    ActionObject* action = currentActionObject.Get();
    if (!action) return;
    while (!action->involvedMember.empty()) {
        RunState::MemberRef member = action->involvedMember.back();
        // A member whose current action is this one is released from the member's side. One who
        // points elsewhere is just struck from this list, so the other assignment stays intact.
        if (member->GetCurrentActionObject() == action)
            member->RemoveMemberFromAction();
        else
            action->RemoveMember(member);
    }
}

// Undoes the planning and destroys the action. The pointer is invalid after DestroyImmediate, so
// items, members and references are dealt with before it.
void CM_RecreationalScreen::CancelActionScreen() {
    ActionObject* action = BeginExit();
    if (!action) return;
    // The packed items belong to the action object and would be lost with it, so they go back
    // first.
    if (action->actionStartedThisWeek) action->RefundMissionInventory();
    RemoveAllCurrentMember();
    ReleaseAction();
    engine::DestroyImmediate(&action->gameObject());
    if (CM_ActionMarker* marker = actionMarker.Get()) {
        // The marker must let go of the action before its pin is redrawn.
        marker->connectedActionObject = {};
        marker->UpdatePin();
    }
    CloseScreen();
}

// Ends the run's actions from last to first, working on a copied list so that changes to the run's
// children do not disturb the loop. A null argument would end all of them.
void CM_RecreationalScreen::EndOtherActions(ActionObject* remaining) {
    std::vector<ActionObject*> actions = RunActions();
    for (size_t i = actions.size(); i-- > 0;)
        if (actions[i] != remaining) actions[i]->ForceEndAction();
}

// Finishes the action on the card before another one is opened. currentActionData must still be
// the previous action's, as its key is used for the search.
void CM_RecreationalScreen::SwapScreenClose() {
    engine::Log::Warning("Called outdated function");
    if (currentActionData)
        for (ActionObject* action : RunActions()) {
            if (action->actionKey != currentActionData->actionKey) continue;
            currentActionObject = engine::Ref<ActionObject>(action);
            // A normal action with 1 member and a minMember of 2 is too few and gets cancelled.
            // Other mission types are exempt, since their members join on confirm.
            const bool tooFew =
                currentActionData->missionType == keys::MissionType::Normal &&
                static_cast<int>(action->involvedMember.size()) < currentActionData->minMember;
            // A running action from an earlier week keeps what it holds: a cancel would
            // destroy its packed items with it.
            alreadyExisted = !tooFew;
            if (tooFew)
                CancelActionScreen();
            else if (!action->actionStartedThisWeek)
                ClickNeutralCloseButton();
            else
                ClickConfirmButton();
            // One match is enough, and after a cancel the matched pointer is no longer valid.
            break;
        }
    // Covers the cases in which no exit ran, because there was no data or no action with that key.
    if (IsVisible()) CloseScreen();
    if (GlobalEvent::ScreenActive_Action.HasSubscribers())
        GlobalEvent::ScreenActive_Action.Raise(false);
}
