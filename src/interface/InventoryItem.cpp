/*
 * Draws one inventory slot and passes its clicks and transfers on. The owner sets itemKey and
 * itemAmount and then calls UpdateItem. The transfer methods look up the owning window among the
 * parents and let it, or the packIntoMission hook, move the stock. They neither change this
 * widget's amount nor redraw it; that takes new values and another UpdateItem. The hooks are
 * static and so shared by all slots, and one that is not set is skipped.
 */
#include "interface/InventoryItem.h"

#include "base/GlobalEvent.h"
#include "base/IInventoryController.h"
#include "base/RunState.h"
#include "base/StackInventory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"

namespace {

std::string ItemName(ItemData::ItemKey key) {
    return InventoryItem::SetFirstLetterUpperCase(Localisation::vars().Item(key));
}

}  // namespace

std::string InventoryItem::SetFirstLetterUpperCase(std::string_view namesToCapitalize) {
    const std::string language = Localisation::Abbreviation(Localisation::CurrentLanguage());
    std::string result;
    // One more than the input, for the blank added at the end: "gas mask" has 8 characters and
    // "Gas Mask " has 9.
    result.reserve(namesToCapitalize.size() + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = namesToCapitalize.find(' ', start);
        // For the last word npos serves as the length, which takes everything up to the end.
        const std::string_view word = namesToCapitalize.substr(
            start, blank == std::string_view::npos ? blank : blank - start);
        result += engine::TextTools::UpperFirst(word, language);
        result += ' ';
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return result;
}

void InventoryItem::OnEnable() {
    // Paired with OnDisable, which must name the same object and method, so that the event does
    // not call a widget that is switched off.
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &InventoryItem::UpdateLanguage);
}

void InventoryItem::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &InventoryItem::UpdateLanguage);
}

// Looks on the icon's object once and keeps the result in mt. A hook assigned beforehand is used
// as it is, and a failed search is repeated at the next call.
miniTooltip* InventoryItem::HelpHook() {
    if (!mt)
        if (engine::Image* icon = itemIcon.Get())
            mt = engine::Ref<miniTooltip>(icon->gameObject().GetComponent<miniTooltip>());
    return mt.Get();
}

void InventoryItem::UpdateItem() {
    engine::Image* icon = itemIcon.Get();
    engine::Text* name = itemText.Get();
    // Both conditions count: a slot whose key is set but whose amount is 0 is drawn as empty.
    if (itemAmount > 0 && itemKey != ItemData::ItemKey::NONE) {
        engine::GameObject* badge = amountDisplay.Get();
        engine::Text* amount = amountText.Get();
        if (!badge || !amount) {
            engine::Log::Warning("Update called with empty amount Display & Text");
        } else {
            // A single item needs no number: amount 1 hides the badge and leaves its old text,
            // amount 3 shows "3".
            badge->SetActive(itemAmount > 1);
            if (itemAmount > 1) amount->SetText(std::to_string(itemAmount));
        }
        if (icon) {
            IconManager::SVG picture = IconManager::GetSVG(itemKey);
            if (!picture) picture = IconManager::UngroupedSVG(std::string(kFallbackIcon));
            icon->SetVectorImage(engine::Picture::Of(picture));
            // Set at every redraw, because the same widget can hold another item by then.
            if (miniTooltip* hook = HelpHook()) {
                hook->type = Tooltip::TooltipType::Item;
                hook->matchingKeyID = static_cast<int>(itemKey);
            }
            // Off only when the fallback icon is missing as well.
            icon->gameObject().SetActive(picture != nullptr);
        }
        if (name) {
            name->gameObject().SetActive(true);
            name->SetText(ItemName(itemKey));
        }
        return;
    }
    if (engine::GameObject* badge = amountDisplay.Get()) badge->SetActive(false);
    if (icon) icon->gameObject().SetActive(false);
    if (name) name->gameObject().SetActive(false);
}

void InventoryItem::OnClick() {
    // Brought up before the selection, so the fold-outs are asked for before the information area
    // is filled.
    if (hooks.showInventory) hooks.showInventory();
    // The reference is typed as a Behaviour, so the cast finds out whether it can also select. An
    // empty reference or another kind of component gives null and the click ends here.
    if (auto* selection = dynamic_cast<InventoryItemSelection*>(inventoryController.Get()))
        selection->SelectItem(*this);
}

void InventoryItem::Button_ToActionInventory() {
    // The touch check sits in the button handlers only; the Transfer methods themselves work with
    // either kind of input.
    if (hooks.touchInput && hooks.touchInput()) return;
    TransferItemToActionInventory();
}

void InventoryItem::Button_ToGroupInventory() {
    if (hooks.touchInput && hooks.touchInput()) return;
    TransferItemToGroupInventory();
}

void InventoryItem::MoveContainedItem() {
    if (hooks.touchInput && hooks.touchInput()) return;
    IInventoryController* owner = OwningController();
    RunState* run = RunState::Current();
    // Compares addresses: the question is whether the window shows the group's own inventory, not
    // one with equal contents. Without an owner or a run the other branch is taken, which then
    // moves nothing and returns 0.
    if (owner && run && &owner->GetStackInventory() == &run->groupInventory)
        TransferItemToActionInventory();
    else
        TransferItemToGroupInventory();
}

// Searched for at each call instead of being stored, so a widget placed under another window acts
// for that one.
IInventoryController* InventoryItem::OwningController() const {
    return gameObject().GetComponentInParent<IInventoryController>(true);
}

int InventoryItem::TransferItemToActionInventory() {
    IInventoryController* owner = OwningController();
    if (!hooks.packIntoMission || !owner) return 0;
    return hooks.packIntoMission(*owner, itemKey);
}

int InventoryItem::TransferItemToGroupInventory() {
    RunState* run = RunState::Current();
    IInventoryController* owner = OwningController();
    if (!run || !owner) return 0;
    return owner->Shift(run->groupInventory, itemKey, 1);
}

// Only the name depends on the language; icon and badge stay. An empty slot is skipped, as
// UpdateItem fetches the name anew when an item arrives.
void InventoryItem::UpdateLanguage() {
    if (itemKey == ItemData::ItemKey::NONE) return;
    if (engine::Text* name = itemText.Get()) name->SetText(ItemName(itemKey));
}
