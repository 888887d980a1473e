#pragma once

#include "base/actions/ActionData.h"
#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class CM_ActionMarker;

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

// A screen a marker opens for its action: the action screen or the recreational screen.
class ActionScreenEntry {
public:
    virtual ~ActionScreenEntry() = default;
    virtual void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker& marker,
                                      bool draggedMember) = 0;
};

// The card shown the first time a newly unlocked action is opened.
class UnlockScreenEntry {
public:
    virtual ~UnlockScreenEntry() = default;
    virtual void PrepareScreen(const ActionData::Ref& actionData, keys::DistrictKey district) = 0;
    virtual void ShowScreen() = 0;
};

// A panel the markers close before they open a screen.
class VisiblePanel {
public:
    virtual ~VisiblePanel() = default;
    virtual bool IsVisible() const = 0;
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
    // Components that also are an ActionScreenEntry, UnlockScreenEntry or VisiblePanel; empty
    // until their screens exist.
    engine::Ref<engine::Behaviour> Recreational;
    engine::Ref<engine::Behaviour> ActionScreen;
    engine::Ref<engine::Behaviour> UnlockAction;
    engine::Ref<engine::Behaviour> Contacts;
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
