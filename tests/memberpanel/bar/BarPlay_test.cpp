/*
 * Plays the member bar in the loaded chapter scene through mouse, finger and keyboard input, then
 * reads the outcome from the bar, its buttons and the stats panel. SetUp starts a run and enters
 * the chapter, but the bar is still hidden then, so each test goes to the map before it touches a
 * card. Input reaches the cards by scene path and results are read through singletons, so both
 * must name the same card. The driver is stepped after input because the tests read state only
 * once a frame has passed.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "KeyboardPlayer.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "support/ChapterPlayFixture.h"
#include "ui/TutorialManager.h"

namespace {

// Scene path of the row of cards. ButtonPath appends a slot and a member that share one index, so
// index 1 gives "Slot1/Member1" below it.
const std::string kContent = "ChapterCanvas/MemberBar/Shown/Strip/Content/";

std::string ButtonPath(int index) {
    return kContent + "Slot" + std::to_string(index) + "/Member" + std::to_string(index);
}

// The first week of a new run in the real chapter scene, on the city map.
class BarPlayTest : public ChapterPlayFixture {
protected:
    // Points at the run that StartRun returned by reference; the fixture does not own it, and it
    // is null until SetUp has run.
    DataController* run = nullptr;

    void SetUp() override {
        ChapterPlayFixture::SetUp();
        run = &StartRun();
        ASSERT_TRUE(EnterChapter());
    }
    // The accessors below dereference the singletons without a null check, so they may be used
    // only after EnterChapter has succeeded.
    static CM_MemberDisplayController& Bar() { return *CM_MemberDisplayController::instance.Get(); }
    static CM_MemberButtonData& Button(int i) { return *Bar().ButtonData(i); }
    static CharacterStatsDisplay& Stats() { return *CharacterStatsDisplay::instance.Get(); }
    // Asks for activity in the hierarchy, so the bar also counts as hidden when only one of its
    // parents is switched off.
    static bool Shown() { return Bar().deactivatedToHideAndShow.Get()->ActiveInHierarchy(); }
};

TEST_F(BarPlayTest, theBarWaitsForTheMapAndThenShowsTheStartGroupInGroupOrder) {
    ASSERT_NE(CM_MemberDisplayController::instance.Get(), nullptr);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(ToMap());
    EXPECT_TRUE(Shown());
    // The group size comes from the run and not from a constant. Two members are the least with
    // which the order of the cards means anything.
    const int group = run->GroupSize();
    ASSERT_GE(group, 2);
    for (int i = 0; i < static_cast<int>(Bar().allMemberButtons.size()); ++i) {
        // Cards are filled from the left without gaps: in a group of 3, cards 0 to 2 are active
        // and all later ones are not.
        const bool member = i < group;
        EXPECT_EQ(Bar().allMemberButtons[i].Get()->gameObject().ActiveInHierarchy(), member) << i;
        if (member) {
            EXPECT_EQ(Button(i).memberData, run->allMemberData[i]);
            // A find result of 0 means that the text begins with the full name; more text may
            // follow it on the card.
            EXPECT_EQ(
                Button(i).memberNameText.Get()->GetText().find(run->allMemberData[i]->fullName()),
                0u);
        }
    }
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/ToHeadquarter"));
    // The bar is tied to the map, so going back to the headquarter has to hide it again.
    driver.Step(2);
    EXPECT_FALSE(Shown());
}

TEST_F(BarPlayTest, hoverEnlargesAndFillsTheStatsLeavingUndoesItAndTwoClicksToggleTheBubble) {
    ASSERT_TRUE(ToMap());
    const auto first = driver.ScreenPointOf(ButtonPath(0));
    const auto second = driver.ScreenPointOf(ButtonPath(1));
    ASSERT_TRUE(first && second);
    driver.MoveMouse(*second);
    driver.Step();
    EXPECT_FLOAT_EQ(Button(1).gameObject().transform().LocalScale().x,
                    CM_MemberButtonData::kHoverScale);
    // Waits a tenth of a second beyond the card's own delay, so the test still holds when that
    // delay is changed.
    driver.AdvanceSeconds(Button(1).timeBeforeTooltipIsShown + 0.1);
    EXPECT_EQ(Stats().StoredMember(), &Button(1));
    // A point near the screen's corner lies off the card, which ends the hover and brings the
    // scale back to 1.
    driver.MoveMouse({5, 5});
    driver.Step();
    EXPECT_FLOAT_EQ(Button(1).gameObject().transform().LocalScale().x, 1.0f);

    // The first click both fills the stats and opens the bubble; the second one on the same card
    // only has to close it.
    ASSERT_TRUE(driver.Click(ButtonPath(0)));
    driver.Step();
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    EXPECT_TRUE(Button(0).thisSpeechBubbleActive);
    EXPECT_TRUE(Button(0).speechBubble.Get()->ActiveSelf());
    EXPECT_FALSE(Button(0).speechText.Get()->GetText().empty());
    ASSERT_TRUE(driver.Click(ButtonPath(0)));
    driver.Step();
    EXPECT_FALSE(Button(0).thisSpeechBubbleActive);
    EXPECT_FALSE(Button(0).speechBubble.Get()->ActiveSelf());
}

TEST_F(BarPlayTest, aFingerFillsTheStatsAndTogglesTheBubbleAsAClickDoes) {
    ASSERT_TRUE(ToMap());
    ASSERT_TRUE(driver.Tap(ButtonPath(1)));
    driver.Step();
    EXPECT_EQ(Stats().StoredMember(), &Button(1));
    EXPECT_TRUE(Button(1).speechBubble.Get()->ActiveSelf());
    // Tapping another member moves the single open bubble: card 0 opens and card 1 closes without
    // a tap of its own.
    ASSERT_TRUE(driver.Tap(ButtonPath(0)));
    driver.Step();
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    EXPECT_TRUE(Button(0).speechBubble.Get()->ActiveSelf());
    EXPECT_FALSE(Button(1).speechBubble.Get()->ActiveSelf());
    ASSERT_TRUE(driver.Tap(ButtonPath(0)));
    driver.Step();
    EXPECT_FALSE(Button(0).speechBubble.Get()->ActiveSelf());
    // A finger leaves no pointer resting on the card, so the hover size must not remain after the
    // tap.
    EXPECT_FLOAT_EQ(Button(0).gameObject().transform().LocalScale().x, 1.0f);
}

// A drag carries the pointer over the other members of the bar; once it is dropped away from
// the bar, no card keeps the size the pointer gave it on the way.
TEST_F(BarPlayTest, noMemberCardStaysEnlargedAfterADragAcrossTheBar) {
    ASSERT_TRUE(ToMap());
    ASSERT_GE(run->GroupSize(), 3);
    auto expectRestingSizes = [&](const char* after) {
        for (int i = 0; i < run->GroupSize(); ++i)
            EXPECT_FLOAT_EQ(Button(i).gameObject().transform().LocalScale().x, 1.0f)
                << "member " << i << " after " << after;
    };
    const auto first = driver.ScreenPointOf(ButtonPath(0));
    const auto third = driver.ScreenPointOf(ButtonPath(2));
    ASSERT_TRUE(first && third);
    // The drop point lies 300 above the third card, far enough to leave the row.
    const engine::Vector2 away{third->x, third->y + 300};
    // Over the second and the third card, then up to an empty part of the map.
    driver.MouseButton(0, false);
    // The pointer is brought to the first card with the button up, so the press that follows
    // starts the drag on that card.
    driver.MoveMouse(*first);
    driver.Step();
    driver.MouseButton(0, true);
    driver.Step();
    for (int f = 1; f <= 6; ++f) {
        // Moves in sixths of the way, one frame each, so the cards between are really entered. At
        // f = 3 the pointer is halfway between the first and third card, which is over the second.
        driver.MoveMouse(*first + (*third - *first) * (static_cast<float>(f) / 6));
        driver.Step();
    }
    for (int f = 1; f <= 4; ++f) {
        driver.MoveMouse(*third + (away - *third) * (static_cast<float>(f) / 4));
        driver.Step();
    }
    driver.MouseButton(0, false);
    driver.Step(2);
    expectRestingSizes("a drag over the bar onto the map");

    Open(keys::ActionKey::WRITE_FLYER);
    ASSERT_TRUE(
        driver.Drag(ButtonPath(1), "ChapterCanvas/ActionScreen/Holder/Card/MemberSlots/Slot1"));
    // The mouse is moved off the bar before the sizes are read, since a card under a resting
    // pointer would rightly be enlarged.
    driver.MoveMouse(away);
    driver.Step(2);
    expectRestingSizes("a drag into the action screen's slot");

    ASSERT_TRUE(driver.FingerDrag(ButtonPath(2),
                                  "ChapterCanvas/ActionScreen/Holder/Card/MemberSlots/Slot2"));
    driver.Step(2);
    expectRestingSizes("a finger's drag into the action screen's slot");
    driver.FingerDragBetween(*first, away, 8);
    driver.Step(2);
    expectRestingSizes("a finger's drag over the bar");
}

TEST_F(BarPlayTest, theKeysReachEveryMemberAndReturnClicksIt) {
    ASSERT_TRUE(ToMap());
    KeyboardPlayer keys(driver);
    const int group = run->GroupSize();
    for (int i = 0; i < group; ++i) {
        ASSERT_TRUE(keys.TabTo(ButtonPath(i))) << "member " << i << ", at " << keys.Selected();
    }
    // The loop ends with the last card selected, so Return must act on member group - 1, just as a
    // click would.
    keys.Key(engine::KeyCode::Return);
    EXPECT_EQ(Stats().StoredMember(), &Button(group - 1));
    EXPECT_TRUE(Button(group - 1).thisSpeechBubbleActive);
    ASSERT_TRUE(keys.TabTo(ButtonPath(0))) << "at " << keys.Selected();
    // Starts from card 0 so that one press to the right has a known neighbour, card 1.
    keys.Key(engine::KeyCode::RightArrow);
    EXPECT_EQ(keys.Selected(), ButtonPath(1));
}

}  // namespace
