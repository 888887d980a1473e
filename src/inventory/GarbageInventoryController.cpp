/*
 * Shows one inventory in slot widgets and lets its items be moved, pushed back to the group or
 * destroyed. Unless an inventory is already set, the first enable picks the run's excess inventory
 * or creates a private bin. Content changes arrive in UpdateInventory, which redraws the slots or,
 * with instantClear, empties the bin, and then lets CheckClose shut an excess window that has run
 * empty. Opening locks the fold-out manager to the inventory and closing releases it.
 */
#include "inventory/GarbageInventoryController.h"

#include <algorithm>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "planning/MissionFoldOutManager.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

// The switched object is two levels up, or the nearest one that exists. IsVisible and SetVisible
// both use it, so they agree on the state.
engine::GameObject* GarbageInventoryController::Root() const {
    engine::GameObject* parent = gameObject().Parent();
    engine::GameObject* grand = parent ? parent->Parent() : nullptr;
    if (grand) return grand;
    return parent ? parent : const_cast<engine::GameObject*>(&gameObject());
}

bool GarbageInventoryController::IsVisible() const { return Root()->ActiveSelf(); }

bool GarbageInventoryController::HasTexts() const {
    return excessTitleText || pushButtonText || trashallButtonText;
}

StackInventory& GarbageInventoryController::GetStackInventory() {
    return binInventory ? *binInventory : unbound_;
}

void GarbageInventoryController::OnEnable() {
    // An inventory once bound is kept over later enables. The excess window without a run stays
    // unbound and tries again at the next enable.
    if (!binInventory) {
        RunState* run = RunState::Current();
        if (useGroupInventoryExcess && run) {
            binInventory = &run->excessInventory;
        } else if (!useGroupInventoryExcess) {
            ownBin_ = std::make_unique<StackInventory>();
            binInventory = ownBin_.get();
        }
    }
    if (!binInventory) return;
    // Must be set before the first UpdateInventory, which returns without it. The NONE passed
    // there asks for a plain redraw, so enabling a bin with instantClear does not empty it.
    listening_ = true;
    UpdateInventory(ItemData::ItemKey::NONE, 0);
    binInventory->ContentChanged.Subscribe(this, &GarbageInventoryController::UpdateInventory);
}

void GarbageInventoryController::OnDisable() {
    // Cleared first, so a call from an event still in progress is turned away.
    listening_ = false;
    if (binInventory)
        binInventory->ContentChanged.Unsubscribe(this,
                                                 &GarbageInventoryController::UpdateInventory);
}

// The fold-out manager wakes with the map, which may be after the scene opened this window.
void GarbageInventoryController::Update() {
    if (!useGroupInventoryExcess || !IsVisible()) return;
    MissionFoldOutManager* manager = MissionFoldOutManager::Instance();
    if (manager && !manager->locked) manager->LockToInventory(true);
}

void GarbageInventoryController::OnDestroy() {
    // Covers a window destroyed while it was shown, when SetVisible(false) has not removed the
    // subscription.
    if (languageListening_)
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(this,
                                                       &GarbageInventoryController::UpdateLanguage);
    UI_Management::Close(this);
}

void GarbageInventoryController::SetVisible(bool show) {
    if (show == IsVisible()) return;
    Root()->SetActive(show);
    if (show) {
        // A window without any texts does not listen for the language. The flag pairs each
        // subscription with one removal, here or in OnDestroy.
        if (HasTexts() && !languageListening_) {
            UpdateLanguage();
            GlobalEvent::Change_UpdateLanguage.Subscribe(
                this, &GarbageInventoryController::UpdateLanguage);
            languageListening_ = true;
        }
        if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
    } else if (languageListening_) {
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(this,
                                                       &GarbageInventoryController::UpdateLanguage);
        languageListening_ = false;
    }
}

void GarbageInventoryController::Open() {
    if (useGroupInventoryExcess) TutorialManager::Call(VOVER::Tutorial::Inventory_Excess);
    UI_Management::Open(this);
    if (MissionFoldOutManager* manager = MissionFoldOutManager::Instance())
        manager->LockToInventory(true);
}

void GarbageInventoryController::Close() {
    UI_Management::Close(this);
    // The lock is released before the fold-outs are toggled. Without a manager the city map's
    // screens are asked to close the inventory instead.
    if (MissionFoldOutManager* manager = MissionFoldOutManager::Instance()) {
        manager->LockToInventory(false);
        manager->ToggleFoldOuts(false);
    } else if (UI_CityMap* screens = UI_CityMap::instance.Get()) {
        screens->Close(UI_CityMap::MenueElement::Inventory);
    }
}

void GarbageInventoryController::UpdateLanguage() {
    const LocalisationUI& texts = Localisation::ui();
    using CityMap = LocalisationUI::CityMap;
    if (engine::Text* text = excessTitleText.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryExcessTitle));
    if (engine::Text* text = pushButtonText.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryExcessPush));
    if (engine::Text* text = trashallButtonText.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryExcessTrashAll));
}

void GarbageInventoryController::UpdateInventory(ItemData::ItemKey item, int) {
    // The bin's event runs over a snapshot of its subscribers: a window that closed during it
    // (its own close included) is still called and must leave the bin alone.
    if (!listening_ || !binInventory) return;
    // Only a change that names an item can trigger the instant clearing; a redraw requested with
    // NONE leaves the content alone.
    if (item != ItemData::ItemKey::NONE && instantClear) {
        Button_EmptyGarbage();
    } else {
        if (inventoryItems.empty())
            for (InventoryItem* widget : gameObject().GetComponentsInChildren<InventoryItem>(true))
                inventoryItems.emplace_back(widget);
        const auto keys = binInventory->GetSlotItemKeys();
        const auto amounts = binInventory->GetSlotItemAmounts();
        // Copies as many slots as both lists have: 6 slots and 4 widgets fill the 4 widgets.
        const size_t shown = std::min(keys.size(), inventoryItems.size());
        for (size_t i = 0; i < shown; ++i)
            if (InventoryItem* widget = inventoryItems[i].Get()) {
                widget->itemKey = keys[i];
                widget->itemAmount = amounts[i];
                widget->UpdateItem();
            }
    }
    // Reached after a clearing as well as after a redraw, so the excess window closes whichever
    // way it ran empty.
    CheckClose();
}

void GarbageInventoryController::Button_EmptyGarbage() {
    engine::Log::Info("Emptying Garbage Bin.");
    if (!binInventory) return;
    // Reported before Clear, while the amounts can still be read. Destroyed items count as spent:
    // a stack of 3 is raised as -3.
    for (const auto& [key, amount] : binInventory->Content())
        RunState::ItemsMadeOrSpent.Raise(key, -amount);
    binInventory->Clear();
}

void GarbageInventoryController::Button_PushToGroupInventory() {
    RunState* run = RunState::Current();
    if (!run || !binInventory) return;
    run->groupInventory.Sort();
    bool allMoved = true;
    for (const auto& [key, total] : binInventory->Content())
        if (binInventory->Shift(run->groupInventory, key, total) < total) allMoved = false;
    if (!allMoved) binInventory->Sort();
}

void GarbageInventoryController::CheckClose() {
    // A private bin stays open when empty. The visibility check keeps a window that is already
    // hidden from closing again.
    if (useGroupInventoryExcess && IsVisible() && binInventory && binInventory->Content().empty())
        Close();
}

int GarbageInventoryController::MultiplierToActual(ItemKey item, int multiplier) {
    return IInventoryController::MultiplierToActual(GetStackInventory(), item, multiplier);
}

int GarbageInventoryController::Shift(StackInventory& targetInventory, ItemKey item,
                                      int multiplier) {
    // The multiplier becomes a real count by the shared rule alone; this window has no veto on the
    // target.
    return GetStackInventory().Shift(targetInventory, item, MultiplierToActual(item, multiplier));
}

int GarbageInventoryController::Shift(StackInventory& targetInventory, int slotSourceID,
                                      int slotTargetID, int multiplier) {
    StackInventory& bin = GetStackInventory();
    // An index outside the bin moves nothing. This also guards the SlotKey call below, which needs
    // a valid slot.
    if (slotSourceID < 0 || slotSourceID >= bin.Size()) return 0;
    return bin.Shift(targetInventory, slotSourceID, slotTargetID,
                     MultiplierToActual(bin.SlotKey(slotSourceID), multiplier));
}

void GarbageInventoryController::SwapSlots(int firstSlot, int secondSlot) {
    GetStackInventory().SwapSlots(firstSlot, secondSlot);
}
