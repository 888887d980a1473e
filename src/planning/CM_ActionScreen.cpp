/*
 * Keeps three records of the members on a mission in step: the slot list, the action's own member
 * list and the copied buttons shown in the drag-and-drop cells. Placing or taking off a member
 * changes the slot list first, then the action through AddMember or RemoveMember, and ends in
 * SlotsMoved, which makes the cells match and raises SlotsChanged. Opening clears what an earlier
 * opening left before the base class opens the screen, and ReOpenExisting then takes the snapshots
 * that the neutral close puts back. Cell drops arrive through two handlers that exist while the
 * screen is enabled.
 */
#include "planning/CM_ActionScreen.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "planning/CM_MissionInventoryController.h"
#include "planning/DragAndDropControllerUnit.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

// Members are compared by charID, not by pointer. A null matches nothing, not even another null,
// so an empty slot never counts as holding the member looked for.
bool Same(const std::shared_ptr<MemberData>& a, const std::shared_ptr<MemberData>& b) {
    return a && b && a->charID == b->charID;
}

}  // namespace

void CM_ActionScreen::OnEnable() {
    Instance = engine::Ref<CM_ActionScreen>(this);
    // The cells' drops reach the slots through the same operations as the keys.
    engine::Ref<CM_ActionScreen> self(this);
    // The handlers outlive this call, so they hold a Ref and ask it for the screen on each drop,
    // doing nothing when it is gone.
    DragAndDropControllerUnit::actionScreen.addMember = [self](const MemberRef& member,
                                                               DragAndDropCell& cell) {
        CM_ActionScreen* screen = self.Get();
        if (!screen) return;
        // A cell that is not one of the slots gives -1 and the first free slot is used instead.
        // With all slots taken the value stays -1, which PlaceInSlot refuses.
        int slot = screen->SlotOf(&cell);
        if (slot < 0) slot = screen->FirstFreeSlot();
        screen->PlaceInSlot(slot, member);
    };
    DragAndDropControllerUnit::actionScreen.removeMember = [self](const MemberRef& member) {
        CM_ActionScreen* screen = self.Get();
        if (!screen) return;
        // The cell is already giving up its item, so TakeFromSlot must update the list and the
        // action without SyncSlotCells touching the cells in the middle of it.
        screen->cellsDriving_ = true;
        for (size_t i = 0; i < screen->slotMembers.size(); ++i)
            if (Same(screen->slotMembers[i], member)) screen->TakeFromSlot(static_cast<int>(i));
        screen->cellsDriving_ = false;
    };
}

void CM_ActionScreen::OnDisable() {
    // Cleared only while it still points here, so a screen that has registered itself since then
    // keeps its place.
    if (Instance.Get() == this) Instance = {};
    DragAndDropControllerUnit::actionScreen.addMember = nullptr;
    DragAndDropControllerUnit::actionScreen.removeMember = nullptr;
}

void CM_ActionScreen::OnDestroy() {
    // The cells go with the scene; copies made or moved now would outlive it.
    cellsDriving_ = true;
    CM_RecreationalScreen::OnDestroy();
    Attach_RefreshMember(false);
    if (Instance.Get() == this) Instance = {};
}

void CM_ActionScreen::InitiateActionScreen(const ActionData::Ref& actionData,
                                           CM_ActionMarker& starter, bool draggedMember) {
    // Both snapshots are emptied before the base opens the screen, so a neutral close cannot
    // restore the members or inventory of a different action.
    originalMemberList.clear();
    originalMissionInventory.reset();
    slotMembers.assign(kSlotCount, nullptr);
    // What an earlier opening left in the cells goes before any drop lands there.
    SyncSlotCells();
    CM_RecreationalScreen::InitiateActionScreen(actionData, starter, draggedMember);
    ActionObject* action = currentActionObject.Get();
    // A member dragged onto the marker is added only to an action started this week, the same
    // condition PlaceInSlot sets.
    if (interactable && draggedMember && action && action->actionStartedThisWeek)
        AddDraggedWithVisualisation();
    InitialiseAdditionals();
    Attach_RefreshMember(true);
    UpdateStartButton();
    SlotsMoved();
}

void CM_ActionScreen::ReOpenExisting(ActionObject& actionObject) {
    CM_RecreationalScreen::ReOpenExisting(actionObject);
    if (CM_MissionInventoryController* packed = CM_MissionInventoryController::instance.Get())
        packed->SetActionObject(&actionObject);
    // The snapshots are taken before the player can change anything on the screen. The member list
    // is copied as a list, so later additions and removals on the action do not reach it.
    originalMissionInventory = actionObject.missionInventory.Copy();
    originalMemberList = actionObject.involvedMember;
    SlotsFromAction();
}

ActionObject* CM_ActionScreen::CreateActionObject(const ActionData::Ref& actionData) {
    ActionObject* action = CM_RecreationalScreen::CreateActionObject(actionData);
    if (CM_MissionInventoryController* packed = CM_MissionInventoryController::instance.Get())
        packed->SetActionObject(action);
    return action;
}

// Rebuilds the slots from the action's member list, packed from slot 0 upwards. Gaps are not kept:
// a single member who was placed in slot 1 comes back in slot 0.
void CM_ActionScreen::SlotsFromAction() {
    slotMembers.assign(kSlotCount, nullptr);
    ActionObject* action = currentActionObject.Get();
    if (!action) return;
    for (size_t i = 0; i < action->involvedMember.size(); ++i) {
        // Members beyond the last slot stay on the action but are shown in no slot; the warning
        // reports both numbers.
        if (i >= slotMembers.size()) {
            engine::Log::Warning("Action\t" + KeyName(action->actionKey) + ": more members (" +
                                 std::to_string(action->involvedMember.size()) + ") than slots (" +
                                 std::to_string(slotMembers.size()) + ")");
            break;
        }
        slotMembers[i] = action->involvedMember[i];
    }
}

int CM_ActionScreen::FirstFreeSlot() const {
    for (size_t i = 0; i < slotMembers.size(); ++i)
        if (!slotMembers[i]) return static_cast<int>(i);
    return -1;
}

// Puts a member into a slot, whether it comes from the bar or from another slot. For example, with
// A in slot 0 and B in slot 1, placing A in slot 1 empties slot 0, takes B off the action and
// leaves A in slot 1.
bool CM_ActionScreen::PlaceInSlot(int slot, const MemberRef& member) {
    ActionObject* action = currentActionObject.Get();
    if (!member || !interactable || !action || !action->actionStartedThisWeek || slot < 0 ||
        slot >= static_cast<int>(slotMembers.size()))
        return false;
    ActionObject* other = member->GetCurrentActionObject();
    // A member bound to another action from an earlier week cannot be pulled away; one on an
    // action started this week can.
    if (other && other != action && !other->actionStartedThisWeek) return false;
    // The member's old slot is emptied before the target is looked at. If a member is dropped on
    // the slot it already holds, the target is then empty and the member is not removed as its own
    // predecessor.
    for (MemberRef& placed : slotMembers)
        if (Same(placed, member)) placed = nullptr;
    if (MemberRef previous = slotMembers[static_cast<size_t>(slot)]) RemoveMember(previous);
    // The slot is filled before AddMember, because that call refreshes the slot labels and a label
    // is hidden only when the slot list and the action both hold the member.
    slotMembers[static_cast<size_t>(slot)] = member;
    AddMember(member);
    SlotsMoved();
    return true;
}

bool CM_ActionScreen::TakeFromSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slotMembers.size())) return false;
    // A copy of the reference, since the slot is emptied before the member is taken off the
    // action.
    MemberRef member = slotMembers[static_cast<size_t>(slot)];
    ActionObject* action = currentActionObject.Get();
    if (!member || !action || !action->actionStartedThisWeek) return false;
    slotMembers[static_cast<size_t>(slot)] = nullptr;
    RemoveMember(member);
    SlotsMoved();
    return true;
}

// Returns null for an index out of range, a slot object that is gone or one without a cell, so the
// -1 of FirstFreeSlot can be passed straight in.
DragAndDropCell* CM_ActionScreen::SlotCell(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(memberSlots.size())) return nullptr;
    engine::GameObject* object = memberSlots[static_cast<size_t>(slot)].Get();
    return object ? object->GetComponent<DragAndDropCell>() : nullptr;
}

int CM_ActionScreen::SlotOf(const DragAndDropCell* cell) const {
    // The test of the cell in the loop condition matters: a slot without a cell gives null, which
    // a null argument would otherwise match.
    for (int i = 0; cell && i < static_cast<int>(memberSlots.size()); ++i)
        if (SlotCell(i) == cell) return i;
    return -1;
}

namespace {

// The cell refreshes its item before it is read, so the answer follows what sits in the cell now.
// Null when there is no item, no member button or no member.
CM_ActionScreen::MemberRef ShownIn(DragAndDropCell& cell) {
    cell.UpdateMyItem();
    DragAndDropItem* item = cell.GetItem();
    DragAndDropMember* button = item ? item->MemberButton() : nullptr;
    return button ? button->DraggedMember() : nullptr;
}

// The bar's own button of a member, which the slots copy.
DragAndDropItem* BarItemOf(const CM_ActionScreen::MemberRef& member) {
    for (DragAndDropCell* cell : engine::FindObjectsOfType<DragAndDropCell>(false)) {
        if (cell->cellType != DragAndDropCell::CellType::MemberBarSlot) continue;
        if (Same(ShownIn(*cell), member)) return cell->GetItem();
    }
    return nullptr;
}

}  // namespace

// Makes the cells match the slot list in two steps per slot: a copy of the wrong member is
// removed, then a missing copy is made from the bar's button. A cell that already shows the right
// member is left alone, so repeated calls do no harm.
void CM_ActionScreen::SyncSlotCells() {
    // A closed screen keeps no copies: the action itself holds its members until it reopens.
    const bool open = IsVisible();
    for (int i = 0; i < static_cast<int>(memberSlots.size()); ++i) {
        DragAndDropCell* cell = SlotCell(i);
        if (!cell) continue;
        const MemberRef wanted = open && i < static_cast<int>(slotMembers.size())
                                     ? slotMembers[static_cast<size_t>(i)]
                                     : nullptr;
        MemberRef shown = ShownIn(*cell);
        // With nothing wanted, Same is false and whatever is shown goes. That is how closing the
        // screen empties the cells.
        if (shown && !Same(shown, wanted)) {
            DragAndDropItem* stale = cell->GetItem();
            // A member still on an action stays off the bar's drags, as the bar left it.
            if (!shown->GetCurrentActionObject())
                stale->TurnMemberBarMemberButtonDragAndDropBackOn();
            // The old copy leaves the cell before it is destroyed and the cell then refreshes its
            // item, so the placement below starts from an empty cell.
            stale->transform().SetParent(nullptr, false);
            engine::Destroy(&stale->gameObject());
            cell->UpdateMyItem();
            shown = nullptr;
        }
        if (!wanted || shown) continue;
        DragAndDropItem* original = BarItemOf(wanted);
        // Without a button in the bar there is nothing to copy. The member stays in the slot list
        // and on the action, and the next sync tries again.
        if (!original) continue;
        cell->PlaceCharacterIcon(original);
        DragAndDropItem* copy = cell->GetItem();
        if (DragAndDropMember* button = copy ? copy->MemberButton() : nullptr) {
            button->SetAllowedToTalk(false);
            button->TakeMember(wanted);
        }
        // While the copy sits in the slot the bar's button cannot be dragged, so the same member
        // is not offered twice. Removing the copy turns dragging back on once the member is on no
        // action.
        if (DragAndDropMember* barButton = original->MemberButton())
            barButton->SetDragAndDrop(false);
    }
}

void CM_ActionScreen::SlotsMoved() {
    if (!cellsDriving_) SyncSlotCells();
    SlotsChanged.Raise();
}

// Plays a whole drag in code, from begin through drop to end, so that this way of adding a member
// passes the same checks as a drag by hand.
bool CM_ActionScreen::DropInFirstFreeSlot(DragAndDropItem& barItem) {
    DragAndDropCell* cell = SlotCell(FirstFreeSlot());
    if (!cell || !cell->Enabled() || !barItem.Enabled() || DragAndDropItem::dragDisabled)
        return false;
    DragAndDropMember* button = barItem.MemberButton();
    // Read before the drag starts, because the slots are searched for this member afterwards.
    const MemberRef member = button ? button->DraggedMember() : nullptr;
    engine::PointerEventData event;
    barItem.OnBeginDrag(event);
    // The item may refuse to start the drag. It is then not the dragged item, and no drop may
    // follow.
    if (DragAndDropItem::draggedItem.Get() != &barItem) return false;
    cell->OnDrop(event);
    barItem.OnEndDrag(event);
    // Success is read from the slot list, since the drop reports nothing back and PlaceInSlot may
    // have refused the member.
    return member && std::any_of(slotMembers.begin(), slotMembers.end(),
                                 [&](const MemberRef& m) { return Same(m, member); });
}

// Changes the action only. The caller sets the slot list, as PlaceInSlot does beforehand and
// RestoreOriginalMemberList does at its end.
void CM_ActionScreen::AddMember(const MemberRef& pickedMemberData) {
    ActionObject* action = currentActionObject.Get();
    if (!action) {
        engine::Log::Error("no action object");
        return;
    }
    if (!pickedMemberData) return;
    pickedMemberData->AddMemberToAction(*action);
    UpdateStartButton();
    UpdateActionText();
}

void CM_ActionScreen::RemoveMember(const MemberRef& memberToRemove) {
    // A member on no action is skipped, so removing the same member twice has no further effect.
    if (!memberToRemove || !memberToRemove->GetCurrentActionObject()) return;
    memberToRemove->RemoveMemberFromAction();
    UpdateStartButton();
    UpdateActionText();
}

void CM_ActionScreen::AddDraggedWithVisualisation() {
    DragAndDropItem* item = DragAndDropItem::draggedItem.Get();
    DragAndDropMember* button = item ? item->MemberButton() : nullptr;
    MemberRef dragged = button ? button->DraggedMember() : nullptr;
    ActionObject* action = currentActionObject.Get();
    // Nothing is added once the action holds three members; with two, the dragged one can still
    // become the third.
    if (!action || !dragged || action->involvedMember.size() > 2) return;
    // The drag is still running, so the first free slot takes it as its drop.
    if (DragAndDropCell* cell = SlotCell(FirstFreeSlot())) {
        engine::PointerEventData event;
        cell->OnDrop(event);
        // The drop counts as delivered only if the same item is still the dragged one after the
        // cell has handled it.
        DragAndDropItem::dropDelivered = DragAndDropItem::draggedItem.Get() == item;
        return;
    }
    // Reached when there is no free slot or the slot has no cell. A full screen passes -1 and is
    // refused; otherwise the member is placed without a drop.
    PlaceInSlot(FirstFreeSlot(), dragged);
}

// Chooses the additional characters from the action's key or type, then fills the portraits. The
// list is rebuilt from nothing at each opening, and ClickConfirmButton hands it to the action.
void CM_ActionScreen::InitialiseAdditionals() {
    involvedNonMemberChars.clear();
    ActionData* row = currentActionData.get();
    ArrestController* arrests = ArrestController::instance.Get();
    HideoutController* hideouts = HideoutController::instance.Get();
    // These two keys are tested before the action type, so for them the member with an arrested
    // spouse is used whatever the type says.
    if (row && arrests &&
        (row->actionKey == keys::ActionKey::SEARCH_FOR_PARTNER ||
         row->actionKey == keys::ActionKey::FREE_PARTNER)) {
        if (MemberRef member = ArrestController::GetMemberWithArrestedSpouse()) {
            involvedNonMemberChars.push_back(member);
            // The spouse is held weakly and may no longer exist; the member is then shown alone.
            if (MemberRef spouse = member->spouse.lock()) involvedNonMemberChars.push_back(spouse);
        }
    } else if (row) {
        switch (row->actionType) {
            case keys::ActionType::FREE_A_PERSON:
                if (arrests)
                    involvedNonMemberChars = arrests->EnshureArrested(
                        PersecutedData::Origin::PoliticalPrisoner, 2, district());
                break;
            case keys::ActionType::HIDE_A_PERSON:
                if (arrests) involvedNonMemberChars = arrests->GetUncaredPersecuted(2);
                break;
            case keys::ActionType::GIVE_SUPPLIES:
                if (hideouts) involvedNonMemberChars = hideouts->GetInhabitants(row->actionKey);
                break;
            case keys::ActionType::SAVE_A_PERSON:
                if (arrests) involvedNonMemberChars = arrests->GetUncaredPersecuted(2);
                // Hidden people fill the list up to two: with one persecuted person found, 2 - 1 =
                // 1 is asked for, with none, 2.
                if (hideouts && involvedNonMemberChars.size() <= 1)
                    for (const MemberRef& hidden : hideouts->MostHungryHidden(
                             2 - static_cast<int>(involvedNonMemberChars.size())))
                        involvedNonMemberChars.push_back(hidden);
                break;
            case keys::ActionType::FREE_MEMBER:
                if (arrests)
                    if (MemberRef freed =
                            ArrestController::IsUsable_FreeArrestedMember(row->actionKey))
                        involvedNonMemberChars.push_back(freed);
                break;
            default:
                break;
        }
    }
    // Nulls go before the list is cut to its maximum, so they take no place from a real character,
    // and the portraits below can dereference each entry.
    std::erase(involvedNonMemberChars, nullptr);
    if (involvedNonMemberChars.size() > static_cast<size_t>(ActionObject::MAX_additionalChars))
        involvedNonMemberChars.resize(ActionObject::MAX_additionalChars);
    engine::GameObject* container = involvedNonMemberContainer.Get();
    if (!container) return;
    container->SetActive(!involvedNonMemberChars.empty());
    std::vector<PortraitContainer*> portraits =
        container->GetComponentsInChildren<PortraitContainer>(true);
    // Portrait and character share an index. With one character and two portraits, the first is
    // filled and the parent object of the second is switched off.
    for (size_t i = 0; i < portraits.size(); ++i) {
        engine::GameObject* slot = portraits[i]->gameObject().Parent();
        if (!slot) continue;
        const bool shown = i < involvedNonMemberChars.size();
        slot->SetActive(shown);
        if (!shown) continue;
        const MemberData& person = *involvedNonMemberChars[i];
        portraits[i]->Fill(person.portraitDataSVG, false);
        if (engine::Text* name = slot->GetComponentInChildren<engine::Text>(true))
            name->SetText(person.fullName());
    }
}

void CM_ActionScreen::Attach_RefreshMember(bool connect) {
    // A second subscription would overwrite the stored id and leave the first one impossible to
    // remove, so a repeated call with the same value returns here. This also lets each closing
    // path disconnect without asking first.
    if (connect == attached_RefreshMember) return;
    if (connect)
        refreshSubscription_ = GlobalEvent::Member_ValueChanged.Subscribe(
            this, [this](MemberData& member) { RefreshMember(member); });
    else
        GlobalEvent::Member_ValueChanged.Unsubscribe(refreshSubscription_);
    attached_RefreshMember = connect;
}

// One match is enough, because SlotsMoved goes through all the slots.
void CM_ActionScreen::RefreshMember(MemberData& member) {
    for (const MemberRef& placed : slotMembers)
        if (placed && placed->charID == member.charID) {
            SlotsMoved();
            return;
        }
}

// Brings the action back to the members it had at opening. If it held A and B and now holds B and
// C, C is removed, B is left untouched and A is added. Removals come first, so the action does not
// have to hold both sets at once.
void CM_ActionScreen::RestoreOriginalMemberList() {
    ActionObject* action = currentActionObject.Get();
    if (!action) return;
    // A copy, because RemoveMember changes the action's own list during the loop.
    std::vector<MemberRef> now = action->involvedMember;
    for (size_t i = now.size(); i-- > 0;)
        if (std::none_of(originalMemberList.begin(), originalMemberList.end(),
                         [&](const MemberRef& m) { return Same(m, now[i]); }))
            RemoveMember(now[i]);
    for (const MemberRef& member : originalMemberList)
        if (std::none_of(action->involvedMember.begin(), action->involvedMember.end(),
                         [&](const MemberRef& m) { return Same(m, member); }))
            AddMember(member);
    SlotsFromAction();
}

void CM_ActionScreen::RestoreInventorySnapshot() {
    ActionObject* action = currentActionObject.Get();
    // A newly created action has no snapshot, so its inventory is left as it is.
    if (!action || !originalMissionInventory) return;
    action->RestoreInventoryState(*originalMissionInventory);
}

// Empty slots are labelled by counting on from the members already present. With a minimum of 2,
// one member placed and two empty slots, the first empty one counts 1 and is required, the second
// counts 2 and is optional.
void CM_ActionScreen::UpdateMemberSlotDescriptions() {
    ActionObject* action = currentActionObject.Get();
    const int minMember = currentActionData ? currentActionData->minMember : 0;
    int counter = action ? static_cast<int>(action->involvedMember.size()) : 0;
    for (size_t i = 0; i < memberSlots.size(); ++i) {
        engine::GameObject* slot = memberSlots[i].Get();
        if (!slot) continue;
        const MemberRef placed = i < slotMembers.size() ? slotMembers[i] : nullptr;
        // The slot list alone does not decide this: a member who has left the action by another
        // way no longer counts as filling the slot, and its label returns.
        const bool filled =
            placed && action &&
            std::any_of(action->involvedMember.begin(), action->involvedMember.end(),
                        [&](const MemberRef& m) { return Same(m, placed); });
        engine::Text* label = slot->GetComponentInChildren<engine::Text>(true);
        if (!label) continue;
        label->gameObject().SetActive(!filled);
        if (filled) continue;
        const bool required = counter < minMember;
        label->SetText(
            Localisation::ui().ActionText(required ? LocalisationUI::Action::MemberIsRequired
                                                   : LocalisationUI::Action::MemberIsOptional));
        label->SetColor(required ? memberIsRequired : memberIsOptional);
        ++counter;
    }
}

void CM_ActionScreen::UpdateStartButton() {
    UpdateMemberSlotDescriptions();
    CM_RecreationalScreen::UpdateStartButton();
}

void CM_ActionScreen::UpdateTexts() {
    CM_RecreationalScreen::UpdateTexts();
    if (engine::Text* t = missionInventoryText.Get())
        t->SetText(Localisation::ui().ActionText(LocalisationUI::Action::MissionInventory));
    // Before an action exists the slot labels are left alone.
    if (currentActionObject) UpdateMemberSlotDescriptions();
}

void CM_ActionScreen::ClickConfirmButton() {
    // Set before the base confirms, so the action already carries its additional characters while
    // the base handles it.
    if (ActionObject* action = currentActionObject.Get())
        action->additionalChars = involvedNonMemberChars;
    CM_RecreationalScreen::ClickConfirmButton();
    Attach_RefreshMember(false);
    // If the base has closed the screen by now, this sync removes the copies from the cells while
    // the slot list keeps its members.
    SlotsMoved();
}

void CM_ActionScreen::ClickNeutralCloseButton() {
    // Only an action that existed before this opening is put back, and this happens before the
    // base closes the screen.
    if (alreadyExisted && currentActionObject) {
        RestoreOriginalMemberList();
        RestoreInventorySnapshot();
    }
    CM_RecreationalScreen::ClickNeutralCloseButton();
    Attach_RefreshMember(false);
}

void CM_ActionScreen::CancelActionScreen() {
    CM_RecreationalScreen::CancelActionScreen();
    Attach_RefreshMember(false);
    // The slots are emptied after the base has cancelled; SlotsMoved then finds nothing wanted and
    // clears the cells.
    slotMembers.assign(kSlotCount, nullptr);
    SlotsMoved();
}

void CM_ActionScreen::RemoveAllCurrentMember() {
    CM_RecreationalScreen::RemoveAllCurrentMember();
    // Only the list is emptied here. The cells and the view follow at the next SlotsMoved.
    slotMembers.assign(kSlotCount, nullptr);
}
