#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/SaveGameHeader.h"
#include "ui/ConfirmWindow.h"

class LoadMenuController;

// One place of the load menu: a group's newest save with its older saves folded under it as
// child slots, or an empty place that starts a new game.
class SavegameSlot : public engine::Behaviour {
public:
    static constexpr float kFoldedHeight = 175;
    static constexpr float kChildHeight = 185;

    engine::Ref<engine::Text> groupName, ingameDate, gameMode, fileCreationDate, empty;
    engine::Ref<engine::Button> expandButton;
    // An empty slot has nothing to load or delete: its load button offers a new game instead
    // and its delete button is hidden; a damaged one offers no loading.
    engine::Ref<engine::Button> loadButton, deleteButton;
    engine::Ref<engine::GameObject> expandButtonBackground;
    // The list reads the slot's height from layoutElement; rectTransform is the part that is
    // lifted within that height while the older saves show (the slot's own rect when unset).
    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> childParent;
    // Builds one more child slot under the given parent.
    std::function<SavegameSlot*(engine::GameObject& parent)> childTemplate;
    std::vector<engine::Ref<SavegameSlot>> childSavegames;
    engine::Ref<LoadMenuController> menu;
    int indexInArray = 0;
    bool isChild = false;
    ConfirmWindow::Type attached_type = ConfirmWindow::Type::NONE;

    bool IsEmpty() const { return isEmpty_; }
    int SlotIdx() const { return slotIdx_; }
    const std::string& SlotFileName() const { return myFileName_; }
    const SaveGameHeader* MyHeader() const { return hasHeader_ ? &mySaveGameHeader_ : nullptr; }
    const std::string& IngameDateText() const { return ingameDateText_; }
    const std::string& FileCreationDateText() const { return fileCreationDateText_; }

    // A game mode's title in the current language, as the slots show it.
    static std::string ModeTitle(GameSystemData::GameMode mode);
    // The in-game date and the creation time a save's file name gives, as a slot shows them.
    static void DateTexts(const std::string& fileName, std::string& ingameDateText,
                          std::string& fileCreationDateText);

    void InitializeEmpty(int slotIdx);
    void Initialise(const SaveGameHeader* savegame, const std::string& fileName, int slotIdx);
    // The slot shows files that cannot be read: it says so, offers deleting and loads nothing.
    void MarkDamaged();
    bool IsDamaged() const { return damaged_; }
    void Button_LoadSaveGame();
    void Button_DeleteSaveGame();
    void ExpandSaveGames(bool notKilledSave);
    void LoadSavegame(bool confirmed);
    void KillSavegame(bool confirmed);
    void KillProfile(bool confirmed);
    void Attach_Confirm(ConfirmWindow::Type type);

protected:
    void OnDestroy() override;

private:
    void SetTexts(const std::string& fileName);
    void SetButtonsInteractable(bool interactable);
    void ShowSaveButtons(bool hasSave);
    bool Unfolded() const;
    engine::RectTransform* Placed() const;
    void SetUnfoldedLayout(size_t names);
    void CloseUpAfter(const SavegameSlot& gone);
    void DropChildrenFrom(size_t kept);
    bool isEmpty_ = true;
    bool damaged_ = false;
    int slotIdx_ = 0;
    std::string myFileName_;
    SaveGameHeader mySaveGameHeader_;
    bool hasHeader_ = false;
    std::string ingameDateText_, fileCreationDateText_;
    engine::SubscriptionId answer_ = 0;
    // The lifted part may sit anywhere in its slot, so folding is kept as a state of its own
    // instead of being read from a zero position.
    bool unfolded_ = false;
    engine::Vector2 foldedPosition_{};
};
