#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// clang-format off
#define MENUE_ELEMENT_VALUES(X) \
    X(EndTurn, 0) X(Inventory, 1) X(Inventory_Excess, 2) X(Recreational, 3) X(UnlockAction, 4) \
    X(LevelUp, 5) X(Tutorial, 6) X(ActionScreen, 7)
// clang-format on

namespace VOVER {
ENGINE_ENUM(MenueElement, int, MENUE_ELEMENT_VALUES)
}

// A window of the city map that the map opens and closes by its element code; the inventory
// windows implement it.
class CityMapWindow {
public:
    virtual ~CityMapWindow() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

// The registry of the city map's screens and panels; the newest one is the instance.
class UI_CityMap : public engine::Behaviour {
public:
    using MenueElement = VOVER::MenueElement;

    static inline engine::Ref<UI_CityMap> instance;

    // Components that also are a CityMapWindow.
    engine::Ref<engine::Behaviour> Inventory;
    engine::Ref<engine::Behaviour> Inventory_Excess;
    engine::Ref<engine::Behaviour> EndTurn;
    engine::Ref<engine::Transform> SupporterBarIcon;
    bool supportBarBlinkOngoing = false;

    void Open(MenueElement menue);
    void Close(MenueElement menue);
    static void CheckExcessInventory();
    void BlinkSupportBar();
    void SetCamera();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The window of one of the two inventory codes.
    CityMapWindow* Window(MenueElement menue) const;
    engine::Routine SupportBarPulse();
};
