#include "ui/UI_Management.h"

#include <algorithm>

#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UI_Management::Awake() {
    if (UI_Management* previous = instance.Get(); previous && previous != this) {
        // A manager that arrives with a reloaded "Persistent" inherits the open screens.
        activeMenues = previous->activeMenues;
        engine::Destroy(&previous->gameObject());
    }
    instance = engine::Ref<UI_Management>(this);
    if (!gameObject().Parent()) engine::DontDestroyOnLoad(&gameObject());
}

void UI_Management::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void UI_Management::Open(MenueBase_VOVER* opened) {
    UI_Management* manager = instance.Get();
    if (!manager) {
        engine::Log::Error("UI_Management: no manager to open a screen with");
        return;
    }
    // Listed twice, one close would leave the screen open and show it again.
    if (!IsOpen(opened)) manager->activeMenues.emplace_back(opened);
    manager->ShowHighestPriority(nullptr);
}

void UI_Management::Close(MenueBase_VOVER* closed) {
    UI_Management* manager = instance.Get();
    if (!manager) {
        engine::Log::Error("UI_Management: no manager to close a screen with");
        return;
    }
    auto& list = manager->activeMenues;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& entry) { return closed && entry.Get() == closed; });
    if (it != list.end()) list.erase(it);
    manager->ShowHighestPriority(closed);
    CityMapController::UpdateMenueVisible();
}

void UI_Management::CloseAllMenues() {
    UI_Management* manager = instance.Get();
    if (!manager) return;
    // A copy, so a screen hiding itself cannot pull the list from under the walk.
    auto entries = manager->activeMenues;
    for (const auto& entry : entries)
        if (MenueBase_VOVER* screen = entry.Get()) screen->SetVisible(false);
    // A screen that a closing one opened came after the walk began and stays listed.
    auto& list = manager->activeMenues;
    for (const auto& closed : entries) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& open) { return open.Get() == closed.Get(); });
        if (it != list.end()) list.erase(it);
    }
    manager->menuesOpen = !list.empty();
    CityMapController::UpdateMenueVisible();
}

int UI_Management::OpenMenuCount() {
    UI_Management* manager = instance.Get();
    return manager ? static_cast<int>(manager->activeMenues.size()) : 0;
}

bool UI_Management::IsOpen(const MenueBase_VOVER* menu) {
    UI_Management* manager = instance.Get();
    if (!manager || !menu) return false;
    const auto& list = manager->activeMenues;
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry.Get() == menu; });
}

bool UI_Management::MenuVisible() {
    UI_Management* manager = instance.Get();
    return manager && manager->menuesOpen;
}

void UI_Management::ShowHighestPriority(MenueBase_VOVER* closedMenue) {
    if (closedMenue && engine::Ref<MenueBase_VOVER>(closedMenue)) closedMenue->SetVisible(false);
    currentlyHighest = INT_MIN;
    menuesOpen = false;
    for (const auto& entry : activeMenues) {
        MenueBase_VOVER* screen = entry.Get();
        if (!screen || screen->IsBeingDestroyed()) {
            emptyEntries = true;
            continue;
        }
        if (screen->priorityGroup > currentlyHighest) {
            currentlyHighest = screen->priorityGroup;
            menuesOpen = true;
        }
    }
    if (emptyEntries) {
        for (size_t i = activeMenues.size(); i-- > 0;) {
            MenueBase_VOVER* screen = activeMenues[i].Get();
            if (!screen || screen->IsBeingDestroyed())
                activeMenues.erase(activeMenues.begin() + static_cast<long>(i));
        }
        emptyEntries = false;
    }
    std::lock_guard lock(listLock_);
    for (size_t i = 0; i < activeMenues.size(); ++i) {
        MenueBase_VOVER* screen = activeMenues[i].Get();
        if (!screen) continue;
        const bool highest = screen->priorityGroup == currentlyHighest;
        screen->SetVisible(highest);
        if (highest && Visible.HasSubscribers()) Visible.Raise(screen);
    }
}
