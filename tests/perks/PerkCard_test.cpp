/*
 * Checks how a perk card is filled and how it moves, and how the screen of usable perks deals out
 * its cards. Time comes from a scripted clock that advances 0.05 seconds a frame, so the slides,
 * rests and delays can be checked at exact moments. The fill cases compare the card's texts with
 * the bonus they were given. The screen tests first queue contacts in a tracker, then build the
 * screen, which reads them, and follow the cards until the arrow shows.
 */
#include "perks/PerkCard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PerkFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "perks/PerkVisualisationController.h"
#include "ui/UI_Management.h"

namespace {

using P = keys::PerkKey;
using B = PerkBonus::BonusType;

class PerkCardTest : public PerkFixture {
public:
    PerkCard* card = nullptr;

    void SetUp() override {
        PerkFixture::SetUp();
        // Run divides by the same 0.05, so the two values must change together. Run(0.3) makes 6
        // frames, the added 0.5 rounding to the nearest whole frame.
        world.driver.SetFrameStep(0.05);
        // The x of 24 is the place where the card rests after sliding in; the movement tests
        // compare CardX with it.
        card = PerkCard::Build(*engine::GameObject::Create("Canvas"), {24, 0});
        world.driver.Step();
    }
    float CardX() const {
        return dynamic_cast<engine::RectTransform&>(card->card->transform()).AnchoredPosition().x;
    }
    // Frames of the scripted clock for that many seconds.
    void Run(double seconds) { world.driver.Step(static_cast<int>(seconds / 0.05 + 0.5)); }
};

struct FillCase {
    std::string name;
    B type;
    std::function<void(PerkCardTest&, PerkBonus&)> arrange;
    // A function rather than a string, so the localised text is looked up while the test runs and
    // not while the cases are being registered, when no world exists yet.
    std::function<std::string()> line;
};

std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.name; }

class CardFill : public PerkCardTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CardFill, showsTheContactAndItsBonusLine) {
    const FillCase& c = GetParam();
    PerkBonus bonus = MakeBonus(c.type, 50);
    bonus.key = P::Inspector;
    bonus.fixGender = MemberData::Gender::female;
    bonus.contactSurName = "Grete";
    bonus.contactLastName = "Lorenz";
    bonus.description = "Sie hilft.";
    c.arrange(*this, bonus);
    card->Initialise(bonus);
    EXPECT_EQ(card->myKey, P::Inspector);
    EXPECT_EQ(card->title->GetText(), "Die Pfarrerin") << "the female title for a woman";
    EXPECT_EQ(card->contactName->GetText(), "Grete Lorenz");
    EXPECT_EQ(card->description->GetText(), "Sie hilft.");
    EXPECT_EQ(card->bonusText->GetText(), c.line());
    // Holds in each case, with or without an icon: the background must not stay behind as an empty
    // frame.
    EXPECT_EQ(card->iconBG->gameObject().ActiveSelf(), card->bonusIcon->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    EveryDisplay, CardFill,
    ::testing::Values(
        FillCase{"item", B::Item, [](auto&, PerkBonus& b) { b.item = ItemData::ItemKey::BOOKS; },
                 [] { return "+ 50 " + Localisation::vars().Item(ItemData::ItemKey::BOOKS); }},
        FillCase{
            "actionAMarkerWaitsFor", B::Action,
            [](auto& t, PerkBonus& b) {
                // The placed marker waits for WRITE_FLYER, the second token on offer. The card
                // must name that one and pass over the first, which no marker needs.
                ActionData& row = t.Row(keys::ActionKey::SPREAD_LEAFLETS_TEMPELHOF_1);
                row.requiredTokenData = keys::ActionKey::WRITE_FLYER;
                t.Row(keys::ActionKey::WRITE_FLYER);
                t.Place({keys::ActionKey::SPREAD_LEAFLETS_TEMPELHOF_1});
                b.actionToken = {keys::ActionKey::HE_JEWISH_DOCTOR, keys::ActionKey::WRITE_FLYER};
            },
            [] { return Localisation::vars().ActionName(keys::ActionKey::WRITE_FLYER); }},
        FillCase{"actionWithoutMarker", B::Action,
                 [](auto&, PerkBonus& b) { b.actionToken = {keys::ActionKey::WRITE_FLYER}; },
                 [] { return std::string(); }},
        FillCase{"morale", B::MoraleBoost, [](auto&, PerkBonus&) {}, [] { return std::string(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PerkCardTest, aSecondSlideInRestartsTheRestAndHidingAHiddenCardBringsNoGhost) {
    PerkBonus bonus = MakeBonus(B::MoraleBoost, 5);
    card->Hide();
    EXPECT_FALSE(card->Visible()) << "hiding a hidden card does nothing";
    card->MoveIn(true);
    Run(0.05);
    // One frame into the slide the card is still left of its resting place, so it comes in from
    // the left.
    EXPECT_LT(CardX(), 24);
    Run(0.3);
    EXPECT_FLOAT_EQ(CardX(), 24);
    Run(3);
    card->MoveIn(true);
    // Now 6.35 seconds after the first slide-in but 3 after the second. A rest still counted from
    // the first would have ended by this point.
    Run(3);
    EXPECT_TRUE(card->Visible()) << "the first slide's rest no longer ends the card";
    EXPECT_FLOAT_EQ(CardX(), 24);
    // Brings the time since the second slide-in to 5.6 seconds, which covers the rest of five and
    // the slide out.
    Run(2.6);
    EXPECT_FALSE(card->Visible()) << "five seconds after the second slide-in, and out";
    card->Hide();
    Run(1);
    EXPECT_FALSE(card->Visible());
}

TEST_F(PerkCardTest, hidingWhileLeavingDoesNotRestartTheSlideOut) {
    card->MoveIn(true);
    Run(0.3);
    card->Hide();
    Run(0.1);
    // Taken 0.1 seconds into the slide out. If the second Hide began the slide anew from the
    // resting place, the card would jump back to the right of this value.
    const float leaving = CardX();
    card->Hide();
    Run(0.05);
    EXPECT_LE(CardX(), leaving) << "still on its way out";
    // By now 0.45 seconds have passed since the first Hide, enough for one uninterrupted slide
    // out.
    Run(0.3);
    EXPECT_FALSE(card->Visible());
}

struct StepCase {
    int cards;
    float step;
};

// A presentation takes one step for each card and one more for the arrow. With 25 cards that is 26
// steps of 15/26 seconds, so 15 seconds in total, and 30 cards share the same 15 seconds; small
// numbers keep a fixed 0.75.
TEST_F(PerkCardTest, theWholePresentationIsBoundedAndSharedOutEvenly) {
    auto& defaults =
        *engine::GameObject::Create("Screen")->AddComponent<PerkVisualisationController>();
    for (const StepCase c : {StepCase{1, 0.75f}, StepCase{3, 0.75f}, StepCase{4, 0.75f},
                             StepCase{0, 1.5f}, StepCase{25, 15.0f / 26}, StepCase{30, 15.0f / 31}})
        EXPECT_FLOAT_EQ(defaults.StepTime(c.cards), c.step) << c.cards << " cards";
}

class UsablePerksTest : public PerkCardTest {
public:
    ProgressTracker* tracker = nullptr;
    PerkVisualisationController* screen = nullptr;
    int left = 0;

    void SetUp() override {
        PerkCardTest::SetUp();
        engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
        tracker = engine::GameObject::Create("Tracker")->AddComponent<ProgressTracker>();
        // Subscribed before a screen is built, because a screen without contacts leaves during the
        // first frame and the event would be missed.
        PerkVisualisationController::Left.Subscribe([this] { ++left; });
    }
    // A contact takes two entries: its bonus in the perk table and its key in the list of
    // unapplied bonuses. The order of the calls is the order of the cards.
    void Contact(P key) {
        auto bonus = std::make_shared<PerkBonus>(MakeBonus(B::MoraleBoost, 10));
        bonus->key = key;
        tracker->perkData.perkBonus[key] = bonus;
        tracker->playthroughProgress.unappliedBonuses[0].push_back(key);
    }
    void BuildScreen() {
        UsablePerksScreen::Build(engine::SceneManager::GetActiveScene());
        // Fetched before the frame is stepped, while the screen has not had its chance to leave;
        // at(0) throws if none was built.
        screen = engine::FindObjectsOfType<PerkVisualisationController>(true).at(0);
        world.driver.Step();
    }
    // Counts cards that have been dealt. ActiveCards counts those switched on for a contact, which
    // are active from the start but become visible one at a time.
    int ShownCards() const {
        int shown = 0;
        for (const auto& c : screen->activePerkCards)
            if (c && c->gameObject().ActiveSelf() && c->Visible()) ++shown;
        return shown;
    }
    int ActiveCards() const {
        int active = 0;
        for (const auto& c : screen->activePerkCards)
            if (c && c->gameObject().ActiveSelf()) ++active;
        return active;
    }
    bool ArrowShown() const { return screen->continueArrowHolder->ActiveSelf(); }
};

TEST_F(UsablePerksTest, threeContactsAreDealtAQuarterSecondApartAndTheArrowFollows) {
    for (P key : {P::Inspector, P::MoneyPatron, P::BooksExile}) Contact(key);
    BuildScreen();
    EXPECT_EQ(screen->perksAmount, 3);
    EXPECT_EQ(ActiveCards(), 3) << "the other cards stay inactive";
    EXPECT_EQ(screen->activePerkCards[1]->myKey, P::MoneyPatron);
    // The seconds are waits added to one another, not points in time: checks fall at 0.6, 0.8,
    // 1.55 and 2.3 seconds. After the first card, a further one comes with each step of 0.75, and
    // the arrow takes one more step.
    const std::vector<std::pair<double, int>> timeline = {{0.6, 0}, {0.2, 1}, {0.75, 2}, {0.75, 3}};
    for (const auto& [seconds, shown] : timeline) {
        Run(seconds);
        EXPECT_EQ(ShownCards(), shown);
        EXPECT_FALSE(ArrowShown());
    }
    Run(0.75);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(UI_Management::IsOpen(screen));
    screen->LeaveScreen();
    screen->LeaveScreen();
    EXPECT_EQ(left, 1) << "leaving without a headquarters is safe and happens once";
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_FALSE(UI_Management::IsOpen(screen));
}

TEST_F(UsablePerksTest, withNothingToShowTheScreenLeavesAtOnce) {
    BuildScreen();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

}  // namespace
