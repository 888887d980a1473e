/*
 * Checks a single button of the bar: its state icons and portrait, the choice of words in its
 * speech bubble, the hover display and the skills it shows. Most tests change the member or the
 * run directly and then call the button, which reads the current values and redraws itself. The
 * bubble also depends on flags held by the bar, on the chapter and on the run's statements, and it
 * keeps a position of its own in them. Hovering runs on the driver's clock, so time must be
 * advanced before the stats panel follows.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BarFixture.h"
#include "Statements.h"
#include "base/GameSystemData.h"
#include "citymap/MarkerServices.h"
#include "engine/ui/Image.h"
#include "interface/IconManager.h"
#include "members/PortraitContainer.h"
#include "support/RealShortTexts.h"

namespace {

using Status = MemberData::Status;
using ActionKey = keys::ActionKey;
using ActionType = keys::ActionType;

// What the one shared icon may show. Action, busy and arrest exclude each other, as they are
// pictures for the same image.
enum class Expected { hidden, actionType, busy, arrested };

// The inputs of one member state and the icon expected from them. The wounded mark and the heat
// icons have no field for a result, because the test derives them from injuredWeeks, status and
// heat.
struct IconCase {
    const char* name;
    Status status;
    int weeksBusy;
    bool boundToAction;
    int injuredWeeks;
    int heat;
    Expected icon;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class MemberIconsTest : public BarFixture, public ::testing::WithParamInterface<IconCase> {};

TEST_P(MemberIconsTest, theButtonShowsTheMembersStateAtAGlance) {
    const IconCase& c = GetParam();
    auto member = AddMember("Lotte");
    if (c.boundToAction) Bind(*member, ActionKey::PRINT_FLYER, ActionType::PRINT_FLYER);
    // Written after Bind, so the values of the case have the last word even if binding an action
    // touches them.
    member->weeksBusy = c.weeksBusy;
    member->status = c.status;
    member->injuredWeeks = c.injuredWeeks;
    member->individualHeat = c.heat;
    BuildBar();
    CM_MemberButtonData& button = Button(0);
    // Calls the refresh once more on top of BuildBar; a repeated refresh must leave the same
    // picture.
    button.UpdateIcons();

    engine::Image* icon = button.actionArrestIcon.Get();
    EXPECT_EQ(icon->gameObject().ActiveSelf(), c.icon != Expected::hidden);
    switch (c.icon) {
        case Expected::actionType:
            // The action's picture is looked up by its type, while the busy and arrest pictures
            // belong to the bar and are the same for all its buttons.
            EXPECT_EQ(icon->VectorImage(),
                      engine::Picture::Of(IconManager::GetSVG(ActionType::PRINT_FLYER)));
            break;
        case Expected::busy:
            EXPECT_EQ(icon->VectorImage(), bar->busyIconSVG);
            break;
        case Expected::arrested:
            EXPECT_EQ(icon->VectorImage(), bar->arrestedIconSVG);
            break;
        case Expected::hidden:
            break;
    }
    // Either sign is enough: "recoveringIdle" has the status active but 2 injured weeks left, so
    // the wounded mark is still on.
    const bool injured = c.status == Status::injured || c.injuredWeeks > 0;
    EXPECT_EQ(button.woundedIcon.Get()->ActiveSelf(), injured);
    int lit = 0;
    for (const auto& heat : button.heatIcons) lit += heat.Get()->ActiveSelf();
    // Each active icon adds 1. The expected number is capped by the icons that exist, so a heat of
    // 9 lights them all and must not index beyond the last.
    EXPECT_EQ(lit, std::min(c.heat, static_cast<int>(button.heatIcons.size())));
}

// The order of precedence shows in the busy cases: with 3 busy weeks and a bound action, an arrest
// still wins over the action's picture. A busy member without an action falls back to the general
// busy picture.
INSTANTIATE_TEST_SUITE_P(
    States, MemberIconsTest,
    ::testing::Values(
        IconCase{"idle", Status::active, 0, false, 0, 0, Expected::hidden},
        IconCase{"busyWithAnAction", Status::active, 2, true, 0, 3, Expected::actionType},
        IconCase{"busyWithoutAnAction", Status::active, 1, false, 0, 1, Expected::busy},
        IconCase{"arrestedWhileIdle", Status::arrested, 0, false, 0, 0, Expected::arrested},
        IconCase{"arrestedWhileBusy", Status::arrested, 3, true, 0, 0, Expected::arrested},
        IconCase{"deadCountsAsArrested", Status::dead, 0, false, 0, 0, Expected::arrested},
        IconCase{"recoveringIdle", Status::active, 0, false, 2, 0, Expected::hidden},
        IconCase{"heatBeyondTheIcons", Status::injured, 0, false, 0, 9, Expected::hidden}),
    [](const auto& info) { return std::string(info.param.name); });

using PortraitTest = BarFixture;

TEST_F(PortraitTest, theBandageCoversTheHairOnlyWhileTheMemberIsInjured) {
    UseBuiltPictures();
    auto member = AddMember("Greta");
    // The portrait needs hair of its own before the bar is built, so there is something for the
    // bandage to replace and to give way to.
    member->portraitDataSVG.hair = "hair_test_part";
    BuildBar();
    CM_MemberButtonData& button = Button(0);
    engine::Image* hair = button.portraitRenderSVG.Get()->hair.Get();
    const engine::PicturePtr bandage = engine::Picture::Of(IconManager::Bandage());
    // Without this check a missing bandage would be null, and an empty hair image would then pass
    // as bandaged.
    ASSERT_NE(bandage, nullptr);
    EXPECT_NE(hair->VectorImage(), bandage);
    member->status = Status::injured;
    button.UpdateIcons();
    EXPECT_EQ(hair->VectorImage(), bandage);
    // Healing is tested on the same button, since the refresh must restore the hair and not just
    // put the bandage on.
    member->status = Status::active;
    button.UpdateIcons();
    EXPECT_NE(hair->VectorImage(), bandage);
}

// The bubble on one member, with a small statement table of the run's own.
class SpeechBubbleTest : public BarFixture {
protected:
    std::shared_ptr<MemberData> member;

    void SetUp() override {
        BarFixture::SetUp();
        // Matches the 2 in the first statement below, so that one applies this week; the
        // statements with -1 are not bound to a week.
        run->week = 2;
        // Individual heat is judged against this limit: 9 of 10 counts as very high, while a new
        // member's heat counts as very low.
        run->HeatThresholdIndividual = 10;
        // For a new member the first three statements apply, in this order, and the last one does
        // not. The rotation tests rely on exactly these three.
        run->allStatementData = {
            Statement("The second week is quiet.", false, 2, HeatLevel::any, "any", "Communist"),
            Statement("We keep our heads down.", true, -1, HeatLevel::any, "any", "Communist"),
            Statement("Nobody looks at me twice.", false, -1, HeatLevel::very_low, "any", "any"),
            Statement("They are watching me.", false, -1, HeatLevel::very_high, "any", "any")};
        member = AddMember("Ida");
        AddMember("Paul");
        BuildBar();
        ASSERT_TRUE(UseRealShortTexts(world));
    }
    // Opens the bubble anew and returns its text. Clearing the flag first makes the toggle an
    // opening each time, and in the first chapter each call also moves the rotation on by one.
    std::string Shown() {
        Button(0).thisSpeechBubbleActive = false;
        Button(0).ToggleSpeechBubble(&Control(0));
        return BubbleShown(0) ? BubbleText(0) : std::string("<hidden>");
    }
    // Sets up a planned action and the bar's flag without raising the event, so the other effects
    // of opening the screen stay out of the test. The row is both listed in the run and attached
    // to the action.
    void OpenActionScreenFor(MemberData::Ability firstSkill) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = ActionKey::PRINT_FLYER;
        row->required_skill_1 = firstSkill;
        run->allActionData = {row};
        auto* action = engine::GameObject::Create("Planned")->AddComponent<ActionObject>();
        action->actionKey = ActionKey::PRINT_FLYER;
        action->actionData = row;
        run->currentActionObject = engine::Ref<ActionObject>(action);
        bar->actionScreenActive = true;
    }
};

TEST_F(SpeechBubbleTest, inTheFirstChapterEachShowingGivesTheNextViewAndWraps) {
    std::vector<std::string> shown;
    // Three views apply, so the positions run 0, 1, 2 and the fourth showing is back at 0.
    for (int i = 0; i < 4; ++i) shown.push_back(Shown());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"The second week is quiet.", "We keep our heads down.",
                                        "Nobody looks at me twice.", "The second week is quiet."}));
}

TEST_F(SpeechBubbleTest, eachMemberRotatesOnItsOwn) {
    // The first button now stands at position 1. The second one still begins at 0, and its showing
    // must not move the first one on.
    Shown();
    Button(1).ToggleSpeechBubble(&Control(1));
    EXPECT_EQ(BubbleText(1), "The second week is quiet.");
    EXPECT_EQ(Shown(), "We keep our heads down.");
}

TEST_F(SpeechBubbleTest, inLaterChaptersTheBubbleGivesTheViewOnHeat) {
    run->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    // A heat of 9 against the limit of 10 selects the very high statement. The second showing
    // repeats it, because later chapters do not rotate through the list.
    member->individualHeat = 9;
    EXPECT_EQ(Shown(), "They are watching me.");
    EXPECT_EQ(Shown(), "They are watching me.");
}

// The missing skill is decided before the chapter is looked at, so the sentence is the same in the
// first and the third chapter.
TEST_F(SpeechBubbleTest, anActionWithoutARequiredSkillGivesABadFeelingWhateverTheMember) {
    OpenActionScreenFor(MemberData::Ability::none);
    EXPECT_EQ(Shown(), "I have a bad feeling about this.");
    run->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter3;
    EXPECT_EQ(Shown(), "I have a bad feeling about this.");
}

TEST_F(SpeechBubbleTest, onAnActionScreenTheMemberJudgesTheActionThenTheHeat) {
    run->allStatementData.push_back(
        Statement("This is not for me.", false, -1, HeatLevel::any, "poor", "any"));
    OpenActionScreenFor(MemberData::Ability::propaganda);
    // The judgement of the action comes first and the one on heat follows on a new line. A new
    // member's propaganda counts as poor, which makes the added statement apply.
    EXPECT_EQ(Shown(), "This is not for me.\nNobody looks at me twice.");
    // With a skill of 9 the "poor" statement no longer fits and nothing takes its place, so the
    // text is the heat line alone, without an empty first line.
    member->propaganda = 9;
    EXPECT_EQ(Shown(), "Nobody looks at me twice.");
}

TEST_F(SpeechBubbleTest, theCandidateFlagTakesPrecedenceOverTheActionScreen) {
    // An action without a skill would by itself give the bad feeling. The candidate text appearing
    // in its place shows that the bar's candidate flag is tested first.
    OpenActionScreenFor(MemberData::Ability::none);
    bar->pickMemberScreenActive = true;
    // Both members have the lowest skills, so the group lacks all three commented skills.
    EXPECT_EQ(Shown(),
              "We desperately need someone who is better at hiding. We desperately need a "
              "people person. We really need someone good with propaganda. ");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OUTDATED\tCalled old function."));
}

TEST_F(SpeechBubbleTest, withNothingToSayTheBubbleStaysShutAndTheRotationStartsOver) {
    Shown();
    Shown();
    // After two showings the index names the next view to give, not the one last shown.
    EXPECT_EQ(Button(0).quoteIndex, 2);
    run->allStatementData.clear();
    EXPECT_EQ(Shown(), "<hidden>");
    // An empty list sets the index back to 0, so later statements are read from the start and not
    // from the old position 2.
    EXPECT_EQ(Button(0).quoteIndex, 0);
}

TEST_F(SpeechBubbleTest, aShrunkenListWrapsTheRotationInsteadOfReadingPastIt) {
    Shown();
    Shown();
    // Two of the three views remain while the index still stands at 2, one past the end. It has to
    // wrap to 0, where the former second view now is.
    run->allStatementData.erase(run->allStatementData.begin());
    EXPECT_EQ(Shown(), "We keep our heads down.");
}

TEST_F(SpeechBubbleTest, anOpenMissionScreenOrASlotCopyKeepsTheBubbleShut) {
    MarkerServices::MissionScreenIsVisible = [] { return true; };
    Button(0).ToggleSpeechBubble(&Control(0));
    // The click is still recorded in the flag although nothing is drawn, so flag and visible
    // bubble can differ while the mission screen is open.
    EXPECT_TRUE(Button(0).thisSpeechBubbleActive);
    EXPECT_FALSE(BubbleShown(0));
    // Taken away before the second half, so that only allowedToTalk can keep the other bubble
    // shut. It is also shared by the program and must not keep answering for later tests.
    MarkerServices::MissionScreenIsVisible = nullptr;
    Button(1).allowedToTalk = false;
    Button(1).ToggleSpeechBubble(&Control(1));
    EXPECT_FALSE(BubbleShown(1));
}

// The hover display: enlarge at once, fill the stats panel after the delay.
class HoverTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        // The two members excel in different skills; the hover tests otherwise tell them apart by
        // which button the stats panel has stored.
        AddMember("Erna")->conspiracy = 7;
        AddMember("Kurt")->empathy = 6;
        BuildBar();
    }
    float Scale(std::size_t index) { return Button(index).gameObject().transform().LocalScale().x; }
};

TEST_F(HoverTest, restingOnAButtonEnlargesItAndShowsTheMemberAfterTheDelay) {
    // Puts another member into the panel first, so that both the wait and the later change can be
    // seen.
    Stats().UpdateIcons(&Button(0));
    Button(1).PrepareShowTooltip();
    EXPECT_FLOAT_EQ(Scale(1), CM_MemberButtonData::kHoverScale);
    // A second call while already hovering must set the scale, not multiply it: the size stays at
    // kHoverScale.
    Button(1).PrepareShowTooltip();
    EXPECT_FLOAT_EQ(Scale(1), CM_MemberButtonData::kHoverScale);
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    world.driver.AdvanceSeconds(Button(1).timeBeforeTooltipIsShown + 0.05);
    EXPECT_EQ(Stats().StoredMember(), &Button(1));
    EXPECT_TRUE(Button(1).panel.Get()->Enabled());
    Button(1).HideTooltip();
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_FALSE(Button(1).panel.Get()->Enabled());
    // Leaving hides the button's panel and undoes the size, but the stats keep the last member
    // shown until another one replaces it.
    EXPECT_EQ(Stats().StoredMember(), &Button(1));
}

TEST_F(HoverTest, leavingBeforeTheDelayCancelsTheStatsDisplay) {
    Stats().UpdateIcons(&Button(0));
    Button(1).PrepareShowTooltip();
    Button(1).HideTooltip();
    // Time passes after the pointer has left, so a display that was still pending would show up as
    // a changed stored member.
    world.driver.AdvanceSeconds(1.0);
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    EXPECT_FALSE(Button(1).panel.Get()->Enabled());
}

TEST_F(HoverTest, aButtonWhoseBubbleIsOnNeitherEnlargesNorFillsTheStats) {
    Stats().UpdateIcons(&Button(0));
    // The flag alone is enough to block hovering; no bubble has to be visible for it.
    Button(1).thisSpeechBubbleActive = true;
    Button(1).PrepareShowTooltip();
    world.driver.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
}

TEST_F(HoverTest, hoveringSwitchesOffEveryOtherBubble) {
    Button(0).ToggleSpeechBubble(&Control(0));
    // Makes sure that there is a flag to clear; otherwise the check after the hover would pass
    // without the hover having done anything.
    ASSERT_TRUE(Button(0).thisSpeechBubbleActive);
    Button(1).PrepareShowTooltip();
    EXPECT_FALSE(Button(0).thisSpeechBubbleActive);
    EXPECT_FALSE(BubbleShown(0));
}

TEST_F(HoverTest, anActionIconWhoseActionHasNoMarkerOnlyLogs) {
    auto member = run->allMemberData[0];
    // Binding gives the member an action but no marker on the map, so the click gets as far as the
    // search for one and ends in the warning.
    Bind(*member, ActionKey::PRINT_FLYER, ActionType::PRINT_FLYER);
    Button(0).ActionIconClicked();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No marker for the action of Erna Weber"));
}

TEST_F(HoverTest, anActionFromAnEarlierWeekOrNoActionOpensNothing) {
    auto member = run->allMemberData[0];
    // Covers a member without any action first. After that an action exists but was not started
    // this week. Both clicks must end before the search for a marker, which is why its warning may
    // not appear.
    Button(0).ActionIconClicked();
    ActionObject* action = Bind(*member, ActionKey::PRINT_FLYER, ActionType::PRINT_FLYER);
    action->actionStartedThisWeek = false;
    Button(0).ActionIconClicked();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No marker"));
}

TEST_F(HoverTest, theLevelUpClickWaitsForItsDialogThenHandsTheMemberOver) {
    Button(0).lvlUpIcon.Get()->SetActive(true);
    Button(0).LvlUpIconClicked();
    EXPECT_TRUE(log.Contains("Level up of Erna Weber has no dialog to open"));
    // Without a dialog the icon stays, so the level up is not lost and can be clicked again later.
    EXPECT_TRUE(Button(0).lvlUpIcon.Get()->ActiveSelf());
    std::vector<std::string> opened;
    MemberPanelServices::LevelUpMember = [&opened](MemberData& m) { opened.push_back(m.surName); };
    Button(0).LvlUpIconClicked();
    EXPECT_EQ(opened, std::vector<std::string>{"Erna"});
    // The icon goes out only once the member has been handed over.
    EXPECT_FALSE(Button(0).lvlUpIcon.Get()->ActiveSelf());
    MemberPanelServices::LevelUpTriggered = [] { return true; };
    // While a level up is already under way the click is ignored, so the list still holds the
    // single member from before.
    Button(0).LvlUpIconClicked();
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace

namespace {

using Ability = MemberData::Ability;

// Up to two required skills and the skills that must remain visible. The list follows the fixed
// order in which the test asks for them, not the order on the button.
struct NeededCase {
    const char* name;
    Ability first, second;
    bool onlyNeeded;
    std::vector<Ability> shown;
};

void PrintTo(const NeededCase& c, std::ostream* os) { *os << c.name; }

class NeededSkillsTest : public BarFixture, public ::testing::WithParamInterface<NeededCase> {};

TEST_P(NeededSkillsTest, theNeededSkillsTakeThePlaceOfTheLowestShownOnes) {
    const NeededCase& c = GetParam();
    auto member = AddMember("Yvonne");
    // All five values differ, so the three highest are certain: 7, 6 and 5 stay ahead of 2 and 1.
    member->conspiracy = 7;
    member->empathy = 6;
    member->propaganda = 5;
    member->strength = 2;
    member->literacy = 1;
    BuildBar();
    CM_MemberButtonData& button = Button(0);
    button.UpdateHighestSkills();
    ASSERT_EQ(button.highestSkills,
              (std::vector<Ability>{Ability::conspiracy, Ability::empathy, Ability::propaganda}));
    // Starts from a button that shows just its three highest skills. Icon and value share a parent
    // object, so it is the parent that is switched.
    for (Ability skill : {Ability::strength, Ability::literacy})
        button.GetAttribute(skill).icon.Get()->gameObject().Parent()->SetActive(false);
    button.showOnlyActionNeeded = c.onlyNeeded;
    ActionData action;
    action.required_skill_1 = c.first;
    action.required_skill_2 = c.second;
    // Works on the highestSkills found above, so UpdateHighestSkills has to run first.
    button.ShowNeededSkills(&action);
    std::vector<Ability> shown;
    for (Ability skill : {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                          Ability::strength, Ability::literacy})
        if (button.GetAttribute(skill).icon.Get()->gameObject().Parent()->ActiveSelf())
            shown.push_back(skill);
    EXPECT_EQ(shown, c.shown);
}

// A missing skill pushes out the lowest shown one that is not needed itself. Literacy alone
// replaces propaganda with its 5. If propaganda is needed as well, it stays and empathy with its 6
// gives way. Two missing skills replace both and leave conspiracy. With onlyNeeded set, nothing
// but the required skills remains.
INSTANTIATE_TEST_SUITE_P(
    Actions, NeededSkillsTest,
    ::testing::Values(NeededCase{"oneMissingSkill",
                                 Ability::literacy,
                                 Ability::none,
                                 false,
                                 {Ability::conspiracy, Ability::empathy, Ability::literacy}},
                      NeededCase{"twoMissingSkills",
                                 Ability::strength,
                                 Ability::literacy,
                                 false,
                                 {Ability::conspiracy, Ability::strength, Ability::literacy}},
                      NeededCase{"secondAmongTheShown",
                                 Ability::literacy,
                                 Ability::propaganda,
                                 false,
                                 {Ability::conspiracy, Ability::propaganda, Ability::literacy}},
                      NeededCase{"bothAmongTheShown",
                                 Ability::empathy,
                                 Ability::conspiracy,
                                 false,
                                 {Ability::conspiracy, Ability::empathy, Ability::propaganda}},
                      NeededCase{"onlyTheNeeded",
                                 Ability::empathy,
                                 Ability::strength,
                                 true,
                                 {Ability::empathy, Ability::strength}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
