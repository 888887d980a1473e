/*
 * Drives the hire card screen with scripted clicks, keys and clock steps, and compares what it
 * shows with the run's candidates and group. HireTestWorld supplies three members, a canvas and
 * frames of 0.05 s, and the fixture builds the screen on that canvas. A test sets the candidates
 * before it opens the screen, because the cards are dealt from the list on opening. A hire takes a
 * candidate off the list and adds a member to the group, so the sizes of both tell whether the
 * button hired anyone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HireTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "recruitment/HireMemberCard.h"
#include "recruitment/HireScreenBuilder.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "resolution/MissionController.h"

namespace {

class HireCardsTest : public ::testing::Test {
protected:
    void Open() {
        screen->gameObject().SetActive(true);
        run.world.driver.Step();
    }
    HireMemberCard& CardAt(int i) { return *screen->candidateCards[static_cast<std::size_t>(i)]; }
    bool Shown(int i) { return CardAt(i).card->ActiveSelf(); }
    engine::Vector2 Position(int i) { return CardAt(i).Rect()->AnchoredPosition(); }
    // A failed click ends only this helper, since ASSERT returns from the function it stands in;
    // the calling test runs on.
    void Press(int i) {
        ASSERT_TRUE(run.world.driver.Click("HireCanvas/HireScreen/Cards/Card" + std::to_string(i) +
                                           "/Body"));
    }
    void PressButton() {
        ASSERT_TRUE(run.world.driver.Click("HireCanvas/HireScreen/ConfirmCancel"));
    }
    std::string ButtonText() const { return screen->confirmCancelButton->GetText(); }
    static std::string Confirm() {
        return Localisation::ui().BaseText(LocalisationUI::Base::Confirm);
    }
    static std::string Cancel() {
        return Localisation::ui().BaseText(LocalisationUI::Base::Cancel);
    }
    // Runs the moves to their end on the scripted clock.
    void Settle() { run.world.driver.AdvanceSeconds(0.5); }

    // Declared before screen, whose initialiser takes the canvas from it. The other way round, the
    // screen would be built from a canvas that doesn't exist yet.
    HireTestWorld run;
    engine::LogCapture log;
    PickMemberScreenController_New* screen = HireScreenBuilder::Build(run.canvas->gameObject());
};

struct RevealCase {
    int candidates;
    // Cards shown right after opening, after 0.25 s and after 0.5 s.
    int shownAtOpen, shownAfterOnePause, shownAfterTwoPauses;
};

void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.candidates << " candidates"; }

class HireCardsRevealTest : public HireCardsTest,
                            public ::testing::WithParamInterface<RevealCase> {};

// Four candidates show 1, then 2, then 3 cards, and the fourth person gets none. A single
// candidate stays at 1 throughout, and an empty list leaves no card and a Cancel button.
TEST_P(HireCardsRevealTest, cardsAreDealtInListOrderAndRevealedOnePauseApart) {
    const RevealCase c = GetParam();
    run.Candidates(c.candidates);
    Open();
    auto count = [&] {
        int shown = 0;
        for (int i = 0; i < HireScreenBuilder::kCardCount; ++i) shown += Shown(i) ? 1 : 0;
        return shown;
    };
    // The dealt number is final on the first frame, although the cards themselves appear later.
    EXPECT_EQ(screen->DealtCards(), std::min(c.candidates, HireScreenBuilder::kCardCount));
    EXPECT_EQ(count(), c.shownAtOpen);
    run.world.driver.AdvanceSeconds(0.25);
    EXPECT_EQ(count(), c.shownAfterOnePause);
    run.world.driver.AdvanceSeconds(0.25);
    EXPECT_EQ(count(), c.shownAfterTwoPauses);
    for (int i = 0; i < std::min(c.candidates, HireScreenBuilder::kCardCount); ++i) {
        EXPECT_EQ(CardAt(i).member, run.controller->memberCandidates[static_cast<std::size_t>(i)]);
        EXPECT_EQ(
            CardAt(i).characterName->GetText(),
            CardAt(i).member->fullName() + " (" + std::to_string(CardAt(i).member->age()) + ")");
    }
    EXPECT_EQ(ButtonText(), Cancel());
}

INSTANTIATE_TEST_SUITE_P(Candidates, HireCardsRevealTest,
                         ::testing::Values(RevealCase{0, 0, 0, 0}, RevealCase{1, 1, 1, 1},
                                           RevealCase{2, 1, 2, 2}, RevealCase{3, 1, 2, 3},
                                           RevealCase{4, 1, 2, 3}),
                         [](const auto& info) {
                             return std::to_string(info.param.candidates) + "Candidates";
                         });

TEST_F(HireCardsTest, aSideCardGrowsAndTradesPlacesWithTheCentreCardOnAnEasedCurve) {
    run.Candidates(3);
    Open();
    Settle();
    const engine::Vector2 left = Position(0), centre = Position(1);
    // The side card has to stand at an angle, or the checks at the end couldn't tell whether the
    // two cards trade their rotation along with their places.
    const float leftTurn = CardAt(0).Rect()->LocalRotation();
    ASSERT_LT(left.x, centre.x);
    ASSERT_NE(leftTurn, 0.f);
    Press(0);
    EXPECT_TRUE(CardAt(0).cardSelected);
    EXPECT_FLOAT_EQ(CardAt(0).transform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(CardAt(1).transform().LocalScale().x, 1.f);
    EXPECT_EQ(screen->choosenMember, run.controller->memberCandidates[0]);
    EXPECT_TRUE(screen->confirmButtonConfirms);
    EXPECT_EQ(ButtonText(), Confirm());
    // Later siblings are drawn over earlier ones, so the enlarged card has to be the last child of
    // its parent.
    const auto& siblings = CardAt(0).gameObject().Parent()->Children();
    EXPECT_EQ(siblings.back().get(), &CardAt(0).gameObject()) << "the chosen card is drawn on top";

    // Part way the cards stand where smoothstep puts them, not on a straight line in time.
    run.world.driver.Step(1);
    // One frame of 0.05 s lies inside the move, so the card must be strictly between its start and
    // its goal. A jump to the end or a late start would fail here.
    const float x = Position(0).x;
    EXPECT_GT(x, left.x);
    EXPECT_LT(x, centre.x);
    Settle();
    EXPECT_FLOAT_EQ(Position(0).x, centre.x);
    EXPECT_FLOAT_EQ(Position(1).x, left.x);
    EXPECT_FLOAT_EQ(CardAt(1).Rect()->LocalRotation(), leftTurn);
    EXPECT_FLOAT_EQ(CardAt(0).Rect()->LocalRotation(), 0.f);
}

TEST_F(HireCardsTest, theCentreCardOnlyGrowsAndPressingItAgainTurnsTheButtonBackToCancel) {
    run.Candidates(3);
    Open();
    Settle();
    const engine::Vector2 centre = Position(1);
    Press(1);
    Settle();
    // Compared exactly, without a float tolerance, because a card that is already in the centre
    // isn't to move at all.
    EXPECT_EQ(Position(1).x, centre.x);
    EXPECT_FLOAT_EQ(CardAt(1).transform().LocalScale().x, 1.1f);
    Press(1);
    EXPECT_FALSE(CardAt(1).cardSelected);
    EXPECT_FLOAT_EQ(CardAt(1).transform().LocalScale().x, 1.f);
    EXPECT_FALSE(screen->confirmButtonConfirms);
    EXPECT_EQ(ButtonText(), Cancel());
    PressButton();
    EXPECT_EQ(run.controller->GroupSize(), 3) << "cancelling hires nobody";
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

TEST_F(HireCardsTest, onATieTheEarlierCardCountsAsTheCentre) {
    run.Candidates(3);
    Open();
    Settle();
    // With x at -100, 100 and 400 the first two are equally far from the centre at 0, and card 0
    // wins as the earlier one. Card 2 therefore takes -100 and card 0 goes to 400, while card 1
    // keeps 100.
    CardAt(0).Rect()->SetAnchoredPosition({-100, 0});
    CardAt(1).Rect()->SetAnchoredPosition({100, 0});
    CardAt(2).Rect()->SetAnchoredPosition({400, 0});
    screen->ShiftToCenter(CardAt(2));
    Settle();
    EXPECT_FLOAT_EQ(Position(2).x, -100);
    EXPECT_FLOAT_EQ(Position(0).x, 400);
    EXPECT_FLOAT_EQ(Position(1).x, 100);
}

TEST_F(HireCardsTest, choosingAgainDuringASwapNeverStacksTwoCardsOnOnePlace) {
    run.Candidates(3);
    Open();
    Settle();
    std::vector<float> places = {Position(0).x, Position(1).x, Position(2).x};
    Press(0);
    run.world.driver.Step(1);
    // Makes sure that the first swap is still under way, or the second press would interrupt
    // nothing.
    ASSERT_TRUE(CardAt(0).Moving());
    Press(2);
    Settle();
    std::vector<float> now = {Position(0).x, Position(1).x, Position(2).x};
    // Which side card ends on which side is left open; sorting both lists checks only that the
    // three places are each taken once.
    std::sort(places.begin(), places.end());
    std::sort(now.begin(), now.end());
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_FLOAT_EQ(now[i], places[i]);
    EXPECT_FLOAT_EQ(Position(2).x, 0.f) << "the last chosen card ends in the centre";
}

// One way of leaving the screen. withResults attaches a results controller, and choose picks a
// card before the button is pressed. groupAfter is the three starting members, plus one if a card
// was chosen.
struct HandBackCase {
    const char* name;
    bool withResults;
    bool choose;
    int groupAfter;
};

void PrintTo(const HandBackCase& c, std::ostream* os) { *os << c.name; }

class HireCardsHandBackTest : public HireCardsTest,
                              public ::testing::WithParamInterface<HandBackCase> {};

TEST_P(HireCardsHandBackTest, confirmingOrCancellingClosesAndHandsBackToTheResults) {
    const HandBackCase c = GetParam();
    MissionController* results = nullptr;
    int continued = 0;
    if (c.withResults) {
        results = engine::GameObject::Create("Results")->AddComponent<MissionController>();
        // The fixture's screen knows no results controller, so it is replaced. It has to be gone
        // at once, or the click paths under HireCanvas/HireScreen would fit two screens.
        engine::DestroyImmediate(&screen->gameObject());
        screen = HireScreenBuilder::Build(run.canvas->gameObject(), results);
        results->afterHireScreen = [&continued] { ++continued; };
        results->showHireScreen = true;
    }
    run.Candidates(3);
    // Held by its own pointer, because a hire takes the candidate out of memberCandidates and
    // index 1 would then be someone else.
    const auto second = run.controller->memberCandidates[1];
    if (results) {
        results->OpenHireScreen();
        run.world.driver.Step();
        EXPECT_FALSE(results->showHireScreen);
    } else {
        Open();
    }
    ASSERT_TRUE(screen->gameObject().ActiveSelf());
    Settle();
    if (c.choose) Press(1);
    PressButton();
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_EQ(run.controller->GroupSize(), c.groupAfter);
    if (c.choose) {
        EXPECT_EQ(run.controller->allMemberData.back(), second);
    }
    // The results are called back exactly once, after a hire and after a cancel alike. A screen
    // that stands alone has nobody to tell.
    EXPECT_EQ(continued, c.withResults ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HireCardsHandBackTest,
                         ::testing::Values(HandBackCase{"HireInResults", true, true, 4},
                                           HandBackCase{"CancelInResults", true, false, 3},
                                           HandBackCase{"HireAlone", false, true, 4},
                                           HandBackCase{"CancelAlone", false, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HireCardsTest, aSecondOpeningDealsTheCurrentCandidatesAnewAndForgetsTheLastChoice) {
    run.Candidates(3);
    Open();
    Settle();
    Press(0);
    Settle();
    PressButton();
    ASSERT_EQ(run.controller->GroupSize(), 4);
    // The hire left two of the three candidates, so the next opening has one card fewer to deal
    // and card 2 must no longer be shown.
    ASSERT_EQ(run.controller->memberCandidates.size(), 2u);
    Open();
    Settle();
    EXPECT_EQ(screen->DealtCards(), 2);
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(CardAt(0).member, run.controller->memberCandidates[0]);
    EXPECT_EQ(CardAt(1).member, run.controller->memberCandidates[1]);
    EXPECT_EQ(screen->choosenMember, nullptr);
    EXPECT_EQ(ButtonText(), Cancel());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(CardAt(i).cardSelected);
        EXPECT_FLOAT_EQ(CardAt(i).transform().LocalScale().x, 1.f);
    }
    // Card 0 traded places with card 1 before the hire, so without a reset it would still stand to
    // the right of it.
    EXPECT_LT(Position(0).x, Position(1).x) << "the cards are back on their own places";
}

TEST_F(HireCardsTest, aCandidateWhoLeftTheListMeanwhileHiresNobodyWithAWarning) {
    run.Candidates(3);
    Open();
    Settle();
    Press(2);
    // The screen still holds the chosen person while the list shrinks from three to two. Index 2
    // is now past the end, so the button has to notice that the choice is out of date instead of
    // taking whoever is near.
    run.controller->memberCandidates.erase(run.controller->memberCandidates.begin() + 2);
    PressButton();
    EXPECT_EQ(run.controller->GroupSize(), 3);
    EXPECT_EQ(run.controller->memberCandidates.size(), 2u) << "nobody else was taken instead";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no longer a candidate"));
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

TEST_F(HireCardsTest, aFullGroupIsToldSoAndTheButtonNeverConfirms) {
    run.Candidates(2);
    // Candidates remain on the list, so the lack of room is the only thing between a choice and a
    // hire.
    run.FillGroup();
    const int full = run.controller->GroupSize();
    Open();
    Settle();
    EXPECT_EQ(screen->notice->GetText(),
              Localisation::texts().ShortUItext(VOVER::ShortUItext::Hiring_GroupFull));
    Press(0);
    EXPECT_TRUE(CardAt(0).cardSelected) << "a card may still be looked at";
    EXPECT_FALSE(screen->confirmButtonConfirms);
    EXPECT_EQ(ButtonText(), Cancel());
    PressButton();
    EXPECT_EQ(run.controller->GroupSize(), full);
    EXPECT_EQ(run.controller->memberCandidates.size(), 2u);
}

TEST_F(HireCardsTest, theKeysWalkTheCardsChooseWithReturnAndLeaveWithEscape) {
    run.Candidates(3);
    Open();
    Settle();
    // The arrow brings the selection onto a card. Which one it reaches is left open, so the chosen
    // cards are counted below instead of one index being checked.
    run.world.driver.PressKey(engine::KeyCode::UpArrow);
    run.world.driver.Step(2);
    run.world.driver.PressKey(engine::KeyCode::Return);
    run.world.driver.Step(2);
    int chosen = 0;
    for (int i = 0; i < 3; ++i) chosen += CardAt(i).cardSelected ? 1 : 0;
    EXPECT_EQ(chosen, 1) << "Return on a card chooses it";
    // A card is chosen at this point, yet leaving with the key must not count as a confirmation.
    run.world.driver.PressKey(engine::KeyCode::Escape);
    run.world.driver.Step(2);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_EQ(run.controller->GroupSize(), 3) << "Escape leaves without hiring";
}

}  // namespace
