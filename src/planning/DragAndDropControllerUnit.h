#pragma once

#include <functional>
#include <memory>

#include "base/MemberData.h"
#include "citymap/DragAndDropCell.h"

// The owner of a panel's cells on the action screens: besides the item moves of its base it
// puts the members dropped on its slots on the screen's action and takes them off again.
class DragAndDropControllerUnit : public DragAndDropUnit {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    // The action screen and the aptitude tester that follow the slots; the screen registers
    // them while it lives.
    struct ActionScreenLink {
        // The member and the slot it was dropped on.
        std::function<void(const MemberRef&, DragAndDropCell&)> addMember;
        std::function<void(const MemberRef&)> removeMember;
        std::function<void(const MemberRef&, bool)> toggleMemberAvailability;
    };
    static inline ActionScreenLink actionScreen;

    void AddPlacedMemberToAction(DragAndDropItem& item, DragAndDropCell& droppedOnto) override;
    void RemovePlacedMemberFromAction(DragAndDropItem& item) override;

    // The drag's sounds and cursor, from the layers this one sits on.
    static void InstallDragHooks();

protected:
    void Awake() override { InstallDragHooks(); }
};
