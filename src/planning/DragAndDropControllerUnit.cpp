/*
 * Links the drop slots of a panel to the action screen currently registered in the static
 * `actionScreen`. A dropped member is first put into the slot's own button and then handed to the
 * screen; a removed one is looked up in the run and then reported to the screen. The callbacks may
 * be empty and are tested before each call.
 */
#include "planning/DragAndDropControllerUnit.h"

#include <string>

#include "audio/SoundManager.h"
#include "base/RunState.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/UserInput.h"

// The hooks are static and capture nothing, so each further unit that wakes merely installs the
// same ones again.
void DragAndDropControllerUnit::InstallDragHooks() {
    DragAndDropItem::hooks.grabSound = [] { SoundManager::Play(SoundManager::UI::Character_Grab); };
    DragAndDropItem::hooks.dropSound = [] { SoundManager::Play(SoundManager::UI::Character_Drop); };
    DragAndDropItem::hooks.cursorVisible = [](bool visible) { UserInput::CursorVisible(visible); };
}

void DragAndDropControllerUnit::AddPlacedMemberToAction(DragAndDropItem& item,
                                                        DragAndDropCell& droppedOnto) {
    DragAndDropMember* carried = item.MemberButton();
    if (!carried) {
        engine::Log::Error("Dropped item didn't carry Member");
        return;
    }
    MemberRef member = carried->DraggedMember();
    if (!member) {
        engine::Log::Error("Tried to add NULL Member");
        return;
    }
    engine::Log::Info("Add member " + member->fullName() + " to action");
    // The slot is brought up to date before its item is asked for, since the member goes into that
    // item's button.
    droppedOnto.UpdateMyItem();
    DragAndDropItem* placed = droppedOnto.GetItem();
    if (DragAndDropMember* slotButton = placed ? placed->MemberButton() : nullptr) {
        slotButton->SetAllowedToTalk(false);
        slotButton->TakeMember(member);
    }
    droppedOnto.SetEnabled(true);
    if (actionScreen.addMember)
        actionScreen.addMember(member, droppedOnto);
    else
        engine::Log::Warning("DragAndDrop\tno action screen takes " + member->fullName());
}

void DragAndDropControllerUnit::RemovePlacedMemberFromAction(DragAndDropItem& item) {
    DragAndDropMember* carried = item.MemberButton();
    MemberRef shown = carried ? carried->DraggedMember() : nullptr;
    RunState* run = RunState::Current();
    if (!shown || !run) return;
    MemberRef member;
    // Matching by charID hands the screen the run's own object, whichever one the button carried.
    // A member the run does not list ends the removal without any callback.
    for (const MemberRef& candidate : run->allMemberData)
        if (candidate && candidate->charID == shown->charID) member = candidate;
    if (!member) return;
    engine::Log::Info("Removing " + member->fullName() + " from " +
                      engine::Enum<keys::ActionKey>::Name(member->currentActionKey));
    // The member leaves the action first and is reported to the availability callback afterwards.
    if (actionScreen.removeMember) actionScreen.removeMember(member);
    if (actionScreen.toggleMemberAvailability) actionScreen.toggleMemberAvailability(member, false);
}
