#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "save/SaveGame.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/SavegameSlot.h"

// The load menu: a place per saved group, empty places up to the fourth. Only the places in
// and next to the view have slots; scrolling hands a slot that leaves them to the group that
// comes in, so a profile of thousands of saves costs a frame what a few do. The groups come
// from the index; a group's files are read, to find damaged ones, when its slot first shows.
class LoadMenuController : public MenueBase_VOVER {
public:
    static inline engine::Ref<LoadMenuController> Instance;
    // The slots kept: the rows the view shows, a row it shows in part and one to either side,
    // so the keys always find the next group beyond the view's edge.
    static constexpr size_t kKeptSlots = 7;
    static constexpr float kRowStep = 185;

    engine::Ref<engine::GameObject> cloudButton;
    // Builds one more top slot under the given parent.
    std::function<SavegameSlot*(engine::GameObject& parent)> topSlotTemplate;
    std::vector<engine::Ref<SavegameSlot>> savegames;
    engine::Ref<engine::Scrollbar> scroolRect;
    // The list's view; its content holds the slots and stands in for the rows without one.
    engine::Ref<engine::ScrollRect> list;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Refresh();
    void Button_CloseMenu();
    void SetScrollbarUp();
    void SetScrollbar(float value);
    // After a short wait, so the slots' new heights are laid out first.
    void RefreshScrolling(float position, bool initPos);
    void SetCamera();
    // The listing of an older save format, kept for its ".json" files; nothing calls it.
    void GetSaveGames(std::vector<SaveGame>& saves, std::vector<std::string>& fileNames);
    // The menu's place of a deleted group is cleared.
    void ClearPlace(const SavegameSlot* slot);
    // A group folded out shows alone at the list's top; folded back, the list returns to it.
    void ShowUnfolded(const SavegameSlot& slot, bool unfolded);
    // The places of the list: the groups and the empty places up to the fourth.
    size_t Places() const;
    // The index entry a place shows; none for an empty place, a deleted group or a damaged one.
    const SaveGameHeader* PlaceHeader(size_t place) const;
    // The cloud button: the cloud screen opens over the menu.
    void Button_Cloud();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Awake() override;
    void Update() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Place {
        explicit Place(SaveGameHeader h) : header(std::move(h)) {}
        SaveGameHeader header;
        bool checked = false, damaged = false, gone = false;
        std::vector<std::string> damagedFiles;
    };
    void CollectSlots();
    void ShowFrom(size_t first);
    void Bind(SavegameSlot& slot, size_t place);
    void KeepState(const SavegameSlot& slot);
    void Pad();
    void Check(Place& place);
    size_t FirstInView() const;
    std::vector<Place> places_;
    size_t shownFrom_ = 0;
    const SavegameSlot* unfolded_ = nullptr;
    engine::Routine ScrollAfterLayout(float value);
};
