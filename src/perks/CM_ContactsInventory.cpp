/*
 * Lists unused contacts in slots, previews a contact's card, and spends the contact once a pinned
 * card is confirmed. Slots pass pointer events to the panel's ShowCard and Hide, and the arrow
 * keys join that path through MoveFocus. They share cardFix: while it is set, ShowCard and Hide do
 * nothing, until a confirm or cancel clears it. Whether the panel counts as open is read from the
 * opener's flag. Open fills the slots only while slotsFilled is unset; usability is tested again
 * whenever it matters, since it depends on the state of the run.
 */
#include "perks/CM_ContactsInventory.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "interface/Tooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "members/Portrait_UniqueOrMember.h"
#include "members/ProgressTracker.h"
#include "perks/CM_ContactsOpener.h"
#include "perks/CM_PerkActivation.h"
#include "perks/ContactsLedger.h"
#include "perks/PerkCard.h"
#include "perks/PerkContact.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

void CM_ContactsInventorySlot::Initialise(const PerkBonus& bonusData, CM_ContactsInventory& owner) {
    parent = &owner;
    usedData = bonusData;
    // A bonus with neither a fixed nor a generic contact is put to the tracker first. Refresh must
    // come after this, because it copies the run's record again and so picks up whatever the check
    // stored there.
    if (!bonusData.HasFixedContact() && !bonusData.GenericContact())
        if (ProgressTracker* tracker = ProgressTracker::instance.Get())
            tracker->GenericCandidateCheck(bonusData.key);
    Refresh();
    if (Portrait_UniqueOrMember* face = portrait.Get()) {
        const auto& person = usedData.GenericContact();
        if (!usedData.HasFixedContact() && person)
            face->Fill(person->portraitDataSVG);
        else
            face->Fill(usedData.contactSurName + usedData.contactLastName);
    }
}

// If the ledger has no record for the key, the slot keeps its old copy and takes the title from
// that. An empty slot returns early and keeps its blank title.
void CM_ContactsInventorySlot::Refresh() {
    if (usedData.key == keys::PerkKey::NONE) return;
    // A copy reading its texts lazily would fill the run's record and stay empty itself.
    if (std::shared_ptr<PerkBonus> shared = ContactsLedger::Bonus(usedData.key)) {
        PerkContact::UsedTitle(*shared);
        usedData = *shared;
    }
    if (engine::Text* field = title.Get()) field->SetText(PerkContact::UsedTitle(usedData));
}

void CM_ContactsInventorySlot::Show(bool visible) {
    if (gameObject().ActiveSelf() != visible) gameObject().SetActive(visible);
}

bool CM_ContactsInventorySlot::IsVisible() const { return gameObject().ActiveSelf(); }

void CM_ContactsInventorySlot::SetUseable(bool usable) {
    if (engine::GameObject* veil = unusableGrayOut.Get()) veil->SetActive(!usable);
}

void CM_ContactsInventorySlot::Clear() {
    usedData = PerkBonus{};
    if (engine::Text* field = title.Get()) field->SetText("");
    if (Portrait_UniqueOrMember* face = portrait.Get()) face->Empty();
}

void CM_ContactsInventorySlot::Button_SelectedContact() {
    if (usedData.key == keys::PerkKey::NONE || !parent) return;
    // The second argument means hover only, so a click on an unavailable contact merely previews
    // its card, while an available one asks for a pin.
    parent->ShowCard(usedData, !available);
}

void CM_ContactsInventorySlot::Pointer_Enter() {
    if (usedData.key == keys::PerkKey::NONE || !parent) return;
    parent->ShowCard(usedData, true);
}

void CM_ContactsInventorySlot::Pointer_Exit() {
    if (usedData.key == keys::PerkKey::NONE || !parent) return;
    parent->Hide(usedData.key);
}

void CM_ContactsInventorySlot::SetFocused(bool focused) {
    if (engine::GameObject* frame = focusFrame.Get()) frame->SetActive(focused);
}

void CM_ContactsInventory::Awake() {
    instance = this;
    languageSubscription_ =
        GlobalEvent::Change_UpdateLanguage.Subscribe(this, [this] { UpdateTexts(); });
    textsSubscription_ =
        ProgressTracker::PerkTextsUpdated.Subscribe(this, [this] { RefreshContacts(); });
}

void CM_ContactsInventory::OnDestroy() {
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageSubscription_);
    ProgressTracker::PerkTextsUpdated.Unsubscribe(textsSubscription_);
    // Cleared only if it still points here, so a panel that has registered itself since then is
    // not lost.
    if (instance.Get() == this) instance = {};
    UI_Management::Close(this);
}

void CM_ContactsInventory::Start() {
    UpdateTexts();
    if (PerkCard* card = shownCard.Get()) card->Show(false);
    ShowButtons(false);
    ShowNote(false);
}

void CM_ContactsInventory::UpdateTexts() {
    if (engine::Text* heading = title.Get())
        heading->SetText(Tooltip::Title("Unsorted_Contacts", MemberData::Gender::none));
    if (CM_ContactsOpener* tab = opener.Get()) tab->UpdateTexts();
    if (engine::Text* label = confirmLabel.Get())
        label->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Confirm));
    if (engine::Text* label = cancelLabel.Get())
        label->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Cancel));
}

void CM_ContactsInventory::RefreshContacts() {
    for (auto& ref : slots)
        if (CM_ContactsInventorySlot* slot = ref.Get()) slot->Refresh();
}

// Follows the opener's flag, which flips when a slide starts and not when it ends. A panel still
// sliding out therefore already counts as closed, and one without an opener is never visible.
bool CM_ContactsInventory::IsVisible() const {
    const CM_ContactsOpener* tab = opener.Get();
    return tab && tab->opened && gameObject().ActiveInHierarchy();
}

void CM_ContactsInventory::SetVisible(bool show) {
    if (show == IsVisible()) return;
    if (CM_ContactsOpener* tab = opener.Get()) tab->ShiftOpen(show);
    if (engine::GameObject* shade = darkeningPlane.Get()) shade->SetActive(show);
}

void CM_ContactsInventory::Open() {
    if (!slotsFilled) InitialiseSlots();
    if (!IsVisible()) UI_Management::Open(this);
    // The introduction needs a contact to point at, so it is called only when the first slot is
    // shown.
    if (!slots.empty() && slots[0] && slots[0]->IsVisible())
        TutorialManager::Call(VOVER::Tutorial::Contacts_Introduction);
}

void CM_ContactsInventory::Close() {
    if (IsVisible()) UI_Management::Close(this);
}

void CM_ContactsInventory::InstantClose() {
    if (!IsVisible()) return;
    // The tab closes first, which makes IsVisible false. A SetVisible(false) arriving after that
    // returns at once and starts no slide, which is why the shade is switched off here as well.
    if (CM_ContactsOpener* tab = opener.Get()) tab->InstantClose();
    if (engine::GameObject* shade = darkeningPlane.Get()) shade->SetActive(false);
    UI_Management::Close(this);
}

// Slot i belongs to contact i. With five slots and three contacts, the second lacking a record,
// slots 0 and 2 are shown, slot 1 stays as a hidden gap, and slots 3 and 4 are cleared and hidden.
// Contacts beyond the last slot are not listed.
void CM_ContactsInventory::InitialiseSlots() {
    slotsFilled = true;
    const std::vector<keys::PerkKey> contacts = ContactsLedger::Unused();
    size_t filled = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        CM_ContactsInventorySlot* slot = slots[i].Get();
        if (!slot) continue;
        if (i >= contacts.size()) {
            slot->Clear();
            slot->Show(false);
            continue;
        }
        std::shared_ptr<PerkBonus> bonus = ContactsLedger::Bonus(contacts[i]);
        if (!bonus) {
            engine::Log::Warning("Perk\tUnapplied Bonus [" +
                                 engine::Enum<keys::PerkKey>::Name(contacts[i]) +
                                 "] has no Bonus Data!\n");
            slot->Clear();
            slot->Show(false);
            continue;
        }
        slot->Initialise(*bonus, *this);
        slot->Show(true);
        // Tests the slot's own copy, which Initialise has just refreshed, and not the record
        // fetched above.
        const bool usable = CM_PerkActivation::CheckPerkBonus(slot->usedData);
        slot->SetUseable(usable);
        slot->SetAvailable(usable);
        filled = i + 1;
    }
    for (size_t i = filled; i < slots.size(); ++i)
        if (slots[i]) slots[i]->Show(false);
}

// A hover shows the card without pinning it. A click pins it only if the bonus passes the test at
// this moment; otherwise the card appears with the not-ready note and no buttons. Once pinned,
// further calls are ignored until cardFix is cleared.
void CM_ContactsInventory::ShowCard(const PerkBonus& perkBonus, bool onlyHover) {
    if (cardFix) return;
    PerkCard* card = shownCard.Get();
    if (!card) return;
    // The slot's flag is from its last test; a pin needs the bonus usable now.
    const bool usable = CM_PerkActivation::CheckPerkBonus(perkBonus);
    if (onlyHover && card->Visible() && card->myKey == perkBonus.key) return;
    if (!onlyHover && usable) cardFix = true;
    // Filled again only for another contact or after the card was hidden, so a click on the
    // contact already previewed keeps the card as it is.
    if (card->myKey != perkBonus.key || !card->Visible()) card->Initialise(perkBonus);
    card->Show(true);
    ShowNote(!usable);
    if (engine::Text* note = unusableText.Get()) {
        if (!usable)
            note->SetText(Localisation::ReplaceGenderTextToken(
                Localisation::texts().ShortUItext(VOVER::ShortUItext::Tutorial_Contact_NotReady),
                PerkContact::Gender(perkBonus), 0));
    }
    ShowButtons(cardFix);
}

void CM_ContactsInventory::Hide(keys::PerkKey key) {
    PerkCard* card = shownCard.Get();
    // The key must match, because the pointer may enter the next slot before the exit of the last
    // one arrives. If the card already shows B, Hide for A leaves it alone.
    if (cardFix || !card || card->myKey != key) return;
    card->Show(false);
    ShowNote(false);
}

void CM_ContactsInventory::Button_UseContact_Confirm() {
    PerkCard* card = shownCard.Get();
    if (!cardFix || !card) return;
    const keys::PerkKey key = card->myKey;
    // Fetched from the ledger by key, so the decision rests on the run's current record and not on
    // a slot's copy.
    std::shared_ptr<PerkBonus> bonus = ContactsLedger::Bonus(key);
    if (!bonus || !CM_PerkActivation::CheckPerkBonus(*bonus)) {
        // The chapter changed since the pin: the contact stays, shown with its note.
        cardFix = false;
        // The pin is cleared before this and the card hidden before ShowCard is called. ShowCard
        // returns early while a card is pinned, and also when a hover finds the same card visible,
        // so without either step the note would not appear.
        ShowButtons(false);
        card->Show(false);
        if (bonus) ShowCard(*bonus, true);
        Retest();
        return;
    }
    Close();
    // The slot disappears only if Spend reports success; otherwise the contact stays listed. In
    // both cases the pin is released afterwards and the other slots are tested again, as a used
    // bonus can change what else is usable.
    if (ContactsLedger::Spend(key)) {
        for (auto& ref : slots)
            if (CM_ContactsInventorySlot* slot = ref.Get(); slot && slot->PerkbonusKey() == key) {
                slot->SetAvailable(false);
                slot->Show(false);
                break;
            }
    }
    Button_UseContact_Cancel();
    Retest();
}

void CM_ContactsInventory::Button_UseContact_Cancel() {
    cardFix = false;
    ShowButtons(false);
    if (PerkCard* card = shownCard.Get()) card->Show(false);
    ShowNote(false);
}

// Where no note object is assigned, the text's own object is switched in its place.
void CM_ContactsInventory::ShowNote(bool shown) {
    if (engine::GameObject* note = unusableNote.Get())
        note->SetActive(shown);
    else if (engine::Text* text = unusableText.Get())
        text->gameObject().SetActive(shown);
}

void CM_ContactsInventory::Retest() {
    for (auto& ref : slots) {
        CM_ContactsInventorySlot* slot = ref.Get();
        if (!slot) continue;
        const bool usable = CM_PerkActivation::CheckPerkBonus(slot->usedData);
        slot->SetUseable(usable);
        slot->SetAvailable(usable);
    }
}

void CM_ContactsInventory::ShowButtons(bool shown) {
    if (engine::GameObject* button = confirmButton.Get()) button->SetActive(shown);
    if (engine::GameObject* button = cancelButton.Get()) button->SetActive(shown);
}

std::vector<CM_ContactsInventorySlot*> CM_ContactsInventory::ShownSlots() const {
    std::vector<CM_ContactsInventorySlot*> shown;
    for (const auto& ref : slots)
        if (CM_ContactsInventorySlot* slot = ref.Get(); slot && slot->IsVisible())
            shown.push_back(slot);
    return shown;
}

// focused_ counts within the shown slots, not within the slot list. From -1 a step forward starts
// at the first and a step back at the last. Adding count keeps the sum from going negative: with
// four shown, 0 and -1 give (0 - 1 + 4) % 4 = 3, and 3 and 1 give 0. The modulo also brings an
// index back into range after the shown list has shrunk.
void CM_ContactsInventory::MoveFocus(int step) {
    const std::vector<CM_ContactsInventorySlot*> shown = ShownSlots();
    if (shown.empty()) return;
    const int count = static_cast<int>(shown.size());
    focused_ = focused_ < 0 ? (step > 0 ? 0 : count - 1) : (focused_ + step + count) % count;
    for (int i = 0; i < count; ++i) shown[i]->SetFocused(i == focused_);
    shown[focused_]->Pointer_Enter();
}

bool CM_ContactsInventory::HandleKey(engine::KeyCode key) {
    if (!IsVisible()) return false;
    switch (key) {
        case engine::KeyCode::DownArrow:
        case engine::KeyCode::RightArrow:
            // A pinned card keeps the arrows from moving, yet the key still counts as taken.
            if (!cardFix) {
                if (PerkCard* card = shownCard.Get()) Hide(card->myKey);
                MoveFocus(1);
            }
            return true;
        case engine::KeyCode::UpArrow:
        case engine::KeyCode::LeftArrow:
            if (!cardFix) {
                if (PerkCard* card = shownCard.Get()) Hide(card->myKey);
                MoveFocus(-1);
            }
            return true;
        case engine::KeyCode::Return: {
            if (cardFix) {
                Button_UseContact_Confirm();
                return true;
            }
            const std::vector<CM_ContactsInventorySlot*> shown = ShownSlots();
            // The index is checked again because slots may have been hidden since the focus last
            // moved. ShowCard makes its own usability test, so the slot's available flag is not
            // consulted here.
            if (focused_ >= 0 && focused_ < static_cast<int>(shown.size()))
                ShowCard(shown[focused_]->usedData, false);
            return true;
        }
        case engine::KeyCode::Escape:
            return Back();
        default:
            return false;
    }
}

bool CM_ContactsInventory::Back() {
    if (cardFix) {
        Button_UseContact_Cancel();
        return true;
    }
    if (!IsVisible()) return false;
    Close();
    return true;
}

// Keys pressed in the same frame are handled in the order of this list, so an arrow moves the
// focus before Return pins. Escape is not polled here; it is served by Back or by a caller of
// HandleKey.
void CM_ContactsInventory::Update() {
    if (!IsVisible()) return;
    for (engine::KeyCode key :
         {engine::KeyCode::DownArrow, engine::KeyCode::RightArrow, engine::KeyCode::UpArrow,
          engine::KeyCode::LeftArrow, engine::KeyCode::Return})
        if (engine::Input::GetKeyDown(key)) HandleKey(key);
}
