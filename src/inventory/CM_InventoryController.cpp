/*
 * Draws the group's stacks into slot widgets and moves items from that inventory to a target. Open
 * and Close hand over to UI_Management, while SetVisible does the switching, redraws the panel and
 * listens for changes only as long as it is shown. A content change leads to UpdateInventory,
 * which copies keys and amounts into the widgets by slot index. Both Shift overloads note their
 * target first, because MultiplierToActual reads it to decide whether the move is allowed. Keys
 * polled in Update move a focus index that Return uses to pick a widget.
 */
#include "inventory/CM_InventoryController.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "base/actions/ActionObject.h"
#include "citymap/CityMapController.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "interface/Tooltip.h"
#include "inventory/CM_InventoryOpener.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "planning/CM_MissionInventoryController.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

void CM_InventoryController::Awake() { instance = engine::Ref<CM_InventoryController>(this); }

void CM_InventoryController::OnDestroy() {
    Listen(false);
    // A newer panel may have taken the slot in its own Awake; its reference must stay.
    if (instance.Get() == this) instance.Reset();
    UI_Management::Close(this);
}

StackInventory& CM_InventoryController::GetStackInventory() {
    // Without a run the private inventory stands in, so callers can use the reference with no null
    // check.
    RunState* run = RunState::Current();
    return run ? run->groupInventory : unbound_;
}

bool CM_InventoryController::IsVisible() const {
    // The parent is the object that SetVisible and InstantClose switch, so its own flag is the
    // answer; this object's flag counts only when there is no parent.
    const engine::GameObject* root = gameObject().Parent();
    return root ? root->ActiveSelf() : gameObject().ActiveSelf();
}

void CM_InventoryController::Listen(bool on) {
    // Repeated calls change nothing, which keeps it at one subscription for each event, and one
    // removal.
    if (on == listening_) return;
    listening_ = on;
    RunState* run = RunState::Current();
    if (on) {
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, &CM_InventoryController::UpdateLanguage);
        if (run)
            run->groupInventory.ContentChanged.Subscribe(this,
                                                         &CM_InventoryController::UpdateInventory);
    } else {
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(this,
                                                       &CM_InventoryController::UpdateLanguage);
        if (run)
            run->groupInventory.ContentChanged.Unsubscribe(
                this, &CM_InventoryController::UpdateInventory);
    }
}

void CM_InventoryController::SetVisible(bool show) {
    // Returning here also keeps the screen event and the card's slide to real changes of state.
    if (show == IsVisible()) return;
    engine::GameObject* root = gameObject().Parent();
    (root ? root : &gameObject())->SetActive(show);
    if (show) {
        if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
        // Must come after the root is switched on, since UpdateInventory returns at once while the
        // panel is hidden. Changes made while it was closed were not heard, so the row is redrawn
        // in full.
        UpdateInventory();
        UpdateLanguage();
        Listen(true);
    } else {
        Listen(false);
        // A step of 0 clears the focus, so the next opening starts with no frame shown.
        MoveFocus(0);
    }
    if (GlobalEvent::ScreenActive_Inventory.HasSubscribers())
        GlobalEvent::ScreenActive_Inventory.Raise(show);
    if (CM_InventoryOpener* card = opener.Get()) card->ShiftOpen(show);
    if (engine::GameObject* shade = darkeningPlane.Get()) shade->SetActive(show);
}

void CM_InventoryController::Open() {
    TutorialManager::Call(VOVER::Tutorial::Inventory_Screen);
    // Behind a higher screen the panel is open but hidden; a second entry would bring it back
    // over that screen once, and leave it listed after its one close.
    if (!UI_Management::IsOpen(this)) UI_Management::Open(this);
}

void CM_InventoryController::Close() {
    // Either state is enough: the panel can be listed but hidden behind another screen, or visible
    // without being listed.
    if (UI_Management::IsOpen(this) || IsVisible()) UI_Management::Close(this);
}

void CM_InventoryController::InstantClose() {
    // Switches the root itself instead of going through SetVisible. With the root already off, a
    // SetVisible(false) that follows returns at its first check, so no slide starts and the card
    // stays where InstantClose put it.
    if (!IsVisible()) return;
    engine::GameObject* root = gameObject().Parent();
    (root ? root : &gameObject())->SetActive(false);
    Listen(false);
    if (CM_InventoryOpener* card = opener.Get()) card->InstantClose();
    if (engine::GameObject* shade = darkeningPlane.Get()) shade->SetActive(false);
    UI_Management::Close(this);
}

void CM_InventoryController::CollectWidgets() {
    // The widgets are gathered once; a list that is already filled, by hand or by an earlier call,
    // is kept with its order, which is the slot order.
    if (!inventoryItems.empty()) return;
    for (InventoryItem* widget : gameObject().GetComponentsInChildren<InventoryItem>(true))
        inventoryItems.emplace_back(widget);
}

void CM_InventoryController::UpdateInventory(ItemData::ItemKey, int) {
    // Raised over a snapshot, the group's event may still reach a panel that closed during it.
    if (!IsVisible()) return;
    CollectWidgets();
    StackInventory& group = GetStackInventory();
    const auto keys = group.GetSlotItemKeys();
    const auto amounts = group.GetSlotItemAmounts();
    // The shorter list sets the limit: with 12 slots and 10 widgets, slots 0 to 9 are copied and
    // the last two are not drawn.
    const size_t shown = std::min(keys.size(), inventoryItems.size());
    for (size_t i = 0; i < shown; ++i)
        if (InventoryItem* widget = inventoryItems[i].Get()) {
            widget->itemKey = keys[i];
            widget->itemAmount = amounts[i];
        }
    // Runs over the whole list, so widgets past the last slot are refreshed too, with the key and
    // amount they already hold.
    for (auto& ref : inventoryItems)
        if (InventoryItem* widget = ref.Get()) widget->UpdateItem();
}

void CM_InventoryController::UpdateLanguage() {
    const LocalisationUI& texts = Localisation::ui();
    using CityMap = LocalisationUI::CityMap;
    if (engine::Text* text = title.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryHQTitle));
    if (engine::Text* text = sortButtonText.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryHQSort));
    if (engine::Text* text = trashButtonText.Get())
        text->SetText(texts.CityMapText(CityMap::InventoryHQTrash));
}

void CM_InventoryController::Button_SortInventory() { GetStackInventory().Sort(); }

void CM_InventoryController::CLearInfo() {
    if (engine::Text* text = infoTitle.Get()) text->SetText("");
    if (engine::Text* text = infoDescription.Get()) text->SetText("");
}

void CM_InventoryController::SelectItem(InventoryItem& item) {
    // An empty slot clears the text, so the item read before does not stay on show.
    if (item.itemKey == ItemData::ItemKey::NONE || item.itemAmount <= 0) {
        CLearInfo();
        return;
    }
    // The name on the widget's own label is preferred, so the title matches what the slot shows;
    // the localised name is looked up only when there is no label.
    const engine::Text* shownName = item.itemText.Get();
    if (engine::Text* text = infoTitle.Get())
        text->SetText(shownName ? shownName->GetText()
                                : InventoryItem::SetFirstLetterUpperCase(
                                      Localisation::vars().Item(item.itemKey)));
    const std::string id = "Item_" + engine::Enum<ItemData::ItemKey>::Name(item.itemKey);
    // Asked first, so an empty store is loaded; its stand-in for a missing row shows the id to
    // the player, and the name alone says more.
    const std::string description = Tooltip::Description(id);
    const bool found = Tooltip::descriptions.find(id) != Tooltip::descriptions.end();
    if (!found)
        engine::Log::Warning("Inventory\tno description \"" + id + "\" in the tooltip texts");
    // A missing description writes an empty string over the previous item's text. A found one has
    // its gender tokens filled in as male.
    if (engine::Text* text = infoDescription.Get())
        text->SetText(
            found ? Localisation::ReplaceGenderTextToken(description, MemberData::Gender::male, 0)
                  : std::string());
}

// Turns a multiplier into an item count, with one veto: the item that the open action yields
// cannot be packed into that same action's mission inventory. If the shared rule gives 5 for such
// an item, the result is still 0. The veto depends on currentTarget, so a direct call is judged by
// the target of the last Shift.
int CM_InventoryController::MultiplierToActual(ItemKey item, int multiplier) {
    const int amount =
        IInventoryController::MultiplierToActual(GetStackInventory(), item, multiplier);
    CM_MissionInventoryController* mission = CM_MissionInventoryController::instance.Get();
    ActionObject* action = mission ? mission->GetActionObject() : nullptr;
    if (action && currentTarget == &action->missionInventory && action->actionData &&
        action->actionData->gainedItem == item)
        return 0;
    return amount;
}

int CM_InventoryController::Shift(StackInventory& targetInventory, ItemKey item, int multiplier) {
    // Set before MultiplierToActual runs in the call below, or the veto would be checked against
    // the previous target.
    currentTarget = &targetInventory;
    return GetStackInventory().Shift(targetInventory, item, MultiplierToActual(item, multiplier));
}

int CM_InventoryController::Shift(StackInventory& targetInventory, int slotSourceID,
                                  int slotTargetID, int multiplier) {
    currentTarget = &targetInventory;
    StackInventory& group = GetStackInventory();
    // SlotKey is asked only for slots 0 to Size() - 1; anything else moves nothing and reports 0.
    if (slotSourceID < 0 || slotSourceID >= group.Size()) return 0;
    const ItemKey key = group.SlotKey(slotSourceID);
    return group.Shift(targetInventory, slotSourceID, slotTargetID,
                       MultiplierToActual(key, multiplier));
}

void CM_InventoryController::SwapSlots(int firstSlot, int secondSlot) {
    GetStackInventory().SwapSlots(firstSlot, secondSlot);
}

// Moves the focus with wrap-around, or clears it on step 0. Without a focus, a forward step lands
// on the first frame and a backward step on the last.
void CM_InventoryController::MoveFocus(int step) {
    const int count = static_cast<int>(focusFrames.size());
    if (step == 0 || count == 0)
        focused_ = -1;
    else if (focused_ < 0)
        focused_ = step > 0 ? 0 : count - 1;
    else
        focused_ = (focused_ + step + count) % count;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* frame = focusFrames[i].Get()) frame->SetActive(i == focused_);
}

bool CM_InventoryController::HandleKey(engine::KeyCode key) {
    if (!IsVisible()) return false;
    switch (key) {
        case engine::KeyCode::Tab:
        case engine::KeyCode::RightArrow:
        case engine::KeyCode::DownArrow:
            MoveFocus(1);
            return true;
        case engine::KeyCode::LeftArrow:
        case engine::KeyCode::UpArrow:
            MoveFocus(-1);
            return true;
        case engine::KeyCode::Return:
            CollectWidgets();
            // The focus wraps over the frames but picks from the widgets, and the two lists may
            // differ in length. Return counts as taken even when nothing is focused.
            if (focused_ >= 0 && focused_ < static_cast<int>(inventoryItems.size()))
                if (InventoryItem* widget = inventoryItems[focused_].Get()) SelectItem(*widget);
            return true;
        default:
            return false;
    }
}

void CM_InventoryController::Update() {
    if (!IsVisible()) return;
    // Several keys pressed in one frame are handled one after another in this order, so Tab with
    // Return reads the slot just reached.
    for (engine::KeyCode key :
         {engine::KeyCode::Tab, engine::KeyCode::RightArrow, engine::KeyCode::DownArrow,
          engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow, engine::KeyCode::Return})
        if (engine::Input::GetKeyDown(key)) HandleKey(key);
}
