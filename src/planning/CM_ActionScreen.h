#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "planning/CM_RecreationalScreen.h"

class DragAndDropCell;
class DragAndDropItem;

// The screen of normal missions: member slots with required and optional labels, the
// portraits of up to two additional characters, and what the action held at opening so the
// neutral close can put an existing action back as it was.
class CM_ActionScreen : public CM_RecreationalScreen {
public:
    static constexpr int kSlotCount = ActionObject::MAX_involvedMember;

    static inline engine::Ref<CM_ActionScreen> Instance;

    engine::Ref<engine::Text> missionInventoryText;
    // Each slot: its label is the first text among its children; a member placed in it is
    // named by `slotMembers` at the same index.
    std::vector<engine::Ref<engine::GameObject>> memberSlots;
    std::vector<MemberRef> slotMembers;
    engine::Ref<engine::GameObject> involvedNonMemberContainer;
    std::vector<MemberRef> involvedNonMemberChars;
    engine::Color memberIsRequired{1, 0, 0, 1};
    engine::Color memberIsOptional{0, 0, 0, 1};
    std::vector<MemberRef> originalMemberList;
    std::optional<std::vector<ItemData>> originalMissionInventory;
    bool attached_RefreshMember = false;
    // Raised after every change of the slots, so their view redraws.
    engine::Event<> SlotsChanged;

    void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker& starter,
                              bool draggedMember) override;
    void ReOpenExisting(ActionObject& actionObject) override;
    ActionObject* CreateActionObject(const ActionData::Ref& actionData) override;
    void ClickConfirmButton() override;
    void ClickNeutralCloseButton() override;
    void CancelActionScreen() override;
    void RemoveAllCurrentMember() override;
    void UpdateStartButton() override;
    void UpdateTexts() override;

    void AddMember(const MemberRef& pickedMemberData);
    void RemoveMember(const MemberRef& memberToRemove);
    // What a drop on a slot and a take-off do; false when the slot cannot take it.
    bool PlaceInSlot(int slot, const MemberRef& member);
    bool TakeFromSlot(int slot);
    int FirstFreeSlot() const;
    // The drag-and-drop cell of a slot, and the slot of a cell (-1 for none).
    DragAndDropCell* SlotCell(int slot) const;
    int SlotOf(const DragAndDropCell* cell) const;
    // A member button of the bar goes into the first free slot by the drop a drag ends with;
    // false when no slot took it.
    bool DropInFirstFreeSlot(DragAndDropItem& barItem);
    // The member of the drag in progress goes into the first free slot.
    void AddDraggedWithVisualisation();
    void InitialiseAdditionals();
    void Attach_RefreshMember(bool connect);
    void RestoreOriginalMemberList();
    void UpdateMemberSlotDescriptions();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshMember(MemberData& member);
    // The members kept in the slots while the screen is closed, back in slot order.
    void SlotsFromAction();
    void RestoreInventorySnapshot();
    // After every change of the slots: the cells hold the copies of the members placed, then
    // the view redraws.
    void SlotsMoved();
    void SyncSlotCells();
    // Set while a cell's own drop or removal tells the screen, which then leaves the cells to it.
    bool cellsDriving_ = false;
    engine::SubscriptionId refreshSubscription_ = 0;
};
