/*
 * Builds the object tree of one inventory slot in code. Build lays the focus frame, the ground and
 * the item widget into a given cell, wires the parts into the InventoryItem and sends clicks on
 * the cell to it. Rect and Fill are the shared pieces for placing and colouring; the parts that
 * are mere decoration do not catch the pointer, so it reaches the cell or the icon.
 */
#include "planning/ItemSlotBuilder.h"

#include <string>

#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "interface/InventoryItem.h"
#include "ui/ShellLook.h"

namespace ItemSlotBuilder {

namespace {

constexpr engine::Color kSlotGround{0.84f, 0.80f, 0.71f, 1};
// Legible at the window's two thirds of the full size.
constexpr float kNameSize = 14;

engine::Text* Label(engine::RectTransform& rect, float size, engine::Color colour) {
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

// Offsets are measured from the anchors: anchors {0, 0} and {1, 1} with offsets {-5, -5} and {5,
// 5} give a rect that stands out 5 units beyond its parent on each side.
engine::RectTransform* Rect(const std::string& name, engine::GameObject& parent,
                            engine::Vector2 min, engine::Vector2 max, engine::Vector2 offsetMin,
                            engine::Vector2 offsetMax) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::Image* Fill(engine::RectTransform& rect, engine::Color colour, bool catches) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(catches);
    return image;
}

engine::GameObject* Build(engine::RectTransform& cellRect,
                          std::vector<engine::Ref<engine::GameObject>>* focusFrames, bool compact) {
    engine::GameObject& cellObject = cellRect.gameObject();
    // Created before the ground and 5 units larger all round, so the ground covers its middle and
    // only a rim is seen.
    engine::RectTransform* frame = Rect("Focus", cellObject, {0, 0}, {1, 1}, {-5, -5}, {5, 5});
    Fill(*frame, ShellLook::kAccent, false);
    frame->gameObject().SetActive(false);
    // Frames are appended and the list is not cleared, so one list can collect the slots of a
    // whole window in building order.
    if (focusFrames) focusFrames->emplace_back(&frame->gameObject());
    engine::RectTransform* ground = Rect("Ground", cellObject, {0, 0}, {1, 1});
    Fill(*ground, kSlotGround, false);
    // Fully transparent, yet it catches the pointer, which makes the whole cell a target for
    // clicks and drops.
    Fill(cellRect, {0, 0, 0, 0});
    auto* cell = cellObject.AddComponent<DragAndDropCell>();
    cell->cellType = DragAndDropCell::CellType::GameItemSlot;
    engine::RectTransform* widgetRect = Rect("Item", cellObject, {0, 0}, {1, 1});
    auto* widget = widgetRect->gameObject().AddComponent<InventoryItem>();
    constexpr float kNameShare = 0.42f;
    // In a compact cell 100 high the icon box reaches from 42 to 94 and is 56 wide. Otherwise it
    // is a fixed 64 by 64 box that starts 8 below the top edge.
    engine::RectTransform* icon = compact ? Rect("Icon", widgetRect->gameObject(),
                                                 {0.5f, kNameShare}, {0.5f, 1}, {-28, 0}, {28, -6})
                                          : Rect("Icon", widgetRect->gameObject(), {0.5f, 1},
                                                 {0.5f, 1}, {-32, -72}, {32, -8});
    widget->itemIcon = Fill(*icon, {1, 1, 1, 1});
    // A compact slot is wider than tall on a phone; the item keeps its own shape in it.
    widget->itemIcon->SetPreserveAspect(true);
    icon->gameObject().AddComponent<DragAndDropItem>()->type = DragAndDropItem::Type::Item;
    // Icon, name and badge all start hidden, so a new slot looks empty until something switches
    // them on.
    icon->gameObject().SetActive(false);
    // The full layout gives the name a fixed height of 84, from 4 to 88 above the bottom edge; the
    // compact one gives it the share the icon leaves free.
    engine::RectTransform* name =
        compact ? Rect("Name", widgetRect->gameObject(), {0, 0}, {1, kNameShare}, {4, 2}, {-4, 0})
                : Rect("Name", widgetRect->gameObject(), {0, 0}, {1, 0}, {4, 4}, {-4, 88});
    widget->itemText = Label(*name, kNameSize, ShellLook::kInk);
    name->gameObject().SetActive(false);
    engine::RectTransform* badge =
        Rect("Amount", widgetRect->gameObject(), {1, 1}, {1, 1}, {-60, -34}, {-4, -4});
    Fill(*badge, ShellLook::kInk, false);
    engine::RectTransform* amount = Rect("Text", badge->gameObject(), {0, 0}, {1, 1});
    widget->amountText = Label(*amount, 20, ShellLook::kPaper);
    widget->amountDisplay = &badge->gameObject();
    badge->gameObject().SetActive(false);
    auto* button = cellObject.AddComponent<engine::Button>();
    // The listener keeps a Ref instead of the bare pointer, so a click after the widget is gone
    // finds null and does nothing.
    engine::Ref<InventoryItem> widgetRef(widget);
    button->onClick.AddListener([widgetRef] {
        if (InventoryItem* w = widgetRef.Get()) w->OnClick();
    });
    return &cellObject;
}

}  // namespace ItemSlotBuilder
