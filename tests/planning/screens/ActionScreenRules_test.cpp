/*
 * Checks when an action's card can be used and started, and how members get in and out of its
 * slots. The table-driven test builds a group and an action from a row, opens the card and
 * compares its usability, its impossible notice and its start button with that row. The slot tests
 * go through placing, dropping, confirming, cancelling and the neutral close. Members and action
 * rows have to exist before Open, and the effect of a close is read from the ActionObject and the
 * members as well as from a card opened again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "planning/CM_ActionScreenMissingCard.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using Type = keys::MissionType;
using Status = MemberData::Status;

// The group and the action as they stand before the card opens, then what the card must show. Both
// busy counts feed one single other action, so a row sets at most one of them.
struct RuleCase {
    const char* name;
    Type type;
    int idle;             // active members on no action; the first is the player
    bool playerArrested;  // the player is an extra, arrested first member
    int busyThisWeek;     // active members on another action planned this week
    int busyEarlier;      // active members on an action running from an earlier week
    // Does not settle the Leader and Recreational rows: with a minimum of 1, two active members
    // still fail a leader action and one still fails a recreational one.
    int minMember;
    int owned;  // paper the group holds, of 5 required (0 requires none)
    bool unlocked;
    int assigned;  // idle members put into the slots after opening
    bool fullfillable;
    // Expected once the assigned members are on, while the flag above is checked before that. In
    // normalOneOfTwoAssigned two members are at hand for a minimum of 2, but only one is in a
    // slot, so the flags differ.
    bool startable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RuleCase; without it a failing row is printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// The last two rows differ only in when the other action began. One idle member plus one on this
// week's action makes 2 and meets the minimum of 2; if the other is on a running action, only 1
// counts. Neither can start, since nobody is in a slot.
const RuleCase kRuleCases[] = {
    {"leaderWithThreeActiveIncludingThePlayer", Type::Leader, 3, false, 0, 0, 1, 0, true, 0, true,
     true},
    {"leaderWithThePlayerArrested", Type::Leader, 4, true, 0, 0, 1, 0, true, 0, false, false},
    {"leaderWithTwoActive", Type::Leader, 2, false, 0, 0, 1, 0, true, 0, false, false},
    {"recreationalWithOneActive", Type::Recreational, 1, false, 0, 0, 1, 0, true, 0, false, false},
    {"recreationalWithTwoActive", Type::Recreational, 2, false, 0, 0, 1, 0, true, 0, true, true},
    {"recreationalLocked", Type::Recreational, 3, false, 0, 0, 1, 0, false, 0, false, false},
    {"normalOneOfTwoAssigned", Type::Normal, 2, false, 0, 0, 2, 0, true, 1, true, false},
    {"normalBothAssigned", Type::Normal, 2, false, 0, 0, 2, 0, true, 2, true, true},
    {"normalItemsShort", Type::Normal, 2, false, 0, 0, 2, 3, true, 2, false, false},
    {"normalItemsPacked", Type::Normal, 2, false, 0, 0, 2, 5, true, 2, true, true},
    {"normalLockedEvenWithMembers", Type::Normal, 2, false, 0, 0, 1, 0, false, 1, false, false},
    {"normalMemberOnThisWeeksActionCounts", Type::Normal, 1, false, 1, 0, 2, 0, true, 0, true,
     false},
    {"normalMemberOnARunningActionDoesNot", Type::Normal, 1, false, 0, 1, 2, 0, true, 0, false,
     false},
};

// ScreenFixture is a plain base and no GoogleTest fixture itself, so it can be joined to
// TestWithParam here and to Test below.
class ActionScreenRuleTest : public ::testing::TestWithParam<RuleCase>, public ScreenFixture {};

TEST_P(ActionScreenRuleTest, fulfilmentAndStartRuleFollowTheMissionType) {
    const RuleCase& c = GetParam();
    // Goes in before the idle members because the first member is the player. In
    // leaderWithThePlayerArrested four active members remain and the action still cannot be done,
    // so the count alone does not decide.
    if (c.playerArrested) AddMember(Status::arrested);
    std::vector<MemberRef> idle;
    for (int i = 0; i < c.idle; ++i) idle.push_back(AddMember());
    ActionData& row = Row(Key::PRINT_FLYER, c.type, c.minMember);
    row.unlocked = c.unlocked;
    if (c.owned > 0) {
        Requires(row, Item::PAPER, 5);
        Own(Item::PAPER, c.owned);
    }
    Row(Key::WRITE_FLYER);
    if (c.busyThisWeek + c.busyEarlier > 0) {
        ActionObject* other = ActionObject::Create(Key::WRITE_FLYER);
        other->Initialise(run->FindActionData(Key::WRITE_FLYER));
        // This flag separates the members who count towards the minimum from those who do not, and
        // it is set before they join.
        other->actionStartedThisWeek = c.busyEarlier == 0;
        for (int i = 0; i < c.busyThisWeek + c.busyEarlier; ++i)
            AddMember()->AddMemberToAction(*other);
    }

    CM_RecreationalScreen& screen = Open(Key::PRINT_FLYER);
    ASSERT_TRUE(screen.IsVisible());
    EXPECT_EQ(screen.interactable, c.fullfillable);
    ASSERT_TRUE(screen.missionImpossible);
    EXPECT_EQ(screen.missionImpossible->ActiveSelf(), !c.fullfillable);
    // Only the short row gets here, with 3 of 5 paper. All 3 are packed although the action cannot
    // be done, and the card shows the item's name followed by 3 (5).
    if (c.owned > 0 && c.owned < 5) {
        EXPECT_EQ(screen.missingItems, std::vector<Item>{Item::PAPER});
        EXPECT_EQ(screen.currentActionObject->missionInventory.Count(Item::PAPER), c.owned)
            << "what the group has is packed";
        auto* card = screen.missionImpossible->GetComponent<CM_ActionScreenMissingCard>();
        ASSERT_TRUE(card && card->missingElement);
        EXPECT_EQ(card->missingElement->GetText(),
                  Localisation::vars().Item(Item::PAPER) + " " + std::to_string(c.owned) + " (5)")
            << "the card counts what is packed";
    }
    for (int i = 0; i < c.assigned; ++i) {
        // A locked action takes no member; the rule is checked with one put on directly.
        if (!screen.interactable)
            idle[static_cast<size_t>(i)]->AddMemberToAction(*screen.currentActionObject);
        else
            EXPECT_TRUE(screens.action->PlaceInSlot(i, idle[static_cast<size_t>(i)]));
    }
    // Members put on directly bypass the slots, so the button is brought up to date before it is
    // read.
    screen.UpdateStartButton();
    EXPECT_EQ(screen.startButton->Interactable(), c.startable);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ActionScreenRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ActionScreenSlotTest : public ::testing::Test, public ScreenFixture {};

// Gives one entry per slot, in slot order. A slot counts as filled when its label object is
// switched off, so the search passes true to find inactive labels as well.
std::vector<std::string> Labels(const CM_ActionScreen& screen) {
    std::vector<std::string> shown;
    for (const auto& slot : screen.memberSlots) {
        engine::Text* label = slot->GetComponentInChildren<engine::Text>(true);
        shown.push_back(label->gameObject().ActiveSelf() ? label->GetText() : "filled");
    }
    return shown;
}

TEST_F(ActionScreenSlotTest, emptySlotsReadRequiredUntilTheMinimumIsReachedThenOptional) {
    const std::string required =
        Localisation::ui().ActionText(LocalisationUI::Action::MemberIsRequired);
    const std::string optional =
        Localisation::ui().ActionText(LocalisationUI::Action::MemberIsOptional);
    ASSERT_NE(required, optional);
    // The minimum less the filled slots gives the number of required labels, which go to the first
    // empty slots. With a minimum of 2 and slot 1 filled one is left, so slot 0 reads required and
    // slot 2 optional. A filledSlot of -1 leaves all three empty.
    struct {
        int minMember;
        int filledSlot;
        std::vector<std::string> expected;
    } cases[] = {
        {3, 1, {required, "filled", required}},
        {2, 1, {required, "filled", optional}},
        {2, -1, {required, required, optional}},
        {1, 0, {"filled", optional, optional}},
    };
    for (int i = 0; i < 3; ++i) AddMember();
    for (const auto& c : cases) {
        SCOPED_TRACE("minMember " + std::to_string(c.minMember));
        // Row adds the same key again with another minimum, so the row of the round before has to
        // go first.
        run->allActionData.clear();
        Row(Key::PRINT_FLYER, Type::Normal, c.minMember);
        Open(Key::PRINT_FLYER);
        if (c.filledSlot >= 0) {
            ASSERT_TRUE(screens.action->PlaceInSlot(c.filledSlot, members[0]));
        }
        EXPECT_EQ(Labels(*screens.action), c.expected);
        screens.action->ClickCancelButton();
        EXPECT_FALSE(screens.action->IsVisible());
    }
}

TEST_F(ActionScreenSlotTest, aMemberDraggedOntoTheMarkerLandsInTheFirstFreeSlotUnlessFull) {
    for (int i = 0; i < 4; ++i) AddMember();
    Row(Key::PRINT_FLYER, Type::Normal, 1);
    MemberRef dragged = members[3];
    // The drag has to be under way before the card opens, since opening over the marker is what
    // delivers it.
    DraggedButton& drag = DraggedButton::Start(dragged);
    Open(Key::PRINT_FLYER, true);
    EXPECT_EQ(screens.action->slotMembers[0], dragged);
    // Leaves slot 0 empty and slot 1 filled on confirming, so the next opening shows that kept
    // members are lined up from slot 0 and not put back where they were.
    ASSERT_TRUE(screens.action->TakeFromSlot(0));
    ASSERT_TRUE(screens.action->PlaceInSlot(1, members[0]));
    screens.action->ClickConfirmButton();

    // Each marker is let go over by a drag of its own.
    DragAndDropItem::dropDelivered = false;
    Open(Key::PRINT_FLYER, true);
    EXPECT_EQ(screens.action->slotMembers[0], members[0]) << "the kept member comes back first";
    EXPECT_EQ(screens.action->slotMembers[1], dragged) << "then the first free slot";
    ASSERT_TRUE(screens.action->PlaceInSlot(2, members[1]));
    screens.action->ClickConfirmButton();

    // The slots now hold members[0], members[3] and members[1], so this drop finds no room.
    drag.member = members[2];
    DragAndDropItem::dropDelivered = false;
    Open(Key::PRINT_FLYER, true);
    ActionObject* action = ActionOf(Key::PRINT_FLYER);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->involvedMember.size(), 3u);
    EXPECT_EQ(members[2]->GetCurrentActionObject(), nullptr) << "a full action takes no more";
}

TEST_F(ActionScreenSlotTest, theSlotsTakeDropsOnlyWhileTheActionCanBeDone) {
    for (int i = 0; i < 2; ++i) AddMember();
    Requires(Row(Key::PRINT_FLYER, Type::Normal, 1), Item::PAPER, 2);
    Row(Key::WRITE_FLYER, Type::Normal, 1);
    DraggedButton::Start(members[0]);
    Open(Key::PRINT_FLYER, true);
    ASSERT_NE(screens.action->SlotCell(0), nullptr);
    EXPECT_FALSE(screens.action->SlotCell(0)->Enabled()) << "the paper is missing";
    EXPECT_EQ(screens.action->slotMembers[0], nullptr);
    EXPECT_EQ(members[0]->GetCurrentActionObject(), nullptr);
    screens.action->ClickCancelButton();

    // The drag and its dropDelivered flag are left as they are: a drop that the first card refused
    // must still be able to land on the next one.
    Open(Key::WRITE_FLYER, true);
    EXPECT_TRUE(screens.action->SlotCell(0)->Enabled());
    EXPECT_EQ(screens.action->slotMembers[0], members[0]) << "the drop lands in the first slot";
    ASSERT_NE(screens.action->SlotCell(0)->GetItem(), nullptr);
    EXPECT_EQ(screens.action->SlotOf(screens.action->SlotCell(0)->GetItem()->GetCell()), 0);
}

TEST_F(ActionScreenSlotTest, theReleaseThatEndsAMarkersDragDropsTheMemberNoSecondTime) {
    for (int i = 0; i < 3; ++i) AddMember();
    Row(Key::PRINT_FLYER, Type::Normal, 1);
    Open(Key::PRINT_FLYER);
    // Confirmed in slot 1, this member comes back in slot 0, and the dragged one then takes slot
    // 1.
    ASSERT_TRUE(screens.action->PlaceInSlot(1, members[1]));
    screens.action->ClickConfirmButton();

    DraggedButton::Start(members[0]);
    Open(Key::PRINT_FLYER, true);
    ASSERT_EQ(screens.action->slotMembers[0], members[1]);
    ASSERT_EQ(screens.action->slotMembers[1], members[0]);
    // The pointer is let go over the card that has just opened, on the other member's slot.
    engine::PointerEventData release;
    // dropDelivered is not cleared first, as this release belongs to the drag that Open has
    // already served. Taken as a new drop, it would put members[0] into slot 0 in place of
    // members[1].
    screens.action->SlotCell(0)->OnDrop(release);
    EXPECT_EQ(screens.action->slotMembers[0], members[1]) << "the member there stays on";
    EXPECT_EQ(screens.action->slotMembers[1], members[0]);
    EXPECT_NE(members[1]->GetCurrentActionObject(), nullptr);
}

TEST_F(ActionScreenSlotTest, aNeutralCloseAfterSwappingPutsTheSameMembersBack) {
    for (int i = 0; i < 3; ++i) AddMember();
    Row(Key::PRINT_FLYER, Type::Normal, 2);
    Open(Key::PRINT_FLYER);
    ASSERT_TRUE(screens.action->PlaceInSlot(0, members[0]));
    ASSERT_TRUE(screens.action->PlaceInSlot(1, members[1]));
    screens.action->ClickConfirmButton();
    ActionObject* action = ActionOf(Key::PRINT_FLYER);
    ASSERT_NE(action, nullptr);

    Open(Key::PRINT_FLYER);
    EXPECT_EQ(screens.action->slotMembers[1], members[1]) << "the kept members are back in place";
    ASSERT_TRUE(screens.action->PlaceInSlot(1, members[2]));
    EXPECT_EQ(members[1]->GetCurrentActionObject(), nullptr);
    screens.action->ClickNeutralCloseButton();

    // Compares the pointer, because a newly made action with the same two members would pass the
    // counts as well.
    ASSERT_EQ(ActionOf(Key::PRINT_FLYER), action);
    ASSERT_EQ(action->involvedMember.size(), 2u);
    EXPECT_EQ(members[0]->GetCurrentActionObject(), action);
    EXPECT_EQ(members[1]->GetCurrentActionObject(), action);
    EXPECT_EQ(members[2]->GetCurrentActionObject(), nullptr);
    EXPECT_EQ(members[2]->weeksBusy, 0);
}

TEST_F(ActionScreenSlotTest, confirmingARecreationalMissionEndsTheOthersAndTakesEveryone) {
    for (int i = 0; i < 3; ++i) AddMember();
    AddMember(Status::arrested);
    Row(Key::PRINT_FLYER, Type::Normal, 1);
    Requires(Row(Key::WRITE_FLYER, Type::Normal, 1), Item::PAPER, 2);
    Row(Key::GO_DANCING, Type::Recreational);
    Own(Item::PAPER, 4);
    // The party has to end two kinds of action: this one, planned through the card with 2 of the 4
    // paper packed, and one running since an earlier week with members[1] on it.
    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(screens.action->PlaceInSlot(0, members[0]));
    screens.action->ClickConfirmButton();
    ActionObject* running = ActionObject::Create(Key::PRINT_FLYER);
    running->Initialise(run->FindActionData(Key::PRINT_FLYER));
    running->actionStartedThisWeek = false;
    members[1]->AddMemberToAction(*running);

    Open(Key::GO_DANCING);
    screens.recreational->ClickConfirmButton();
    world.driver.Step();
    ASSERT_EQ(Actions().size(), 1u);
    ActionObject* party = ActionOf(Key::GO_DANCING);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->involvedMember.size(), 3u) << "every active member, not the arrested one";
    EXPECT_EQ(run->groupInventory.Count(Item::PAPER), 4) << "the ended action's items came back";
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible());
}

TEST_F(ActionScreenSlotTest, moreActiveMembersThanPortraitsAreLoggedAndTheRestStillShown) {
    // One member more than there are portraits, so exactly one is left out, and the warning gives
    // that member's position counted from 1.
    const size_t portraits = screens.recreational->memberPortraits.size();
    for (size_t i = 0; i < portraits + 1; ++i) AddMember();
    Row(Key::GO_DANCING, Type::Recreational);
    Open(Key::GO_DANCING);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Action\tMore active members than portraits; Member " +
                                 std::to_string(portraits + 1) + " is not shown"));
    for (const auto& portrait : screens.recreational->memberPortraits)
        EXPECT_TRUE(portrait->gameObject().Parent()->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(ActionScreenSlotTest, anActionWithMoreMembersThanSlotsIsLoggedAndFillsEverySlot) {
    for (int i = 0; i < CM_ActionScreen::kSlotCount + 1; ++i) AddMember();
    Row(Key::PRINT_FLYER, Type::Normal, 1);
    // Filled directly, because the slots could not take a fourth member. The expected warning
    // spells out 4 and 3, so it has to change together with kSlotCount.
    ActionObject* loaded = ActionObject::Create(Key::PRINT_FLYER);
    loaded->Initialise(run->FindActionData(Key::PRINT_FLYER));
    for (const MemberRef& member : members) member->AddMemberToAction(*loaded);
    Open(Key::PRINT_FLYER);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Action\tPRINT_FLYER: more members (4) than slots (3)"));
    ASSERT_EQ(screens.action->slotMembers.size(), static_cast<size_t>(CM_ActionScreen::kSlotCount));
    for (int i = 0; i < CM_ActionScreen::kSlotCount; ++i)
        EXPECT_EQ(screens.action->slotMembers[static_cast<size_t>(i)],
                  members[static_cast<size_t>(i)]);
    // The member without a slot is the one at risk: a close that rebuilt the action from its slots
    // would drop them.
    screens.action->ClickNeutralCloseButton();
    EXPECT_EQ(loaded->involvedMember.size(), members.size()) << "the neutral close keeps them all";
}

}  // namespace
