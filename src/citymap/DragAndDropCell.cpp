#include "citymap/DragAndDropCell.h"

#include <vector>

#include "base/IInventoryController.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "members/InputDistributor.h"

namespace {

using CellType = DragAndDropCell::CellType;
using TriggerType = DragAndDropCell::TriggerType;

bool HoldsMemberButton(const DragAndDropItem* item) { return item && item->MemberButton(); }

void Settle(DragAndDropItem& item, DragAndDropCell& cell) {
    item.transform().SetParent(&cell.transform(), false);
    item.transform().SetLocalPosition({0, 0, 0});
    item.SetRaycast(true);
}

std::string ItemName(const DragAndDropItem* item) {
    return item ? item->gameObject().Name() : std::string();
}

}  // namespace

DragAndDropUnit* DragAndDropCell::ControllerUnit() {
    if (!refControllerUnit)
        refControllerUnit =
            engine::Ref<DragAndDropUnit>(gameObject().GetComponentInParent<DragAndDropUnit>(true));
    return refControllerUnit.Get();
}

void DragAndDropCell::OnEnable() {
    UpdateMyItem();
    DragAndDropItem::OnItemDragStartEvent.Subscribe(this, &DragAndDropCell::OnAnyItemDragStart);
    DragAndDropItem::OnItemDragEndEvent.Subscribe(this, &DragAndDropCell::OnAnyItemDragEnd);
}

void DragAndDropCell::OnDisable() {
    DragAndDropItem::OnItemDragStartEvent.Unsubscribe(this, &DragAndDropCell::OnAnyItemDragStart);
    DragAndDropItem::OnItemDragEndEvent.Unsubscribe(this, &DragAndDropCell::OnAnyItemDragEnd);
    StopAllCoroutines();
}

void DragAndDropCell::UpdateMyItem() {
    myDadItem =
        engine::Ref<DragAndDropItem>(gameObject().GetComponentInChildren<DragAndDropItem>());
}

void DragAndDropCell::OnAnyItemDragStart(DragAndDropItem* item) {
    if (cellType == CellType::GARBAGE_BIN) return;
    if (item && item->type == DragAndDropItem::Type::Member)
        for (DragAndDropCell* cell : engine::FindObjectsOfType<DragAndDropCell>(true)) {
            if (cell->cellType != CellType::MemberBarSlot) continue;
            DragAndDropItem* barItem = cell->GetItem();
            if (DragAndDropMember* button = barItem ? barItem->MemberButton() : nullptr)
                button->HideTooltip();
        }
    UpdateMyItem();
    if (DragAndDropItem* own = myDadItem.Get()) {
        own->SetRaycast(false);
        if (own == item && cellType == CellType::DropOnly)
            if (engine::GameObject* shown = DragAndDropItem::icon.Get()) shown->SetActive(false);
    }
    if (DragAndDropItem::hooks.cursorVisible) DragAndDropItem::hooks.cursorVisible(false);
}

void DragAndDropCell::OnAnyItemDragEnd(DragAndDropItem*) {
    UpdateMyItem();
    if (DragAndDropItem* own = myDadItem.Get()) own->SetRaycast(true);
    if (DragAndDropItem::hooks.cursorVisible) DragAndDropItem::hooks.cursorVisible(true);
}

void DragAndDropCell::OnDrop(engine::PointerEventData&) {
    UpdateMyItem();
    DragAndDropItem* dragged = DragAndDropItem::draggedItem.Get();
    if ((myDadItem || HoldsMemberButton(dragged)) && DragAndDropItem::hooks.dropSound)
        DragAndDropItem::hooks.dropSound();
    engine::GameObject* shown = DragAndDropItem::icon.Get();
    if (!shown || DragAndDropItem::dropDelivered) return;
    DragAndDropCell* source = DragAndDropItem::sourceCell.Get();
    if (shown->ActiveSelf() && dragged && source != this) {
        DropEventDescriptor desc;
        desc.sourceCell = engine::Ref<DragAndDropCell>(source);
        desc.destinationCell = engine::Ref<DragAndDropCell>(this);
        desc.item = engine::Ref<DragAndDropItem>(dragged);
        SendRequest(desc);
        if (gameObject().ActiveInHierarchy()) StartCoroutine(NotifyOnDragEnd(desc));
        DragAndDropUnit* unit = ControllerUnit();
        if (desc.permission) {
            switch (cellType) {
                case CellType::Swap: {
                    UpdateMyItem();
                    DragAndDropItem* own = myDadItem.Get();
                    if (source && source->cellType == CellType::Swap && own) {
                        DropEventDescriptor back;
                        back.sourceCell = engine::Ref<DragAndDropCell>(this);
                        back.destinationCell = engine::Ref<DragAndDropCell>(source);
                        back.item = engine::Ref<DragAndDropItem>(own);
                        SendRequest(back);
                        if (gameObject().ActiveInHierarchy()) StartCoroutine(NotifyOnDragEnd(back));
                        if (back.permission)
                            SwapItems(source, this);
                        else
                            PlaceItem(dragged);
                    } else {
                        PlaceItem(dragged);
                    }
                    break;
                }
                case CellType::DropOnly:
                    PlaceItem(dragged);
                    break;
                case CellType::ActionMemberSlot:
                    if (dragged->type != DragAndDropItem::Type::Member) break;
                    PlaceItem(dragged);
                    if (unit) unit->AddPlacedMemberToAction(*dragged, *this);
                    if (source) {
                        source->UpdateMyItem();
                        DragAndDropItem* left = source->GetItem();
                        if (DragAndDropMember* button = left ? left->MemberButton() : nullptr)
                            button->SetDragAndDrop(false);
                    }
                    break;
                case CellType::GameItemSlot:
                case CellType::GARBAGE_BIN:
                    if (dragged->type == DragAndDropItem::Type::Item && unit && source)
                        unit->ShiftItem(*dragged, *source, *this);
                    break;
                default:
                    break;
            }
        }
        UpdateMyItem();
        DragAndDropItem* here = myDadItem.Get();
        DragAndDropMember* button = here ? here->MemberButton() : nullptr;
        if (source && source->cellType == CellType::GameItemSlot &&
            dragged->type == DragAndDropItem::Type::Item && button && unit)
            unit->ApplyItem(*source, button->DraggedMember());
    }
    if (dragged && !dragged->GetCell()) engine::Destroy(&dragged->gameObject());
    UpdateMyItem();
    if (source) source->UpdateMyItem();
}

engine::Routine DragAndDropCell::NotifyOnDragEnd(DropEventDescriptor desc) {
    while (DragAndDropItem::draggedItem) co_await engine::WaitForEndOfFrame();
    desc.triggerType = TriggerType::DropEventEnd;
    SendNotification(desc);
}

DragAndDropItem* DragAndDropCell::Adopt(DragAndDropItem* item) {
    DragAndDropCell* from = item->GetCell();
    if (!from || !from->unlimitedSource) return item;
    engine::GameObject* copy = engine::Instantiate(item->gameObject(), &gameObject());
    DragAndDropItem* made = copy ? copy->GetComponent<DragAndDropItem>() : nullptr;
    if (!made) {
        engine::Log::Error("DragAndDrop\tcould not copy " + item->gameObject().Name() + " into " +
                           gameObject().Name());
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    made->type = item->type;
    return made;
}

void DragAndDropCell::PlaceItem(DragAndDropItem* item) {
    if (!item) return;
    DestroyItem();
    myDadItem = {};
    PlaceCharacterIcon(item);
}

void DragAndDropCell::PlaceCharacterIcon(DragAndDropItem* item) {
    if (!item) return;
    DragAndDropItem* placed = Adopt(item);
    if (!placed) return;
    Settle(*placed, *this);
    myDadItem = engine::Ref<DragAndDropItem>(placed);
}

void DragAndDropCell::DestroyItem() {
    UpdateMyItem();
    DragAndDropItem* item = myDadItem.Get();
    if (item) {
        DropEventDescriptor desc;
        desc.triggerType = TriggerType::ItemWillBeDestroyed;
        desc.sourceCell = engine::Ref<DragAndDropCell>(this);
        desc.destinationCell = engine::Ref<DragAndDropCell>(this);
        desc.item = engine::Ref<DragAndDropItem>(item);
        SendNotification(desc);
        if (item->type == DragAndDropItem::Type::Member) {
            item->TurnMemberBarMemberButtonDragAndDropBackOn();
            if (DragAndDropUnit* unit = ControllerUnit()) unit->RemovePlacedMemberFromAction(*item);
            // Out of the cell at once: the destroy itself waits for the end of the frame.
            item->transform().SetParent(nullptr, false);
            engine::Destroy(&item->gameObject());
        }
    }
    myDadItem = {};
}

void DragAndDropCell::AddItem(DragAndDropItem* newItem) {
    if (!newItem) return;
    PlaceItem(newItem);
    DropEventDescriptor desc;
    desc.triggerType = TriggerType::ItemAdded;
    desc.sourceCell = engine::Ref<DragAndDropCell>(this);
    desc.destinationCell = engine::Ref<DragAndDropCell>(this);
    desc.item = myDadItem;
    SendNotification(desc);
}

void DragAndDropCell::SwapItems(DragAndDropCell* firstCell, DragAndDropCell* secondCell) {
    if (!firstCell || !secondCell) return;
    firstCell->UpdateMyItem();
    secondCell->UpdateMyItem();
    DragAndDropItem* first = firstCell->GetItem();
    DragAndDropItem* second = secondCell->GetItem();
    if (first) Settle(*first, *secondCell);
    if (second) Settle(*second, *firstCell);
    firstCell->UpdateMyItem();
    secondCell->UpdateMyItem();
}

void DragAndDropCell::SendNotification(DropEventDescriptor& desc) {
    for (DragAndDropUnit* unit : gameObject().GetComponentsInParent<DragAndDropUnit>(true))
        unit->OnSimpleDragAndDropEvent(desc);
}

bool DragAndDropCell::SendRequest(DropEventDescriptor& desc) {
    desc.permission = true;
    desc.triggerType = TriggerType::DropRequest;
    SendNotification(desc);
    return desc.permission;
}

std::string DragAndDropUnit::UnitName(DragAndDropCell* cell) {
    DragAndDropUnit* unit = cell ? cell->ControllerUnit() : nullptr;
    return unit ? unit->gameObject().Name() : std::string();
}

void DragAndDropUnit::NumberCells() {
    int id = 0;
    for (DragAndDropCell* cell : gameObject().GetComponentsInChildren<DragAndDropCell>(true))
        cell->cellSlotID = id++;
}

void DragAndDropUnit::OnSimpleDragAndDropEvent(DragAndDropCell::DropEventDescriptor& desc) {
    DragAndDropItem* item = desc.item.Get();
    DragAndDropCell* source = desc.sourceCell.Get();
    DragAndDropCell* destination = desc.destinationCell.Get();
    switch (desc.triggerType) {
        case TriggerType::DropRequest:
            engine::Log::Info("Request " + ItemName(item) + " from " + UnitName(source) + " to " +
                              UnitName(destination));
            break;
        case TriggerType::DropEventEnd:
            if (desc.permission)
                engine::Log::Info("Successful drop " + (item ? ItemName(item) : "of item") +
                                  " from " + (source ? UnitName(source) : "source") + " to " +
                                  UnitName(destination));
            else
                engine::Log::Info("Denied drop " + ItemName(item) + " from " + UnitName(source) +
                                  " to " + UnitName(destination));
            break;
        case TriggerType::ItemAdded:
            engine::Log::Info("Item " + ItemName(item) + " added into " + UnitName(destination));
            break;
        case TriggerType::ItemWillBeDestroyed:
            engine::Log::Info("Item " + ItemName(item) + " will be destroyed from " +
                              UnitName(source));
            break;
        default:
            engine::Log::Info("Unknown drag and drop event");
    }
}

void DragAndDropUnit::AddPlacedMemberToAction(DragAndDropItem& item, DragAndDropCell&) {
    engine::Log::Warning("DragAndDrop\t" + gameObject().Name() + " places no member " +
                         item.gameObject().Name() + " on an action");
}

void DragAndDropUnit::RemovePlacedMemberFromAction(DragAndDropItem& item) {
    engine::Log::Warning("DragAndDrop\t" + gameObject().Name() + " takes no member " +
                         item.gameObject().Name() + " off an action");
}

void DragAndDropUnit::ShiftItem(DragAndDropItem&, DragAndDropCell& source,
                                DragAndDropCell& target) {
    if (source.ControllerUnit() == this) {
        auto* own = gameObject().GetComponent<IInventoryController>();
        if (!own) {
            engine::Log::Warning("DragAndDrop\tno inventory on " + gameObject().Name());
            return;
        }
        own->SwapSlots(source.cellSlotID, target.cellSlotID);
        return;
    }
    auto* from = source.gameObject().GetComponentInParent<IInventoryController>(true);
    auto* to = target.gameObject().GetComponentInParent<IInventoryController>(true);
    if (!from || !to) {
        engine::Log::Warning("DragAndDrop\tno inventory between " + UnitName(&source) + " and " +
                             UnitName(&target));
        return;
    }
    from->Shift(to->GetStackInventory(), source.cellSlotID, target.cellSlotID, 1);
}

void DragAndDropUnit::ApplyItem(DragAndDropCell& itemSource,
                                const std::shared_ptr<MemberData>& member) {
    auto* inventory = itemSource.gameObject().GetComponentInParent<IInventoryController>(true);
    if (!inventory) {
        engine::Log::Warning("DragAndDrop\tno inventory above " + itemSource.gameObject().Name());
        return;
    }
    InputDistributor::ApplyItem(inventory->GetStackInventory(), itemSource.cellSlotID, member);
}

void DragAndDropUnit::AddItemInFreeCell(DragAndDropItem* item) {
    for (DragAndDropCell* cell : gameObject().GetComponentsInChildren<DragAndDropCell>(true)) {
        cell->UpdateMyItem();
        if (cell->GetItem()) continue;
        cell->AddItem(item);
        return;
    }
}

void DragAndDropUnit::RemoveFirstItem() {
    for (DragAndDropCell* cell : gameObject().GetComponentsInChildren<DragAndDropCell>(true)) {
        cell->UpdateMyItem();
        if (!cell->GetItem()) continue;
        cell->DestroyItem();
        return;
    }
}
