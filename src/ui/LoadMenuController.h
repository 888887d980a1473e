#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Scrollbar.h"
#include "save/SaveGame.h"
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
    // After a short wait, so the slots' new heights are laid out first.
    void RefreshScrolling(float position, bool initPos);
    void SetCamera();
    void RefreshArrayIndexes();
    // The listing of an older save format, kept for its ".json" files; nothing calls it.
    void GetSaveGames(std::vector<SaveGame>& saves, std::vector<std::string>& fileNames);
    // The menu's place of a deleted group is cleared.
    void ClearPlace(const SavegameSlot* slot);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectSlots();
    engine::Routine ScrollAfterLayout(float value);
};
