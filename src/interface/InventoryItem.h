#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ItemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class IInventoryController;
class InventoryItem;
class StackInventory;
class miniTooltip;

// The window whose information area a click on one of its slot widgets fills.
class InventoryItemSelection {
public:
    virtual ~InventoryItemSelection() = default;
    virtual void SelectItem(InventoryItem& item) = 0;
};

// The widget of one inventory slot: icon with its help hook, amount badge and name. The window
// that owns it writes the slot's key and amount and asks it to redraw.
class InventoryItem : public engine::Behaviour {
public:
    // What the layers above lend the widget: the fold-outs it brings up when clicked, the open
    // action's mission inventory, which packs one step of an item from the widget's window
    // (and answers the amount moved), and whether the player plays by touch (then items move
    // by dragging and the transfer buttons rest).
    struct Hooks {
        std::function<void()> showInventory;
        std::function<int(IInventoryController& from, ItemData::ItemKey item)> packIntoMission;
        std::function<bool()> touchInput;
    };
    static inline Hooks hooks;

    static constexpr std::string_view kFallbackIcon = "RANDOM_icon";

    ItemData::ItemKey itemKey = ItemData::ItemKey::NONE;
    int itemAmount = 0;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> amountDisplay;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> itemText;
    engine::Ref<miniTooltip> mt;
    // A component that is an InventoryItemSelection (the group panel).
    engine::Ref<engine::Behaviour> inventoryController;

    void UpdateItem();
    void OnClick();
    void Button_ToActionInventory();
    void Button_ToGroupInventory();
    // Into the action from the group panel, back to the group from any other window.
    void MoveContainedItem();
    int TransferItemToActionInventory();
    int TransferItemToGroupInventory();
    void UpdateLanguage();

    // Every word (split at each blank, and only there) gets its first character in upper case
    // and one blank after it, so the result always ends with a blank.
    static std::string SetFirstLetterUpperCase(std::string_view namesToCapitalize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IInventoryController* OwningController() const;
    miniTooltip* HelpHook();
};
