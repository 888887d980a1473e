#pragma once

#include <climits>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

// Keeps the open screens in opening order and shows only those of the highest priority group;
// lower screens stay open but hidden until the higher ones close.
class UI_Management : public engine::Behaviour {
public:
    static inline engine::Ref<UI_Management> instance;
    // Raised at every pass for each shown screen, also for ones that were already shown.
    static inline engine::StaticEvent<MenueBase_VOVER*> Visible;

    // Each screen once; destroyed screens stay until the next pass drops them.
    std::vector<engine::Ref<MenueBase_VOVER>> activeMenues;
    bool menuesOpen = false;
    int currentlyHighest = INT_MIN;
    bool emptyEntries = false;

    static void Open(MenueBase_VOVER* opened);
    static void Close(MenueBase_VOVER* closed);
    static void CloseAllMenues();
    static int OpenMenuCount();
    static bool IsOpen(const MenueBase_VOVER* menu);
    static bool MenuVisible();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowHighestPriority(MenueBase_VOVER* closedMenue);
    // Taken for the showing walk only; re-entrant, so a handler that raises again does not
    // deadlock, though it must not open or close screens from there.
    std::recursive_mutex listLock_;
};
