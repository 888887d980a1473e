/*
 * Works the contacts panel through slot events, buttons and keys, and checks which contacts it
 * lists, when one can be pinned and what spending one does to the run. Contacts go into the
 * tracker first; then the panel is built and opened, with frames stepped by hand because it
 * slides. Many checks turn on one sum: a contact adds 10 morale and is usable only while the run
 * has room for it. The last fixture starts from records without texts and checks that the panel
 * fills them in from the language tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PerkFixture.h"
#include "base/GameIO.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "members/ProgressTracker.h"
#include "perks/CM_ContactsInventory.h"
#include "perks/CM_ContactsOpener.h"
#include "perks/ContactsLedger.h"
#include "perks/ContactsPanelBuilder.h"
#include "perks/PerkCard.h"
#include "ui/HelpFoldOut.h"
#include "ui/HelpFoldOutSlide.h"
#include "ui/HelpFoldOutView.h"
#include "ui/UI_Management.h"
#include "ui/UserInput.h"

namespace {

using P = keys::PerkKey;
using B = PerkBonus::BonusType;

class ContactsPanelTest : public PerkFixture {
public:
    ProgressTracker* tracker = nullptr;
    // Null until BuildPanel has run; the helpers from OpenPanel down go through it without a
    // check.
    CM_ContactsInventory* panel = nullptr;

    void SetUp() override {
        PerkFixture::SetUp();
        engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
        tracker = engine::GameObject::Create("Tracker")->AddComponent<ProgressTracker>();
        // The hooks are static and outlive a test, so they are cleared before and after each one.
        // The key test below stores a lambda that refers to one of its own locals, which must not
        // be called later.
        UserInput::hooks = {};
        // Fixed time makes the slides repeatable: Step(8) covers 0.4 and lets one finish, while
        // Step(2) covers 0.1 and catches it midway.
        world.driver.SetFrameStep(0.05);
    }
    void TearDown() override {
        UserInput::hooks = {};
        // Static like the hooks, so what one test leaves in it must not reach the next.
        HelpFoldOutSlide::attach = {};
        PerkFixture::TearDown();
    }

    // A contact whose bonus raises morale: usable while morale leaves room for it.
    void Contact(P key, int chapter = 0) {
        // A contact is entered twice: its bonus under the key, and the key in a chapter's list of
        // unapplied bonuses, which gives the panel its order.
        auto bonus = std::make_shared<PerkBonus>(MakeBonus(B::MoraleBoost, 10));
        bonus->key = key;
        tracker->perkData.perkBonus[key] = bonus;
        tracker->playthroughProgress.unappliedBonuses[chapter].push_back(key);
    }
    void BuildPanel(int slots = 3) {
        auto* canvas = engine::GameObject::Create("Canvas");
        // kSlotCount goes through ContactsPanelBuilder, other counts build a panel of just that
        // size. The tests of the keys and of the glossary ask for kSlotCount.
        panel = slots == ContactsPanelBuilder::kSlotCount
                    ? ContactsPanelBuilder::Build(*canvas, nullptr)
                    : CM_ContactsInventory::Build(*canvas, slots);
        world.driver.Step();
    }
    void OpenPanel() {
        panel->Open();
        world.driver.Step(8);
    }
    // at throws on a bad index, so a panel with too few slots fails the test instead of reading
    // past the end.
    CM_ContactsInventorySlot& Slot(int i) { return *panel->slots.at(i); }
    PerkCard& Card() { return *panel->shownCard; }
    // True only while both buttons show; one alone counts as not shown.
    bool ButtonsShown() const {
        return panel->confirmButton->ActiveSelf() && panel->cancelButton->ActiveSelf();
    }
    bool NoteShown() const { return panel->unusableNote->ActiveSelf(); }
    float PanelX() const { return panel->opener->movedCard->AnchoredPosition().x; }
};

TEST_F(ContactsPanelTest, onlyTheFirstContactsInChapterOrderFillTheSlotsAndUnusableOnesAreVeiled) {
    // Four contacts for three slots, entered out of chapter order. Chapter 0 comes first, and
    // within chapter 1 the order of entry holds, so Inspector stands before MoneyPatron.
    // BooksExile, from chapter 2, finds no slot left.
    Contact(P::Inspector, 1);
    Contact(P::SupporterUnion, 0);
    Contact(P::MoneyPatron, 1);
    Contact(P::BooksExile, 2);
    run->gameSystemData.morale = 95;
    BuildPanel(3);
    OpenPanel();
    const std::vector<P> listed = {Slot(0).PerkbonusKey(), Slot(1).PerkbonusKey(),
                                   Slot(2).PerkbonusKey()};
    EXPECT_EQ(listed, (std::vector<P>{P::SupporterUnion, P::Inspector, P::MoneyPatron}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Slot(i).IsVisible());
        EXPECT_FALSE(Slot(i).available) << "95 + 10 is beyond the maximum";
        EXPECT_TRUE(Slot(i).unusableGrayOut->ActiveSelf());
    }
}

// usable and click set the case up, pinned and note are what it must lead to, and name labels it
// in the test's name and in messages.
struct PinCase {
    std::string name;
    bool usable;
    bool click;
    bool pinned;
    bool note;
};

// Lets gtest print a failing case by its name instead of its bytes. It is found through the
// argument's type, so it has to stay in PinCase's namespace.
std::ostream& operator<<(std::ostream& out, const PinCase& c) { return out << c.name; }

class PinStates : public ContactsPanelTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(PinStates, pointingShowsClickingPinsOnlyAUsableContact) {
    const PinCase& c = GetParam();
    Contact(P::SupporterUnion);
    // 50 + 10 = 60 leaves the contact usable, 95 + 10 = 105 does not.
    run->gameSystemData.morale = c.usable ? 50 : 95;
    BuildPanel();
    OpenPanel();
    // The click comes without a Pointer_Enter before it, so it has to bring up the card by itself.
    if (c.click)
        Slot(0).Button_SelectedContact();
    else
        Slot(0).Pointer_Enter();
    EXPECT_TRUE(Card().Visible());
    EXPECT_EQ(Card().myKey, P::SupporterUnion);
    EXPECT_EQ(panel->cardFix, c.pinned);
    EXPECT_EQ(ButtonsShown(), c.pinned);
    EXPECT_EQ(NoteShown(), c.note);
    if (c.note) {
        EXPECT_FALSE(panel->unusableText->GetText().empty());
    }
    Slot(0).Pointer_Exit();
    EXPECT_EQ(Card().Visible(), c.pinned) << "leaving hides only a card that is not pinned";
}

// The rows are the four combinations of usable and click. pinned is true only where both are, and
// note is the opposite of usable, clicked or not.
INSTANTIATE_TEST_SUITE_P(Contacts, PinStates,
                         ::testing::Values(PinCase{"pointAtUsable", true, false, false, false},
                                           PinCase{"pointAtUnusable", false, false, false, true},
                                           PinCase{"clickUsable", true, true, true, false},
                                           PinCase{"clickUnusable", false, true, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ContactsPanelTest, whilePinnedOtherSlotsChangeNothingAndCancelUnpinsAndHides) {
    Contact(P::SupporterUnion);
    Contact(P::Inspector);
    run->gameSystemData.morale = 50;
    BuildPanel();
    OpenPanel();
    Slot(0).Button_SelectedContact();
    Slot(1).Pointer_Enter();
    Slot(1).Button_SelectedContact();
    EXPECT_EQ(Card().myKey, P::SupporterUnion);
    // The button toggles, so with the panel open this press closes it.
    panel->opener->Button_OpenOrClose();
    world.driver.Step(8);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(panel->cardFix) << "closing the panel keeps the pin";
    panel->Open();
    // No frame has passed since Open: with the pin kept, the buttons must be back at once and not
    // when the slide ends.
    EXPECT_TRUE(ButtonsShown());
    panel->Button_UseContact_Cancel();
    EXPECT_FALSE(panel->cardFix);
    EXPECT_FALSE(Card().Visible());
    EXPECT_FALSE(ButtonsShown());
}

TEST_F(ContactsPanelTest, confirmingUsesTheContactClosesThePanelAndTakesItsSlot) {
    Contact(P::SupporterUnion);
    Contact(P::Inspector);
    // 85 + 10 = 95 still fits, so the first contact can be used; its own gain then leaves no room
    // for the second.
    run->gameSystemData.morale = 85;
    BuildPanel();
    OpenPanel();
    Slot(0).Button_SelectedContact();
    panel->Button_UseContact_Confirm();
    EXPECT_EQ(run->GetMoraleValue(), 95);
    // Checked before any frame passes, because opened changes at once; visibility is only checked
    // after the slide has had its time.
    EXPECT_FALSE(panel->opener->opened) << "confirm closes";
    world.driver.Step(8);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(Slot(0).IsVisible());
    EXPECT_EQ(ContactsLedger::Unused(), std::vector<P>{P::Inspector});
    EXPECT_FALSE(Slot(1).available) << "tested again: 95 + 10 no longer fits";
    EXPECT_FALSE(Card().Visible());
}

TEST_F(ContactsPanelTest, aContactThatTurnedUnusableIsNeitherPinnedNorSpentOnItsOldTest) {
    Contact(P::SupporterUnion);
    run->gameSystemData.morale = 50;
    BuildPanel();
    OpenPanel();
    ASSERT_TRUE(Slot(0).available);
    // available holds the test made on opening. Morale is written straight into the run with
    // nothing refreshed in between, so the click meets an answer that is out of date.
    run->gameSystemData.morale = 95;
    Slot(0).Button_SelectedContact();
    EXPECT_FALSE(panel->cardFix) << "pinning tests afresh";
    EXPECT_TRUE(NoteShown());
    Card().Show(false);

    // The same change one step later: the contact is pinned at 50 and morale is 95 by the time of
    // the confirm. Confirming has to test again, drop the pin and keep the contact, with morale
    // left as it was.
    run->gameSystemData.morale = 50;
    Slot(0).Button_SelectedContact();
    ASSERT_TRUE(panel->cardFix);
    run->gameSystemData.morale = 95;
    panel->Button_UseContact_Confirm();
    EXPECT_EQ(run->GetMoraleValue(), 95);
    EXPECT_EQ(ContactsLedger::Unused(), std::vector<P>{P::SupporterUnion});
    EXPECT_TRUE(Slot(0).IsVisible());
    EXPECT_FALSE(panel->cardFix);
    EXPECT_TRUE(NoteShown());
    EXPECT_TRUE(panel->IsVisible()) << "a denied use leaves the panel open";
}

TEST_F(ContactsPanelTest, aFailedUseKeepsTheContactListed) {
    Contact(P::SupporterUnion);
    run->gameSystemData.morale = 95;
    // Spend makes the test itself, with no panel involved. At 95 it returns false and the contact
    // stays listed; at 50 it returns true and takes it off the list. The third call is refused, so
    // morale ends at 60 and not 70.
    EXPECT_FALSE(ContactsLedger::Spend(P::SupporterUnion));
    EXPECT_EQ(ContactsLedger::Unused(), std::vector<P>{P::SupporterUnion});
    run->gameSystemData.morale = 50;
    EXPECT_TRUE(ContactsLedger::Spend(P::SupporterUnion));
    EXPECT_TRUE(ContactsLedger::Unused().empty());
    EXPECT_FALSE(ContactsLedger::Spend(P::SupporterUnion)) << "spent once";
    EXPECT_EQ(run->GetMoraleValue(), 60);
}

TEST_F(ContactsPanelTest, theSlideEasesToItsTargetsAndASecondPressReversesFromWhereItIs) {
    Contact(P::SupporterUnion);
    BuildPanel();
    // The card rests at x = -36 when closed and at -364 when open, so opening moves it left and x
    // falls.
    EXPECT_FLOAT_EQ(PanelX(), -36);
    panel->opener->Button_OpenOrClose();
    world.driver.Step(2);
    const float midway = PanelX();
    EXPECT_LT(midway, -36);
    EXPECT_GT(midway, -364);
    EXPECT_FALSE(panel->opener->button->IsInteractable()) << "the tab rests while it slides";
    // Called directly, because the button takes no clicks during a slide; the opener itself must
    // still turn round.
    panel->opener->Button_OpenOrClose();
    world.driver.Step(1);
    // The margin of 1 allows for a last small move onward, while a jump to the open end would give
    // -364.
    EXPECT_GT(PanelX(), midway - 1) << "reversed, not jumped to the open end";
    world.driver.Step(8);
    EXPECT_FLOAT_EQ(PanelX(), -36);
    panel->opener->Button_OpenOrClose();
    world.driver.Step(8);
    EXPECT_FLOAT_EQ(PanelX(), -364);
    EXPECT_TRUE(panel->opener->button->IsInteractable());
}

TEST_F(ContactsPanelTest, anInstantCloseStopsTheSlideSoItStaysClosed) {
    Contact(P::SupporterUnion);
    BuildPanel();
    panel->Open();
    world.driver.Step(2);
    panel->InstantClose();
    EXPECT_FLOAT_EQ(PanelX(), -36);
    // A slide that was still running would move the panel again in these frames.
    world.driver.Step(10);
    EXPECT_FLOAT_EQ(PanelX(), -36);
    EXPECT_FALSE(panel->IsVisible());
    // The count of open menus has to come back to 0 too, or the panel would still pass for an open
    // menu after it has gone.
    EXPECT_EQ(UI_Management::OpenMenuCount(), 0);
}

TEST_F(ContactsPanelTest, theKeysOpenWalkPinConfirmAndStepBack) {
    Contact(P::SupporterUnion);
    Contact(P::Inspector);
    run->gameSystemData.morale = 50;
    bool helpAsked = false;
    // Set before the panel is built, because the panel wraps the hook it finds. It answers true
    // while it has something to step back from, and otherwise passes the call on to this one.
    UserInput::hooks.closeHelp = [&] {
        helpAsked = true;
        return false;
    };
    BuildPanel(ContactsPanelBuilder::kSlotCount);
    ASSERT_TRUE(UserInput::hooks.contactsKey);
    UserInput::hooks.contactsKey();
    world.driver.Step(8);
    ASSERT_TRUE(panel->IsVisible()) << "the key opens the panel's own opener";

    // No slot has the focus at first: one press goes to slot 0, the second to slot 1.
    EXPECT_TRUE(panel->HandleKey(engine::KeyCode::DownArrow));
    EXPECT_TRUE(panel->HandleKey(engine::KeyCode::DownArrow));
    EXPECT_EQ(panel->FocusedSlot(), 1);
    EXPECT_TRUE(Slot(1).focusFrame->ActiveSelf());
    EXPECT_FALSE(Slot(0).focusFrame->ActiveSelf());
    EXPECT_EQ(Card().myKey, P::Inspector) << "the focused contact's card shows";
    // Return acts by state: it pins the focused contact, and pressed again while pinned it
    // confirms.
    panel->HandleKey(engine::KeyCode::Return);
    EXPECT_TRUE(panel->cardFix);
    // Each call steps back by one level: here it unpins, a later call closes the panel, and the
    // one after that reaches the hook set above, which returns false.
    EXPECT_TRUE(UserInput::hooks.closeHelp());
    EXPECT_FALSE(panel->cardFix) << "back unpins first";
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(helpAsked);
    // Pins again, then confirms. The focus is still on slot 1, so Inspector is spent and
    // SupporterUnion is left.
    panel->HandleKey(engine::KeyCode::Return);
    panel->HandleKey(engine::KeyCode::Return);
    EXPECT_EQ(ContactsLedger::Unused(), std::vector<P>{P::SupporterUnion});
    EXPECT_FALSE(panel->opener->opened);
    world.driver.Step(8);
    UserInput::hooks.contactsKey();
    world.driver.Step(8);
    EXPECT_TRUE(UserInput::hooks.closeHelp());
    world.driver.Step(8);
    EXPECT_FALSE(panel->IsVisible()) << "then back closes";
    EXPECT_FALSE(UserInput::hooks.closeHelp());
    EXPECT_TRUE(helpAsked) << "with the panel closed the glossary is asked";
}

TEST_F(ContactsPanelTest, theGlossaryListSlidesInAndOutByTheContactsOpener) {
    HelpFoldOut* glossary = HelpFoldOutView::Ensure();
    ASSERT_NE(glossary, nullptr);
    BuildPanel(ContactsPanelBuilder::kSlotCount);
    glossary->ToggleVisibility(true);
    engine::GameObject& list = *glossary->opener;
    auto* rect = list.GetComponent<engine::RectTransform>();
    // Both targets come from the layout: the list is in view at its built position and out of view
    // when x equals its own width. They are read before Open, since sliding changes x.
    const float rest = rect->AnchoredPosition().x;
    const float hidden = rect->SizeDelta().x;
    glossary->Open();
    EXPECT_TRUE(glossary->IsOpened());
    const CM_ContactsOpener* slide = list.GetComponent<CM_ContactsOpener>();
    ASSERT_NE(slide, nullptr);
    world.driver.Step(2);
    EXPECT_TRUE(slide->Sliding());
    // Coming in, x falls from hidden to rest, so midway it lies strictly between the two.
    EXPECT_GT(rect->AnchoredPosition().x, rest);
    EXPECT_LT(rect->AnchoredPosition().x, hidden);
    world.driver.Step(10);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, rest);

    glossary->Close();
    EXPECT_FALSE(glossary->IsOpened());
    // IsOpened is false at once, yet the object has to stay active, or the slide out could not be
    // seen.
    EXPECT_TRUE(list.ActiveSelf()) << "the list leaves by sliding, not by vanishing";
    world.driver.Step(10);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, hidden);

    glossary->Open();
    world.driver.Step(2);
    glossary->InstantClose();
    world.driver.Step(10);
    EXPECT_FALSE(glossary->IsOpened());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, hidden) << "a stopped slide does not come back";
}

// The run's records start without texts, as after loading; the panel reads them through its
// slots, then follows a language switch.
class ContactTextsTest : public ContactsPanelTest {
public:
    // The order matters: the tables and the language option are in place before Localisation is
    // created, and the frames after that give it time to load. The contacts come last, because
    // Unread needs the tracker from the base SetUp.
    void SetUp() override {
        ContactsPanelTest::SetUp();
        Localisation::genderToken = {};
        // A token has a male and a female form, chosen by the contact's gender. Adele is female,
        // so "{He1} counts {his1} coins." becomes "She counts her coins."
        world.PutLanguageTable("en", "GenderTextTokens_en",
                               "ID\tEnglish(m)\tEnglish(f)\n{He1}\tHe\tShe\n{his1}\this\ther\n");
        world.PutLanguageTable("en", "Perk_en",
                               "ID\tEnglish(m)\tEnglish(f)\tDescription\n"
                               "SupporterUnion\tUnion secretary\tUnion secretary\t{He1} keeps "
                               "{his1} books.\n"
                               "MoneyPatron\tPatron\tPatroness\t{He1} counts {his1} coins.\n"
                               "BooksExile\tBookseller\tBookseller\t{He1} hides {his1} stock.\n");
        world.PutLanguageTable("de", "UI_de", "ID\tGerman\nBase_Yes\tJa\n");
        // These descriptions hold no tokens, so German needs no token table here.
        world.PutLanguageTable("de", "Perk_de",
                               "ID\tGerman(m)\tGerman(f)\tDescription\n"
                               "SupporterUnion\tGewerkschafter\tGewerkschafterin\tFührt Bücher.\n"
                               "MoneyPatron\tMäzen\tMäzenin\tZählt Münzen.\n"
                               "BooksExile\tBuchhändler\tBuchhändlerin\tVersteckt Bücher.\n");
        GameIO::SetString("Option_Language", "English");
        world.AddLoader();
        engine::GameObject::Create("Localisation")->AddComponent<Localisation>();
        world.driver.Step(3);
        Unread(P::SupporterUnion, MemberData::Gender::male, "Gustav", "Pahl");
        Unread(P::MoneyPatron, MemberData::Gender::female, "Adele", "Wiesner");
        // This contact has no name or gender of its own and takes them from the member linked to
        // it below.
        Unread(P::BooksExile, MemberData::Gender::none, "", "");
        auto reader = std::make_shared<MemberData>();
        reader->surName = "Ida";
        reader->lastName = "Kern";
        reader->gender = MemberData::Gender::female;
        // The link is made in the progress record and on the bonus. Ida is female, which shows in
        // "She hides her stock." and in the German title, since the English title is the same for
        // both genders.
        tracker->playthroughProgress.genericContacts[P::BooksExile] = reader;
        tracker->perkData.perkBonus[P::BooksExile]->SetGenericContact(reader);
        // 20 + 10 fits, so none of the three contacts is veiled.
        run->gameSystemData.morale = 20;
    }
    void TearDown() override {
        Localisation::genderToken = {};
        ContactsPanelTest::TearDown();
    }
    // Without its texts, as the run's record stands before anything showed it.
    void Unread(P key, MemberData::Gender gender, const std::string& first,
                const std::string& last) {
        Contact(key);
        PerkBonus& bonus = *tracker->perkData.perkBonus[key];
        // Emptied and marked as unread, so a title on screen can only have come from a language
        // table.
        bonus.titleMale.clear();
        bonus.titleFemale.clear();
        bonus.textsRead = false;
        bonus.fixGender = gender;
        bonus.contactSurName = first;
        bonus.contactLastName = last;
    }
    std::string Title(int i) { return Slot(i).title->GetText(); }
    // Entering fills the shared card for slot i and leaving hides it again, so one call does not
    // affect the next. The text is copied before the exit, with title and description joined to be
    // compared at once.
    std::string CardText(int i) {
        Slot(i).Pointer_Enter();
        const std::string text = Card().title->GetText() + "|" + Card().description->GetText();
        Slot(i).Pointer_Exit();
        return text;
    }
};

TEST_F(ContactTextsTest, eachSlotAndItsCardShowTheRealTextsInTheContactsGender) {
    // All three contacts belong to chapter 0, so the slots follow the order of entry:
    // SupporterUnion, MoneyPatron, BooksExile.
    BuildPanel(3);
    OpenPanel();
    EXPECT_EQ(Title(0), "Union secretary");
    EXPECT_EQ(Title(1), "Patroness");
    EXPECT_EQ(Title(2), "Bookseller");
    EXPECT_EQ(CardText(0), "Union secretary|He keeps his books.");
    EXPECT_EQ(CardText(1), "Patroness|She counts her coins.");
    EXPECT_EQ(CardText(2), "Bookseller|She hides her stock.");
}

TEST_F(ContactTextsTest, aLanguageSwitchRefillsTheSlotsAndTheShownCard) {
    BuildPanel(3);
    OpenPanel();
    // The card stays up during the switch and has to refill in place, with no second Pointer_Enter
    // to help it.
    Slot(1).Pointer_Enter();
    ASSERT_TRUE(Card().Visible());
    Localisation::ChangeLanguage(Localisation::Language::German);
    world.driver.Step(3);
    ASSERT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    EXPECT_EQ(Title(0), "Gewerkschafter");
    EXPECT_EQ(Title(1), "Mäzenin");
    EXPECT_EQ(Title(2), "Buchhändlerin");
    EXPECT_EQ(Card().title->GetText(), "Mäzenin");
    EXPECT_EQ(Card().description->GetText(), "Zählt Münzen.");
}

}  // namespace
