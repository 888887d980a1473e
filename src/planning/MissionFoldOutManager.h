#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "interface/Tooltip.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine
class HelpFoldOut;

// The group-inventory panel beside the action screens, as its fold-out button sees it.
class InventoryFoldOut {
public:
    virtual ~InventoryFoldOut() = default;
    virtual bool IsOpened() const = 0;
    // How far, in its canvas's units, the opened panel reaches in from the right edge.
    virtual float OpenWidth() const = 0;
    // The panel's body beside its tab, what the glossary lies over when it is on top; none
    // when the panel has no part apart from its tab.
    virtual engine::GameObject* Body() const { return nullptr; }
};

// The scene's one manager of the two fold-outs beside the action screens, the glossary and
// the group inventory: it opens and closes them together and decides which lies on top.
// While the excess-items window is open it holds them to the inventory.
class MissionFoldOutManager : public engine::Behaviour {
public:
    static inline engine::Ref<MissionFoldOutManager> instance;
    static MissionFoldOutManager* Instance() { return instance.Get(); }

    engine::Ref<HelpFoldOut> help;
    // A component that is an InventoryFoldOut.
    engine::Ref<engine::Behaviour> inventory;
    engine::Ref<engine::Canvas> helpCanvas;
    engine::Ref<engine::Canvas> inventoryCanvas;
    engine::Ref<engine::GameObject> helpButtonActive;
    engine::Ref<engine::GameObject> helpButtonInActive;
    engine::Ref<engine::GameObject> inventoryButtonActive;
    engine::Ref<engine::GameObject> inventoryButtonInActive;
    bool inventoryIsOnTop = false;
    bool locked = false;

    void RegisterHelpCanvas(HelpFoldOut& glossary, engine::Canvas* glossaryCanvas,
                            engine::GameObject* buttonActive, engine::GameObject* buttonInActive);
    void ToggleHelp();
    void ToggleInventory();
    void ToggleFoldOuts(bool show);
    void ShowHelp(int id, Tooltip::TooltipType type);
    void MoveHelpToTheTop();
    void ShowInventory();
    void LockToInventory(bool lockOn);
    // The share of the screen's width, from its right edge, that the fold-outs take when open,
    // so the action screens stand beside them rather than under them, and stay put as they
    // slide in and out.
    float OpenedShareOfWidth() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool HelpOpened() const;
    bool InventoryOpened() const;
    void SwitchCanvasOrder();
    void ToggleButtonImages(bool helpActive);
    // The fold-out beneath the other takes no presses and no keyboard focus, only its tab
    // does: the player brings it on top first, and the keys never lead under the other panel.
    void ApplyStacking();

    bool managing_ = false;
};
