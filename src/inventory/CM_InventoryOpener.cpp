/*
 * Slides the inventory card between a closed and an open x position. Button_Shift only opens or
 * closes the panel; the panel's SetVisible then calls ShiftOpen here, so the panel's visibility
 * decides whether the card counts as opened, not its position. A new slide stops the running one
 * and starts from where the card stands. The opening button is disabled during a slide.
 */
#include "inventory/CM_InventoryOpener.h"

#include "base/GlobalEvent.h"
#include "engine/core/Time.h"
#include "inventory/CM_InventoryController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "ui/UI_Management.h"

void CM_InventoryOpener::OnEnable() {
    if (!inventoryButtonText) return;
    UpdateLanguage();
    GlobalEvent::Change_UpdateLanguage.Subscribe(this, &CM_InventoryOpener::UpdateLanguage);
}

void CM_InventoryOpener::OnDisable() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(this, &CM_InventoryOpener::UpdateLanguage);
    // A slide that is cut short never reaches its own last line, so the flag is cleared here.
    sliding_ = false;
}

void CM_InventoryOpener::UpdateLanguage() {
    if (engine::Text* label = inventoryButtonText.Get())
        label->SetText(Localisation::ui().CityMapText(LocalisationUI::CityMap::InventoryHQTitle));
}

bool CM_InventoryOpener::IsOpened() const {
    const CM_InventoryController* panel = inventory.Get();
    return panel && panel->IsVisible();
}

float CM_InventoryOpener::OpenWidth() const {
    const engine::RectTransform* card = movedCard.Get();
    return card ? card->SizeDelta().x + openXOffset : 0;
}

engine::GameObject* CM_InventoryOpener::Body() const {
    const CM_InventoryController* panel = inventory.Get();
    return panel ? panel->gameObject().Parent() : nullptr;
}

void CM_InventoryOpener::Button_Shift() {
    CM_InventoryController* panel = inventory.Get();
    if (!panel) return;
    if (!panel->IsVisible())
        panel->Open();
    else
        UI_Management::Close(panel);
}

void CM_InventoryOpener::ShiftOpen(bool opened) {
    engine::RectTransform* card = movedCard.Get();
    if (!card) return;
    // The card opens towards negative x. With a width of 400 and an offset of -36 the open target
    // is -(400 - 36) = -364.
    const float target = opened ? -(card->SizeDelta().x + openXOffset) : closedXOffset;
    StopCoroutine(slide_);
    sliding_ = false;
    // An inactive object cannot run the coroutine, so the card jumps to its target.
    if (!gameObject().ActiveInHierarchy()) {
        card->SetAnchoredPosition({target, card->AnchoredPosition().y});
        return;
    }
    slide_ = StartCoroutine(ChangePosition(target, movingTime));
}

void CM_InventoryOpener::InstantClose() {
    StopCoroutine(slide_);
    sliding_ = false;
    // The stopped slide may have left the button disabled.
    SetPressable(true);
    if (engine::RectTransform* card = movedCard.Get())
        card->SetAnchoredPosition({closedXOffset, card->AnchoredPosition().y});
}

void CM_InventoryOpener::SetPressable(bool pressable) {
    if (engine::Button* button = openingButton.Get()) button->SetInteractable(pressable);
}

engine::Routine CM_InventoryOpener::ChangePosition(float targetX, float time) {
    sliding_ = true;
    SetPressable(false);
    // Starting with one frame's time makes the first step move the card already.
    float elapsed = engine::Time::deltaTime();
    engine::RectTransform* card = movedCard.Get();
    const float startX = card ? card->AnchoredPosition().x : targetX;
    while (elapsed < time) {
        const float t = elapsed / time;
        // Eases in and out: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5 gives exactly 0.5.
        const float s = t * t * (3 - 2 * t);
        // Fetched again after each wait, as the card may be gone by then.
        if ((card = movedCard.Get()))
            card->SetAnchoredPosition({startX * (1 - s) + targetX * s, card->AnchoredPosition().y});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing t = 1, so the exact target is set here. A time of 0 skips the
    // loop and lands here directly.
    if ((card = movedCard.Get())) card->SetAnchoredPosition({targetX, card->AnchoredPosition().y});
    SetPressable(true);
    sliding_ = false;
}
