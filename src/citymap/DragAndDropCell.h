#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

class DragAndDropItem;
class DragAndDropUnit;

// clang-format off
#define DRAG_AND_DROP_CELL_TYPE_VALUES(X) \
    X(Swap, 0) X(DropOnly, 1) X(DragOnly, 2) X(ActionMemberSlot, 3) X(MemberBarSlot, 4) \
    X(GameItemSlot, 5) X(GARBAGE_BIN, 666)
#define DRAG_AND_DROP_TRIGGER_VALUES(X) \
    X(DropRequest, 0) X(DropEventEnd, 1) X(ItemAdded, 2) X(ItemWillBeDestroyed, 3)
// clang-format on

// A place that holds at most one dragged thing and takes drops; its controller unit above it
// turns the drops into moves of members and items.
class DragAndDropCell : public engine::Behaviour, public engine::IDropHandler {
public:
    ENGINE_NESTED_ENUM(CellType, int, DRAG_AND_DROP_CELL_TYPE_VALUES)
    ENGINE_NESTED_ENUM(TriggerType, int, DRAG_AND_DROP_TRIGGER_VALUES)

    struct DropEventDescriptor {
        TriggerType triggerType = TriggerType::DropRequest;
        engine::Ref<DragAndDropCell> sourceCell;
        engine::Ref<DragAndDropCell> destinationCell;
        engine::Ref<DragAndDropItem> item;
        bool permission = false;
    };

    int cellSlotID = 0;
    CellType cellType = CellType::Swap;
    bool unlimitedSource = false;
    engine::Ref<DragAndDropItem> myDadItem;
    engine::Ref<DragAndDropUnit> refControllerUnit;

    void OnDrop(engine::PointerEventData& eventData) override;
    void PlaceItem(DragAndDropItem* item);
    // As PlaceItem, keeping what the cell holds and telling nobody.
    void PlaceCharacterIcon(DragAndDropItem* item);
    void DestroyItem();
    void RemoveItem() { DestroyItem(); }
    void AddItem(DragAndDropItem* newItem);
    DragAndDropItem* GetItem() const { return myDadItem.Get(); }
    void UpdateMyItem();
    static void SwapItems(DragAndDropCell* firstCell, DragAndDropCell* secondCell);
    void SendNotification(DropEventDescriptor& desc);
    bool SendRequest(DropEventDescriptor& desc);
    void OnAnyItemDragStart(DragAndDropItem* item);
    void OnAnyItemDragEnd(DragAndDropItem* item);
    void UpdateBackgroundState() {}

    DragAndDropUnit* ControllerUnit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine NotifyOnDragEnd(DropEventDescriptor desc);
    // The item moved here, a copy of it when it came from a cell that hands out copies.
    DragAndDropItem* Adopt(DragAndDropItem* item);
};

// The owner of a group of cells: it numbers them and turns their drops into moves in the
// inventory on its object, and (above this layer) into members placed on an action.
class DragAndDropUnit : public engine::Behaviour {
public:
    static constexpr std::string_view kNotification = "OnSimpleDragAndDropEvent";

    // Logs only; a drop is never refused here.
    virtual void OnSimpleDragAndDropEvent(DragAndDropCell::DropEventDescriptor& desc);
    virtual void AddPlacedMemberToAction(DragAndDropItem& item, DragAndDropCell& droppedOnto);
    virtual void RemovePlacedMemberFromAction(DragAndDropItem& item);
    void ShiftItem(DragAndDropItem& ddItem, DragAndDropCell& source, DragAndDropCell& target);
    virtual void ApplyItem(DragAndDropCell& itemSource, const std::shared_ptr<MemberData>& member);
    void AddItemInFreeCell(DragAndDropItem* item);
    void RemoveFirstItem();
    void NumberCells();

    static std::string UnitName(DragAndDropCell* cell);

protected:
    void Start() override { NumberCells(); }
};
