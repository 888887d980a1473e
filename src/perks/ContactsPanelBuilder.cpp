/*
 * Builds the contacts panel from plain UI objects and wires it to the map, its tab and the keys.
 * The outer object carries the opener and is the part that moves; its body child carries the
 * inventory, which receives the slots, the perk card, the note and the two buttons. Opener and
 * inventory refer to each other, so a key press finds the inventory's instance first and reaches
 * the opener through it. The panel has to exist before it is registered with the map.
 */
#include "perks/ContactsPanelBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "members/Portrait_UniqueOrMember.h"
#include "perks/CM_ContactsInventory.h"
#include "perks/CM_ContactsOpener.h"
#include "perks/PerkCard.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

constexpr float kPanelWidth = 400;
constexpr float kTabWidth = 36;
// The distance from one row's top to the next; the row itself is 96 high and the remaining 8 are
// the gap.
constexpr float kSlotHeight = 104;
constexpr engine::Color kVeil{0.93f, 0.90f, 0.83f, 0.72f};

// Anchors are fractions of the parent, and the zeroed offsets make the rectangle fill exactly that
// area. Callers that need fixed margins or sizes set the offsets again afterwards.
engine::RectTransform* Rect(const std::string& name, engine::GameObject& parent,
                            engine::Vector2 min, engine::Vector2 max) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Fill(engine::RectTransform& rect, engine::Color colour) {
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

engine::Text* Label(engine::RectTransform& rect, float size, engine::Color colour,
                    engine::TextAnchor anchor) {
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(anchor);
    text->SetWrapping(true);
    return text;
}

// A button hanging below the card's lower edge.
std::pair<engine::GameObject*, engine::Text*> ButtonBelow(engine::GameObject& card,
                                                          const std::string& name, float left,
                                                          float right, engine::Color ground,
                                                          engine::Color ink,
                                                          std::function<void()> onClick) {
    // Left and right are fractions of the card's width, while both anchors lie on its lower edge.
    // The offsets -64 and -8 therefore give a button 56 high with a gap of 8 under the card.
    engine::RectTransform* rect = Rect(name, card, {left, 0}, {right, 0});
    rect->SetOffsetMin({0, -64});
    rect->SetOffsetMax({0, -8});
    Fill(*rect, ground);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* label = Rect("Label", rect->gameObject(), {0, 0}, {1, 1});
    return {&rect->gameObject(), Label(*label, 24, ink, engine::TextAnchor::MiddleCenter)};
}

// Takes the back key before the glossary: a pinned card unpins, then the panel closes.
struct ContactsBack {
    // The handler that was set before this one. It may be empty, in which case a key the panel
    // does not want is reported as not handled.
    std::function<bool()> previous;
    bool operator()() const {
        if (CM_ContactsInventory* panel = CM_ContactsInventory::instance.Get();
            panel && panel->Back())
            return true;
        return previous && previous();
    }
};

// The panel is looked up at each key press rather than captured, so the same handler serves a
// later panel and does nothing while there is none.
void WireKeys() {
    UserInput::hooks.contactsKey = [] {
        CM_ContactsInventory* panel = CM_ContactsInventory::instance.Get();
        if (CM_ContactsOpener* opener = panel ? panel->opener.Get() : nullptr)
            opener->Button_OpenOrClose();
    };
    // Running this for a second panel must not wrap the hook again: ContactsBack would then hold
    // another ContactsBack as its previous handler, and one key press could ask the panel twice.
    if (!UserInput::hooks.closeHelp.target<ContactsBack>())
        UserInput::hooks.closeHelp = ContactsBack{UserInput::hooks.closeHelp};
}

}  // namespace

CM_ContactsInventory* CM_ContactsInventory::Build(engine::GameObject& canvas, int slotCount) {
    auto* moved = engine::RectTransform::CreateObject("ContactsPanel", &canvas);
    // Anchored to the middle of the canvas's right edge with the pivot on the panel's own left
    // edge, so the anchored x is the distance between the two edges. At x = 0 the panel lies just
    // outside the canvas; at x = -400 its whole width is inside.
    moved->SetAnchorMin({1, 0.5f});
    moved->SetAnchorMax({1, 0.5f});
    moved->SetPivot({0, 0.5f});
    // 96 for the heading plus one slot height for each row: seven slots give 96 + 7 * 104 = 824.
    const float height = 96 + kSlotHeight * static_cast<float>(slotCount);
    moved->SetSizeDelta({kPanelWidth, height});
    auto* opener = moved->gameObject().AddComponent<CM_ContactsOpener>();
    opener->movedCard = moved;
    // The panel starts at its closed place, without a slide.
    moved->SetAnchoredPosition({opener->closedXOffset, 0});

    // Both anchors have x = 0, so the width comes from the offset alone; the height is the middle
    // 40 percent of the panel.
    engine::RectTransform* tab = Rect("Tab", moved->gameObject(), {0, 0.3f}, {0, 0.7f});
    tab->SetOffsetMax({kTabWidth, 0});
    Fill(*tab, ShellLook::kInk);
    auto* tabButton = tab->gameObject().AddComponent<engine::Button>();
    // The click handler keeps a reference and tests it at each click, so a click after the opener
    // is gone does nothing.
    engine::Ref<CM_ContactsOpener> openerRef(opener);
    tabButton->onClick.AddListener([openerRef] {
        if (CM_ContactsOpener* o = openerRef.Get()) o->Button_OpenOrClose();
    });
    engine::RectTransform* tabLabel = Rect("Label", tab->gameObject(), {0, 0}, {1, 1});
    opener->button = tabButton;
    opener->uprightLabel = true;
    opener->text = Label(*tabLabel, 20, ShellLook::kPaper, engine::TextAnchor::MiddleCenter);

    // The body begins where the tab ends, so the two never overlap.
    engine::RectTransform* body = Rect("Body", moved->gameObject(), {0, 0}, {1, 1});
    body->SetOffsetMin({kTabWidth, 0});
    // The open panel stops that far short of the screen edge.
    body->SetOffsetMax({opener->openXOffset, 0});
    Fill(*body, ShellLook::kPaper);
    auto* panel = body->gameObject().AddComponent<CM_ContactsInventory>();
    panel->opener = opener;
    opener->myInventory = panel;

    engine::RectTransform* heading = Rect("Title", body->gameObject(), {0, 1}, {1, 1});
    heading->SetOffsetMin({20, -80});
    heading->SetOffsetMax({-20, -16});
    panel->title =
        Label(*heading, ShellLook::kLineFontSize, ShellLook::kInk, engine::TextAnchor::MiddleLeft);

    for (int i = 0; i < slotCount; ++i) {
        engine::RectTransform* row =
            Rect("Slot" + std::to_string(i), body->gameObject(), {0, 1}, {1, 1});
        // Measured downwards from the body's top edge. Slot 2 has its top at -96 - 2 * 104 = -304
        // and its bottom at -304 - 104 + 8 = -400; slot 3 then starts at -408.
        const float top = -96 - kSlotHeight * static_cast<float>(i);
        row->SetOffsetMin({12, top - kSlotHeight + 8});
        row->SetOffsetMax({-12, top});
        Fill(*row, ShellLook::kPaper);
        // The focus frame is a full accent rectangle with a paper one inset by 4 on top, which
        // leaves a border 4 wide. The paper part is a child of the frame, so switching the frame
        // off hides both.
        engine::RectTransform* frame = Rect("Focus", row->gameObject(), {0, 0}, {1, 1});
        Fill(*frame, ShellLook::kAccent);
        engine::RectTransform* inner = Rect("Inner", frame->gameObject(), {0, 0}, {1, 1});
        inner->SetOffsetMin({4, 4});
        inner->SetOffsetMax({-4, -4});
        Fill(*inner, ShellLook::kPaper);
        frame->gameObject().SetActive(false);
        engine::RectTransform* face = Rect("Portrait", row->gameObject(), {0, 0}, {0, 1});
        face->SetOffsetMin({8, 6});
        face->SetOffsetMax({88, -6});
        auto* slot = row->gameObject().AddComponent<CM_ContactsInventorySlot>();
        slot->portrait = Portrait_UniqueOrMember::Create(face->gameObject(), "Face");
        engine::RectTransform* name = Rect("Title", row->gameObject(), {0, 0}, {1, 1});
        name->SetOffsetMin({100, 6});
        name->SetOffsetMax({-8, -6});
        slot->title = Label(*name, 22, ShellLook::kInk, engine::TextAnchor::MiddleLeft);
        // Created after the portrait and the title so that it lies over them; its alpha of 0.72
        // still lets them show through.
        engine::RectTransform* veil = Rect("Unusable", row->gameObject(), {0, 0}, {1, 1});
        Fill(*veil, kVeil);
        veil->gameObject().SetActive(false);
        slot->unusableGrayOut = &veil->gameObject();
        slot->focusFrame = &frame->gameObject();
        slot->parent = panel;
        // Slots are stored from top to bottom, so index 0 is the uppermost row.
        panel->slots.emplace_back(slot);
    }

    // The card rests left of the panel and slides with it.
    PerkCard* card = PerkCard::Build(moved->gameObject(), {-PerkCard::kCardWidth - 16, 0});
    panel->shownCard = card;
    // The note and both buttons become children of the card's face, not of its holder. They move,
    // appear and disappear with the face, which PerkCard::Build leaves switched off.
    engine::GameObject& cardFace = *card->card;
    engine::RectTransform* note = Rect("NotReady", cardFace, {0, 1}, {1, 1});
    // The note stands on the card's upper edge, 8 above it and 64 high.
    note->SetOffsetMin({0, 8});
    note->SetOffsetMax({0, 72});
    Fill(*note, ShellLook::kAccent);
    engine::RectTransform* noteText = Rect("Text", note->gameObject(), {0, 0}, {1, 1});
    noteText->SetOffsetMin({12, 4});
    noteText->SetOffsetMax({-12, -4});
    panel->unusableText = Label(*noteText, 20, ShellLook::kPaper, engine::TextAnchor::MiddleLeft);
    panel->unusableNote = &note->gameObject();
    note->gameObject().SetActive(false);
    engine::Ref<CM_ContactsInventory> panelRef(panel);
    // Confirm takes the right part from 0.52 and Cancel the left part up to 0.48, which leaves 4
    // percent of the card's width between them.
    auto [confirm, confirmLabel] =
        ButtonBelow(cardFace, "Confirm", 0.52f, 1, ShellLook::kInk, ShellLook::kPaper, [panelRef] {
            if (auto* p = panelRef.Get()) p->Button_UseContact_Confirm();
        });
    auto [cancel, cancelLabel] =
        ButtonBelow(cardFace, "Cancel", 0, 0.48f, ShellLook::kPaper, ShellLook::kInk, [panelRef] {
            if (auto* p = panelRef.Get()) p->Button_UseContact_Cancel();
        });
    panel->confirmButton = confirm;
    panel->confirmLabel = confirmLabel;
    panel->cancelButton = cancel;
    panel->cancelLabel = cancelLabel;
    return panel;
}

namespace ContactsPanelBuilder {

CM_ContactsInventory* Build(engine::GameObject& canvas, UI_CityMap* screens) {
    CM_ContactsInventory* panel = CM_ContactsInventory::Build(canvas, kSlotCount);
    // Without a map the panel is still built and its keys still work; it is just not registered
    // anywhere.
    if (screens) screens->Contacts = engine::Ref<engine::Behaviour>(panel);
    WireKeys();
    CM_ContactsOpener::InstallGlossarySlide();
    return panel;
}

}  // namespace ContactsPanelBuilder
