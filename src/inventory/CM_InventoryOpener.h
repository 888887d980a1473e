#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "planning/MissionFoldOutManager.h"

class CM_InventoryController;

// The sliding card of the group inventory panel and its tab.
class CM_InventoryOpener : public engine::Behaviour, public InventoryFoldOut {
public:
    engine::Ref<engine::RectTransform> movedCard;
    float openXOffset = -36;
    float closedXOffset = -36;
    float movingTime = 0.25f;
    engine::Ref<CM_InventoryController> inventory;
    engine::Ref<engine::Text> inventoryButtonText;
    engine::Ref<engine::Button> openingButton;

    bool IsOpened() const override;
    float OpenWidth() const override;
    engine::GameObject* Body() const override;
    bool InventoryVisible() const { return IsOpened(); }
    bool Sliding() const { return sliding_; }
    void Button_Shift();
    void ShiftOpen(bool opened);
    // The card at its closed place at once; a slide still running is stopped, or it would carry
    // the card back out.
    void InstantClose();
    void UpdateLanguage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ChangePosition(float targetX, float time);
    void SetPressable(bool pressable);

    engine::Coroutine slide_;
    bool sliding_ = false;
};
