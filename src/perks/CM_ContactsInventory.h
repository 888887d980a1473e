#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "members/PerkBonus.h"
#include "members/PerkKey.h"
#include "ui/MenueBase_VOVER.h"

class CM_ContactsInventory;
class CM_ContactsOpener;
class PerkCard;
class Portrait_UniqueOrMember;

// One contact of the panel: portrait and title, veiled while its bonus cannot be used.
class CM_ContactsInventorySlot : public engine::Behaviour,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerExitHandler,
                                 public engine::IPointerClickHandler {
public:
    engine::Ref<CM_ContactsInventory> parent;
    engine::Ref<engine::Text> title;
    engine::Ref<Portrait_UniqueOrMember> portrait;
    engine::Ref<engine::GameObject> unusableGrayOut;
    engine::Ref<engine::GameObject> focusFrame;
    bool available = true;
    PerkBonus usedData;

    void Initialise(const PerkBonus& bonusData, CM_ContactsInventory& owner);
    // Copies the run's record again, its texts read first, and shows its title.
    void Refresh();
    void Show(bool visible);
    bool IsVisible() const;
    void SetUseable(bool usable);
    void SetAvailable(bool isActive) { available = isActive; }
    keys::PerkKey PerkbonusKey() const { return usedData.key; }
    void Clear();
    void Button_SelectedContact();
    void Pointer_Enter();
    void Pointer_Exit();
    void SetFocused(bool focused);

    void OnPointerEnter(engine::PointerEventData&) override { Pointer_Enter(); }
    void OnPointerExit(engine::PointerEventData&) override { Pointer_Exit(); }
    void OnPointerClick(engine::PointerEventData&) override { Button_SelectedContact(); }
};

// The contacts whose bonus is unused, in a panel that slides in from the map's edge. Pointing
// at a contact shows its card; a click on a usable one pins it with confirm and cancel.
class CM_ContactsInventory : public MenueBase_VOVER {
public:
    // The panel of the loaded chapter scene, for the contacts key and the back key.
    static inline engine::Ref<CM_ContactsInventory> instance;

    // One group with the action screens: opening either hides the other.
    CM_ContactsInventory() { priorityGroup = kPlanningPriorityGroup; }

    engine::Ref<engine::GameObject> darkeningPlane;
    engine::Ref<PerkCard> shownCard;
    engine::Ref<engine::GameObject> confirmButton;
    engine::Ref<engine::GameObject> cancelButton;
    engine::Ref<CM_ContactsOpener> opener;
    engine::Ref<engine::Text> title;
    // The not-ready note and its text; the note is optional, the text then shows alone.
    engine::Ref<engine::GameObject> unusableNote;
    engine::Ref<engine::Text> unusableText;
    engine::Ref<engine::Text> confirmLabel;
    engine::Ref<engine::Text> cancelLabel;
    std::vector<engine::Ref<CM_ContactsInventorySlot>> slots;
    bool cardFix = false;
    bool slotsFilled = false;

    bool IsVisible() const override;
    void SetVisible(bool show) override;
    void Open();
    void Close();
    void InstantClose();
    void InitialiseSlots();
    void ShowCard(const PerkBonus& perkBonus, bool onlyHover);
    void Hide(keys::PerkKey key);
    void Button_UseContact_Confirm();
    void Button_UseContact_Cancel();
    void UpdateTexts();
    // The slots in the language the perk texts were just read in.
    void RefreshContacts();

    // The keys while the panel shows: arrows walk the shown slots, Return pins and then
    // confirms, Escape unpins and then closes. True when the key was taken.
    bool HandleKey(engine::KeyCode key);
    // The back key: unpins a pinned card, else closes the open panel.
    bool Back();
    int FocusedSlot() const { return focused_; }

    // The panel, its tab and card at the right edge of `canvas`.
    static CM_ContactsInventory* Build(engine::GameObject& canvas, int slotCount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Retest();
    void ShowButtons(bool shown);
    void ShowNote(bool shown);
    void MoveFocus(int step);
    std::vector<CM_ContactsInventorySlot*> ShownSlots() const;
    int focused_ = -1;
    engine::SubscriptionId languageSubscription_ = 0;
    engine::SubscriptionId textsSubscription_ = 0;
};
