#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Scrollbar.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/SavegameSlot.h"

// The load menu: one top slot per saved group, empty places up to the fourth.
class LoadMenuController : public MenueBase_VOVER {
public:
    static inline engine::Ref<LoadMenuController> Instance;

    engine::Ref<engine::GameObject> cloudButton;
    // Builds one more top slot under the given parent.
    std::function<SavegameSlot*(engine::GameObject& parent)> topSlotTemplate;
    std::vector<engine::Ref<SavegameSlot>> savegames;
    engine::Ref<engine::Scrollbar> scroolRect;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Refresh();
    void Button_CloseMenu();
    void SetScrollbarUp();
    void SetScrollbar(float value);
    void RefreshArrayIndexes();
    // The menu's place of a deleted group is cleared.
    void ClearPlace(const SavegameSlot* slot);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectSlots();
};
