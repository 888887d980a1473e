/*
 * Plays whole disruptions through the pop-up and checks when it opens, counts down, reacts and
 * closes. Most tests open a disruption through the fixture, move simulated time to either side of
 * a limit, act by key, click or direct call, and then compare the stage, the log and the recorded
 * notifications. The recurring limits are a five-second count, or 7.5 seconds after a tutorial,
 * then a closing text 1.5 seconds and a close three seconds after the reaction. Because the
 * recorded lists grow over a test, an exact comparison also catches a notification sent twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "DisruptionScreenFixture.h"
#include "engine/audio/AudioCapture.h"
#include "engine/core/Enum.h"
#include "engine/render/Picture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"

namespace {

using Key = keys::DisruptionKey;
using Type = keys::DisruptionChoice;
using Stage = MissionDisruption::Stage;

class DisruptionScreenTest : public DisruptionScreenFixture {
protected:
    engine::Image* Bar() const {
        return driver.FindComponent<engine::Image>(
            "ResultsCanvas/DisruptionScreen/Panel/CountdownTrack/Bar");
    }
    std::string Closing(Key key) const { return Localisation::texts().GetDisruptionEnd(key); }
};

TEST_F(DisruptionScreenTest, TheCountdownGivesFiveSecondsAndTheScreenClosesThreeSecondsAfter) {
    // The capture has to exist before Open, or the opening sound would go unrecorded.
    engine::AudioCapture sounds;
    Open(Key::WITNESS);
    EXPECT_EQ(sounds.Of(engine::AudioRecordKind::PlayOneShot).size(), 1u) << "the opening sound";
    EXPECT_TRUE(Shown(""));
    EXPECT_EQ(screenShown, (std::vector<int>{1}));
    EXPECT_EQ(countdowns, (std::vector<float>{5}));
    EXPECT_NE(Running().find(Localisation::texts().GetDisruptionText(Key::WITNESS)),
              std::string::npos);
    CountdownPicks(1);
    // Stops three frames short of five seconds; the 0.3 s further down then carries the clock to
    // 5.15 s, past the end of the count.
    driver.AdvanceSeconds(4.85);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Choosing) << "still choosing just before 5 s";
    EXPECT_TRUE(Bar()->Enabled());
    driver.AdvanceSeconds(0.3);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Closing) << "the countdown has chosen";
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, Type::ENFORCE);
    EXPECT_EQ(ReactionsPlayed(), 1);
    EXPECT_EQ(countdowns, (std::vector<float>{5})) << "running out is no early stop";

    // The reaction fell at about 5 s and the clock now goes to 6.45 s, just short of the 1.5
    // seconds the closing text waits. The next steps reach 6.85 s, 7.95 s and 8.35 s, so the close
    // at about 8 s lies between the last two.
    driver.AdvanceSeconds(1.3);
    EXPECT_EQ(Running().find(Closing(Key::WITNESS)), std::string::npos);
    driver.AdvanceSeconds(0.4);
    EXPECT_NE(Running().find(Closing(Key::WITNESS)), std::string::npos) << "after 1.5 s";
    driver.AdvanceSeconds(1.1);
    EXPECT_TRUE(Shown("")) << "still open before 3 s";
    EXPECT_EQ(screenShown, (std::vector<int>{1}));
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(Shown(""));
    EXPECT_FALSE(Shown("SpeechBubble"));
    EXPECT_EQ(disruption->CurrentStage(), Stage::Hidden);
    EXPECT_EQ(screenShown, (std::vector<int>{1, 0})) << "closed once";
    // A long wait after the close would reveal a timer that was left running and closed or reacted
    // again.
    driver.AdvanceSeconds(10);
    EXPECT_EQ(screenShown, (std::vector<int>{1, 0}));
    EXPECT_EQ(ReactionsPlayed(), 1);
}

TEST_F(DisruptionScreenTest,
       AfterTheTutorialTheCountdownIsHalfAsLongAgainAndAKeyDuringItPlaysOnce) {
    std::function<void()> tutorialsEnded;
    // This hook stands in for the tutorials: returning true makes the disruption wait, and the
    // callback it hands over is kept so that the test decides when the tutorial ends.
    disruption->tutorials = [&tutorialsEnded](std::function<void()> after) {
        tutorialsEnded = std::move(after);
        return true;
    };
    Open(Key::POLICE);
    ASSERT_TRUE(tutorialsEnded);
    EXPECT_TRUE(countdowns.empty()) << "no countdown while the tutorial shows";
    // Eight seconds exceed both the plain count and the longer one, so a count started too early
    // would have made its choice by now.
    driver.AdvanceSeconds(8);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Choosing);
    tutorialsEnded();
    // Half as long again as the usual five seconds: 5 * 1.5 = 7.5.
    EXPECT_EQ(countdowns, (std::vector<float>{7.5f}));
    CountdownPicks(1);
    driver.AdvanceSeconds(7.35);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Choosing);
    driver.AdvanceSeconds(0.3);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Closing);
    driver.AdvanceSeconds(4);
    EXPECT_EQ(screenShown, (std::vector<int>{1, 0}));

    // A reaction chosen while the tutorial still shows is the only one.
    countdowns.clear();
    // Opening again calls the hook anew, so tutorialsEnded now holds the callback of this second
    // disruption.
    Open(Key::POLICE);
    driver.PressKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, Type::HIDE);
    tutorialsEnded();
    EXPECT_TRUE(countdowns.empty()) << "the tutorial's end starts no countdown after the choice";
    driver.AdvanceSeconds(12);
    // One reaction comes from the first disruption's countdown and one from the key pressed here;
    // the late end of the tutorial adds none.
    EXPECT_EQ(ReactionsPlayed(), 2);
    EXPECT_EQ(screenShown, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(DisruptionScreenTest, TheGamesDisruptionTutorialsHoldTheCountdownUntilTheyEnd) {
    // Turns on again what the fixture's setup switched off, so the game's own tutorial table
    // decides here instead of a test hook.
    TutorialManager::SetTutorialsOn(true);
    // The tutorial table lets a disruption or two pass before its tutorial shows.
    bool waiting = false;
    for (int opened = 0; opened < 4 && !waiting; ++opened) {
        const size_t before = countdowns.size();
        Open(Key::WITNESS);
        // Open adds an entry to countdowns when the count starts at once, so an unchanged size
        // means that the disruption is waiting for its tutorial.
        waiting = countdowns.size() == before;
        if (waiting) break;
        driver.PressKey(engine::KeyCode::Alpha2);
        // Longer than the three seconds to the close, so that the next Open in the loop starts
        // from a hidden screen.
        driver.AdvanceSeconds(3.5);
        ASSERT_EQ(disruption->CurrentStage(), Stage::Hidden);
    }
    ASSERT_TRUE(waiting) << "the disruption tutorial was queued";
    TutorialManager::Values consequences;
    ASSERT_TRUE(TutorialManager::GetTutorialValues(VOVER::Tutorial::Consequences, consequences));
    EXPECT_LT(consequences->showCountdown, 1) << "the consequences were asked for with it";
    driver.AdvanceSeconds(10);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Choosing);
    const size_t before = countdowns.size();
    // The end of the tutorials is announced by hand; no tutorial is played through.
    TutorialManager::TutorialsEnded.Raise();
    ASSERT_EQ(countdowns.size(), before + 1);
    EXPECT_EQ(countdowns.back(), 7.5f);
    TutorialManager::TutorialsEnded.Raise();
    EXPECT_EQ(countdowns.size(), before + 1) << "the screen listens for one end only";
}

TEST_F(DisruptionScreenTest, AReactionWhileTheCountdownRunsStopsAndHidesTheBarAtOnce) {
    Open(Key::SA);
    driver.AdvanceSeconds(1);
    ASSERT_TRUE(Bar()->Enabled());
    const float filled = Bar()->FillAmount();
    // One second into five, the fill lies strictly between empty and full whichever way the bar
    // runs, so the test doesn't depend on the direction.
    EXPECT_LT(filled, 1.f);
    EXPECT_GT(filled, 0.f);
    ASSERT_TRUE(driver.Click("ResultsCanvas/DisruptionScreen/Panel/Reactions/Enforce"));
    EXPECT_EQ(countdowns, (std::vector<float>{5, -1}));
    EXPECT_FALSE(disruption->CountdownRunning());
    EXPECT_FALSE(Bar()->Enabled()) << "hidden in the frame of the choice";
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, Type::ENFORCE);

    // The reaction's words are the first member's, the other reactions leave.
    EXPECT_TRUE(Shown("SpeechBubble"));
    EXPECT_EQ(Find("SpeechBubble/Words/Text")->GetComponent<engine::Text>()->GetText(),
              Localisation::texts().GetDisruptionSpeechbubbleText(Type::ENFORCE));
    // The shown text already carries the member's name, so the expected text goes through the same
    // replacement before it is looked for.
    EXPECT_NE(Running().find(Localisation::ReplaceMemberOne(
                  Localisation::texts().GetDisruptionText(Type::ENFORCE),
                  mission->involvedMember[0].get())),
              std::string::npos);
    EXPECT_TRUE(Shown("Reactions/Enforce"));
    EXPECT_FALSE(Shown("Reactions/Hide"));
    EXPECT_FALSE(Shown("Reactions/Flee"));
    // The pointer is used again after the screen has closed: the card's object stays and is
    // enabled once more for the next disruption.
    auto* chosen = Find("Reactions/Enforce")->GetComponent<engine::Selectable>();
    EXPECT_FALSE(chosen->Enabled()) << "the chosen card takes no more input";
    driver.AdvanceSeconds(6);
    EXPECT_FALSE(Bar()->Enabled());
    EXPECT_EQ(ReactionsPlayed(), 1);
    EXPECT_TRUE(chosen->Enabled()) << "ready for the next disruption";
}

TEST_F(DisruptionScreenTest, TabMovesTheFocusOverTheThreeCardsAndEnterPlaysTheFocusedOne) {
    Open(Key::WITNESS);
    engine::EventSystem* events = engine::EventSystem::Ensure();
    std::vector<std::string> focused;
    // Four presses for three cards show that the focus wraps round to the first.
    for (int press = 0; press < 4; ++press) {
        driver.PressKey(engine::KeyCode::Tab);
        engine::GameObject* selected = events->KeyboardSelection();
        focused.push_back(selected ? selected->Name() : "");
    }
    EXPECT_EQ(focused, (std::vector<std::string>{"Enforce", "Hide", "Flee", "Enforce"}));
    // The fifth press moves the focus on to Hide, so Return plays a card other than the first and
    // cannot pass by falling back on Enforce.
    driver.PressKey(engine::KeyCode::Tab);
    EXPECT_EQ(disruption->CurrentStage(), Stage::Choosing) << "moving the focus plays nothing";
    driver.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, Type::HIDE);
    EXPECT_EQ(ReactionsPlayed(), 1);
}

TEST_F(DisruptionScreenTest, TwoReactionsToOneDisruptionArePlayedOnce) {
    // Eight leaflets make a repeated reaction visible: halved once they are 4, halved twice they
    // would be 2.
    outcome->itemKeyOfGained = ItemData::ItemKey::LEAFLETS;
    outcome->amountOfGained = 8;
    Open(Key::WITNESS);
    driver.AdvanceSeconds(1);
    // A card played and the countdown running out in the same frame, then a key.
    view->enforce.disruptionChoiceCard->PlayCard();
    // A pick of 2 is flight, which would turn the mission into a failure. An outcome that is still
    // successful therefore shows that the countdown's choice was refused after the card.
    CountdownPicks(2);
    disruption->StandAloneDecision();
    view->flee.disruptionChoiceCard->PlayCard();
    driver.PressKey(engine::KeyCode::Alpha3);
    EXPECT_EQ(ReactionsPlayed(), 1);
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, Type::ENFORCE);
    EXPECT_EQ(outcome->amountOfGained, 4) << "the gain is halved once";
    EXPECT_TRUE(outcome->missionSuccessful) << "no flight was played after the enforce";
    EXPECT_TRUE(Shown("Reactions/Enforce"));
    EXPECT_FALSE(Shown("Reactions/Flee"));
    driver.AdvanceSeconds(8);
    EXPECT_EQ(screenShown, (std::vector<int>{1, 0}));
    EXPECT_EQ(ReactionsPlayed(), 1);
}

// The field closingText serves as two expectations: whether the mission still succeeds and whether
// the closing text appears.
struct ClosingCase {
    const char* name;
    engine::KeyCode key;
    Type reaction;
    bool closingText;
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through the interface class because the fixture already brings its own
// test base.
class ClosingTextTest : public DisruptionScreenTest,
                        public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingTextTest, TheClosingTextOnlyForAMissionThatStillSucceeds) {
    Open(Key::SUSPICIOUS);
    driver.PressKey(GetParam().key);
    ASSERT_EQ(disruption->lastDisruptionResult.reaction, GetParam().reaction);
    // Lies between the closing text at 1.5 s and the close at 3 s, while the running text can
    // still be read on the open screen.
    driver.AdvanceSeconds(2.5);
    EXPECT_EQ(outcome->missionSuccessful, GetParam().closingText);
    EXPECT_EQ(Running().find(Closing(Key::SUSPICIOUS)) != std::string::npos,
              GetParam().closingText);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ClosingTextTest,
    ::testing::Values(ClosingCase{"Enforced", engine::KeyCode::Alpha1, Type::ENFORCE, true},
                      ClosingCase{"Hidden", engine::KeyCode::Alpha2, Type::HIDE, true},
                      ClosingCase{"Fled", engine::KeyCode::Alpha3, Type::FLEE, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisruptionScreenTest, AReactionCardWithThreeHelpfulItemsShowsTheBestOnItsSticker) {
    using Item = ItemData::ItemKey;
    mission->involvedMember.resize(1);
    // The useful types and the bag are set before Open, because the cards are filled when the
    // disruption opens.
    disruption->enforce.useful = {ItemData::Type::DECEPTION, ItemData::Type::WEAPON};
    mission->missionInventory.Add(Item::CLUB, 1);
    mission->missionInventory.Add(Item::FAKE_PASSPORT, 1);
    mission->missionInventory.Add(Item::SS_UNIFORM, 1);
    Open(Key::POLICE);
    DisruptionCard& card = *view->enforce.disruptionChoiceCard;
    ASSERT_TRUE(card.helpfulItemSticker);
    EXPECT_TRUE(card.helpfulItemSticker->ActiveInHierarchy());
    EXPECT_EQ(card.helpfulItemImage->VectorImage(),
              engine::Picture::Of(IconManager::GetSVG(Item::FAKE_PASSPORT)));
    ASSERT_EQ(card.smallAttributes.size(), 2u);
    // The passport takes the sticker, then come the uniform and the club. That differs from the
    // order in which they were added, so a card that merely followed the bag would fail.
    const Item others[] = {Item::SS_UNIFORM, Item::CLUB};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(card.smallAttributes[i]->gameObject().ActiveInHierarchy()) << i;
        EXPECT_EQ(card.smallAttributes[i]->VectorImage(),
                  engine::Picture::Of(IconManager::GetSVG(others[i])))
            << i;
    }
    // Flee has nothing that helps it here: no sticker, no small icons.
    disruption->flee.useful = {ItemData::Type::VEHICLE};
    DisruptionCard& flee = *view->flee.disruptionChoiceCard;
    // HelpfulAsList takes no mission, so MostHelpfull has to be run against this one first. The
    // bag holds no vehicle, which leaves the list empty.
    disruption->flee.MostHelpfull(*mission);
    flee.SetItems(disruption->flee.HelpfulAsList(), Type::FLEE);
    // Asks for the object's own flag, so a hidden parent cannot make the check pass. For the small
    // icons below, that flag sits on the container around each one.
    EXPECT_FALSE(flee.helpfulItemSticker->ActiveSelf());
    for (const auto& icon : flee.smallAttributes)
        EXPECT_FALSE(icon->gameObject().transform().Parent()->gameObject().ActiveSelf());
}

TEST_F(DisruptionScreenTest, ARowWeightingOnlySeenAndKilledShowsTwoResultIcons) {
    MissionDisruptionData::DisruptionData only;
    only.key = Key::GESTAPO;
    only.hasBeenSeenChance = 40;
    only.killedChance = 60;
    auto& rows = MissionDisruptionData::instance->disruptions;
    // Goes in front of the content's rows, so a search from the start meets this one first for its
    // key.
    rows.insert(rows.begin(), only);
    Open(Key::GESTAPO);
    DisruptionCard& card = *view->disruptionCard;
    ASSERT_EQ(card.smallAttributes.size(), 5u);
    // The result weighted 60 stands before the one weighted 40; the other three of the five slots
    // have their containers switched off.
    const keys::DisruptionResult shown[] = {keys::DisruptionResult::KILLED,
                                            keys::DisruptionResult::SEEN};
    for (size_t i = 0; i < card.smallAttributes.size(); ++i) {
        engine::Image& icon = *card.smallAttributes[i];
        engine::GameObject& container = icon.gameObject().transform().Parent()->gameObject();
        EXPECT_EQ(container.ActiveSelf(), i < 2) << i;
        if (i >= 2) continue;
        EXPECT_EQ(icon.VectorImage(), engine::Picture::Of(IconManager::GetSVG(shown[i]))) << i;
        auto* help = icon.gameObject().GetComponent<miniTooltip>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->type, Tooltip::TooltipType::DisruptionResult);
        EXPECT_EQ(help->matchingKeyID, static_cast<int>(shown[i]));
    }
    EXPECT_EQ(card.bigPicture->VectorImage(),
              engine::Picture::Of(IconManager::GetSVG(Key::GESTAPO)));
}

TEST_F(DisruptionScreenTest, NothingQueuedOpensNothingAndRaisesNothing) {
    engine::AudioCapture sounds;
    EXPECT_FALSE(disruption->ActivateDisruption());
    EXPECT_TRUE(sounds.Records().empty());
    // Longer than the five-second count, so a countdown started by mistake would have run out and
    // left its traces.
    driver.AdvanceSeconds(6);
    EXPECT_TRUE(screenShown.empty());
    EXPECT_TRUE(countdowns.empty());
    EXPECT_FALSE(Shown(""));
    EXPECT_EQ(disruption->CurrentStage(), Stage::Hidden);
    EXPECT_EQ(Running(), "");
}

TEST_F(DisruptionScreenTest, NoCountdownOutlivesTheDisruptionOrItsScene) {
    Open(Key::PANIC);
    driver.AdvanceSeconds(1);
    disruption->SetEnabled(false);
    // Disabling counts as an early stop and is announced with -1, so the bar's listeners learn
    // that the count is over.
    EXPECT_EQ(countdowns, (std::vector<float>{5, -1}));
    EXPECT_FALSE(disruption->CountdownRunning());
    driver.AdvanceSeconds(8);
    EXPECT_EQ(ReactionsPlayed(), 0) << "a disabled disruption plays no reaction of its own";
    view->enforce.disruptionChoiceCard->PlayCard();
    EXPECT_EQ(ReactionsPlayed(), 0) << "nor one of its cards";

    disruption->SetEnabled(true);
    Open(Key::PANIC);
    EXPECT_EQ(countdowns, (std::vector<float>{5, -1, 5}));
    driver.AdvanceSeconds(1);
    // This destroys the disruption and the view along with the canvas, so the checks that follow
    // read just the log and the fixture's own lists.
    engine::DestroyImmediate(&canvas->gameObject());
    driver.AdvanceSeconds(8);
    EXPECT_EQ(ReactionsPlayed(), 0) << "the scene going takes its countdown along";
    // The first opening was cut off by disabling and the second by destruction, so two openings
    // stand here without a close.
    EXPECT_TRUE(screenShown == (std::vector<int>{1, 1})) << "and nothing announces a close";
}

TEST_F(DisruptionScreenTest, TheCardTitlesFollowTheLanguage) {
    Open(Key::SHOT);
    DisruptionCard& hide = *view->hide.disruptionChoiceCard;
    const std::string english = hide.cardTitle->GetText();
    EXPECT_EQ(english, "HIDE");
    bool updated = false;
    GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
    Localisation::ChangeLanguage(Localisation::Language::German);
    // The new texts are not there at once: frames have to run until the language event arrives,
    // and reading the titles earlier could still give English.
    ASSERT_TRUE(driver.RunUntil([&updated] { return updated; }, 300));
    EXPECT_EQ(hide.cardTitle->GetText(), "VERSTECKEN");
    // Both titles change while the pop-up stays open, without a second Open.
    EXPECT_EQ(view->disruptionCard->cardTitle->GetText(), "SCHÜSSE");
}

}  // namespace
