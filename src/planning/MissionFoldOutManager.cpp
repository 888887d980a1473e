/*
 * Keeps the help glossary and the inventory working as a pair: they are opened and closed
 * together, and one of them lies on top. `inventoryIsOnTop` is the shared state, and
 * SwitchCanvasOrder is where it changes, together with the sorting orders, the button images and
 * the right to be pressed. Requests arrive from the glossary, the tooltips and the inventory items
 * through static hooks and events that Awake connects and OnDestroy releases.
 */
#include "planning/MissionFoldOutManager.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "interface/InventoryItem.h"
#include "interface/miniTooltip.h"
#include "ui/HelpFoldOut.h"

void MissionFoldOutManager::Awake() {
    // A second manager stops here with `managing_` still false, which keeps its enable, disable
    // and destroy steps from touching what the first one set up.
    if (instance && instance.Get() != this) {
        engine::Log::Error("There are multiple MissionFoldOutManager in the scene! Fix it!");
        return;
    }
    instance = engine::Ref<MissionFoldOutManager>(this);
    managing_ = true;
    HelpFoldOut::RegisterHelpCanvas.Subscribe(this, [this](HelpFoldOut& glossary) {
        RegisterHelpCanvas(glossary, glossary.canvas.Get(), glossary.buttonActive.Get(),
                           glossary.buttonInActive.Get());
    });
    // The hooks look the manager up at each call, whereas the event subscriptions capture this
    // object and must therefore be removed before it goes.
    HelpFoldOut::foldOutManager.toggleHelp = [] {
        if (MissionFoldOutManager* manager = Instance()) manager->ToggleHelp();
    };
    HelpFoldOut::foldOutManager.moveHelpToTheTop = [] {
        if (MissionFoldOutManager* manager = Instance()) manager->MoveHelpToTheTop();
    };
    miniTooltip::ShowHelp.Subscribe(
        this, [this](int id, Tooltip::TooltipType type) { ShowHelp(id, type); });
    InventoryItem::hooks.showInventory = [] {
        if (MissionFoldOutManager* manager = Instance()) manager->ShowInventory();
    };
    // Comes after the subscription, so a glossary that was there first can still register its
    // canvas and be heard.
    if (HelpFoldOut* glossary = HelpFoldOut::Instance()) glossary->MissionFoldOutManagerHandshake();
}

void MissionFoldOutManager::OnDestroy() {
    if (!managing_) return;
    HelpFoldOut::RegisterHelpCanvas.UnsubscribeOwner(this);
    miniTooltip::ShowHelp.UnsubscribeOwner(this);
    // The static hooks are emptied only while this manager is the current one; otherwise they
    // would be taken from its successor.
    if (instance.Get() == this) {
        instance = {};
        HelpFoldOut::foldOutManager = {};
        InventoryItem::hooks.showInventory = {};
    }
}

void MissionFoldOutManager::RegisterHelpCanvas(HelpFoldOut& glossary,
                                               engine::Canvas* glossaryCanvas,
                                               engine::GameObject* buttonActive,
                                               engine::GameObject* buttonInActive) {
    help = engine::Ref<HelpFoldOut>(&glossary);
    helpCanvas = engine::Ref<engine::Canvas>(glossaryCanvas);
    helpButtonActive = engine::Ref<engine::GameObject>(buttonActive);
    helpButtonInActive = engine::Ref<engine::GameObject>(buttonInActive);
}

void MissionFoldOutManager::OnEnable() {
    if (!managing_) return;
    if (HelpFoldOut* glossary = help.Get()) glossary->ToggleVisibility(true);
    ApplyStacking();
}

void MissionFoldOutManager::OnDisable() {
    if (!managing_) return;
    HelpFoldOut* glossary = help.Get();
    if (glossary) glossary->InstantClose();
    // Switching back restores the original sorting orders, so the next enabling starts with the
    // help on top.
    if (inventoryIsOnTop) SwitchCanvasOrder();
    if (glossary) glossary->ToggleVisibility(false);
}

bool MissionFoldOutManager::HelpOpened() const {
    HelpFoldOut* glossary = help.Get();
    return glossary && glossary->IsOpened();
}

bool MissionFoldOutManager::InventoryOpened() const {
    // The cast gives null for a missing panel as well as for one of another type, and both count
    // as closed.
    auto* panel = dynamic_cast<InventoryFoldOut*>(inventory.Get());
    return panel && panel->IsOpened();
}

void MissionFoldOutManager::ToggleFoldOuts(bool show) {
    UI_CityMap* screens = UI_CityMap::instance.Get();
    HelpFoldOut* glossary = help.Get();
    // Refreshed on each toggle because the glossary or the panel may have become available since
    // the last time.
    ApplyStacking();
    if (show) {
        if (screens) screens->Open(UI_CityMap::MenueElement::Inventory);
        if (glossary) glossary->Open();
    } else {
        if (screens) screens->Close(UI_CityMap::MenueElement::Inventory);
        if (glossary) glossary->Close();
    }
}

void MissionFoldOutManager::SwitchCanvasOrder() {
    engine::Canvas* helpLayer = helpCanvas.Get();
    engine::Canvas* inventoryLayer = inventoryCanvas.Get();
    // With the help at 10 and the inventory at 12 the two swap to 12 and 10. If a canvas is
    // missing, the flag, images and pressing rights still change.
    if (helpLayer && inventoryLayer) {
        const int order = helpLayer->SortingOrder();
        helpLayer->SetSortingOrder(inventoryLayer->SortingOrder());
        inventoryLayer->SetSortingOrder(order);
    }
    inventoryIsOnTop = !inventoryIsOnTop;
    ToggleButtonImages(!inventoryIsOnTop);
    ApplyStacking();
}

// Only the fold-out on top may be pressed. The CanvasGroup that controls this is added the first
// time a body needs one.
void MissionFoldOutManager::ApplyStacking() {
    auto pressable = [](engine::GameObject* body, bool on) {
        if (!body) return;
        auto* group = body->GetComponent<engine::CanvasGroup>();
        if (!group) group = body->AddComponent<engine::CanvasGroup>();
        group->SetInteractable(on);
    };
    HelpFoldOut* glossary = help.Get();
    pressable(glossary ? glossary->opener.Get() : nullptr, !inventoryIsOnTop);
    auto* panel = dynamic_cast<InventoryFoldOut*>(inventory.Get());
    pressable(panel ? panel->Body() : nullptr, inventoryIsOnTop);
}

void MissionFoldOutManager::ToggleButtonImages(bool helpActive) {
    auto show = [](const engine::Ref<engine::GameObject>& look, bool shown) {
        if (engine::GameObject* object = look.Get()) object->SetActive(shown);
    };
    show(helpButtonActive, helpActive);
    show(helpButtonInActive, !helpActive);
    show(inventoryButtonActive, !helpActive);
    show(inventoryButtonInActive, helpActive);
}

void MissionFoldOutManager::ToggleHelp() {
    if (locked) {
        SoundManager::Play(SoundManager::UI::DENIED);
        return;
    }
    SoundManager::Play(SoundManager::UI::MouseClick);
    // Closed, the help opens with the inventory and comes to the top. Open but underneath, it is
    // only raised. Open and on top, the press closes both.
    if (!HelpOpened()) {
        ToggleFoldOuts(true);
        if (inventoryIsOnTop) SwitchCanvasOrder();
    } else if (inventoryIsOnTop) {
        SwitchCanvasOrder();
    } else {
        ToggleFoldOuts(false);
    }
}

void MissionFoldOutManager::ToggleInventory() {
    if (locked) {
        SoundManager::Play(SoundManager::UI::DENIED);
        return;
    }
    SoundManager::Play(SoundManager::UI::MouseClick);
    // The mirror of ToggleHelp: with both open and the help on top, the first press raises the
    // inventory and the second closes the pair.
    if (!InventoryOpened()) {
        ToggleFoldOuts(true);
        if (!inventoryIsOnTop) SwitchCanvasOrder();
    } else if (!inventoryIsOnTop) {
        SwitchCanvasOrder();
    } else {
        ToggleFoldOuts(false);
    }
}

void MissionFoldOutManager::ShowHelp(int id, Tooltip::TooltipType type) {
    if (!HelpOpened()) ToggleFoldOuts(true);
    if (inventoryIsOnTop) SwitchCanvasOrder();
    if (HelpFoldOut* glossary = HelpFoldOut::Instance()) glossary->ShowHelp(id, type);
}

void MissionFoldOutManager::ShowInventory() {
    // Unlike the toggle this never closes anything, so repeated requests leave the inventory open
    // and on top.
    if (!InventoryOpened()) ToggleFoldOuts(true);
    if (!inventoryIsOnTop) SwitchCanvasOrder();
}

void MissionFoldOutManager::MoveHelpToTheTop() {
    if (inventoryIsOnTop) SwitchCanvasOrder();
}

// While locked, both toggles answer with the denied sound and the glossary is hidden. Neither the
// stacking nor the open state changes here, so a caller who wants the inventory in front has to
// call ShowInventory as well.
void MissionFoldOutManager::LockToInventory(bool lockOn) {
    locked = lockOn;
    if (HelpFoldOut* glossary = help.Get()) glossary->ToggleVisibility(!lockOn);
}

float MissionFoldOutManager::OpenedShareOfWidth() const {
    float share = 0;
    auto* panel = dynamic_cast<InventoryFoldOut*>(inventory.Get());
    engine::Canvas* inventoryLayer = inventoryCanvas.Get();
    auto* inventoryRect =
        inventoryLayer ? inventoryLayer->GetComponent<engine::RectTransform>() : nullptr;
    // Both widths are in the canvas's own units, so no screen scale is needed; the test for a
    // positive width also prevents a division by zero.
    if (panel && inventoryRect && inventoryLayer->gameObject().ActiveInHierarchy() &&
        inventoryRect->GetRect().width > 0)
        share = panel->OpenWidth() / inventoryRect->GetRect().width;
    HelpFoldOut* glossary = help.Get();
    engine::Canvas* helpLayer = helpCanvas.Get();
    engine::GameObject* list = glossary ? glossary->opener.Get() : nullptr;
    auto* listRect = list ? list->GetComponent<engine::RectTransform>() : nullptr;
    const float width = static_cast<float>(engine::Screen::Width());
    if (listRect && helpLayer && helpLayer->gameObject().ActiveInHierarchy() && width > 0) {
        engine::Vector3 corners[4];
        listRect->GetWorldCorners(corners);
        // The help covers the screen from its left edge to the right border: at x 1440 on a width
        // of 1920 that is 480 / 1920 = 0.25. The larger share counts, not the sum, because the two
        // fold-outs lie over each other.
        share = std::max(share, (width - corners[0].x) / width);
    }
    // A list whose left edge lies beyond the left border, say at x -96 of 1920, would give 1.05
    // and is cut to 1.
    return std::clamp(share, 0.0f, 1.0f);
}
