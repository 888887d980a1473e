/*
 * Checks the mission stats panel: costs, gains, morale and energy, skill lines, bars, trait icons
 * and the line of newly unlocked actions. A test changes the action's data in row, or the state of
 * the controller, the action or the calculator, then calls Refresh and reads the widgets. Many
 * expected colours and fractions come from the panel and the calculator themselves, so they follow
 * a change of those settings. UnlockLineTest adds a city map with markers, where the panel finds
 * the actions that new tokens open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/miniTooltip.h"
#include "support/RealShortTexts.h"

namespace {

using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;

// Black is the text colour of a line in use, and white leaves an icon untinted.
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

class DisplayMissionStatsTest : public PanelFixture, public ::testing::Test {
protected:
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text->GetText(); }
    static bool On(const engine::Ref<engine::Image>& image) { return image->Enabled(); }
    // Counts enabled images and not active game objects, because the panel switches its trait
    // slots on and off through the image itself.
    static int Lit(const std::vector<engine::Ref<engine::Image>>& icons) {
        int count = 0;
        for (const auto& icon : icons) count += On(icon) ? 1 : 0;
        return count;
    }
};

TEST_F(DisplayMissionStatsTest, CostsCountWhatTheGroupHoldsAndWhatIsPackedAlready) {
    // The mission needs 2. The group holds 3 and 1 is already packed, so the most available is 4.
    // Without the packed one the number would drop as soon as the player packs something.
    row->requiredItems = {{Item::PAPER, 2}};
    controller->groupInventory.Add(Item::PAPER, 3);
    action->missionInventory.Add(Item::PAPER, 1);
    Refresh();
    const auto& first = panel->costFields[0];
    // No icon store in this world, so the item names itself behind its amount.
    EXPECT_EQ(Shown(first.costText), "2(PAPER)");
    EXPECT_EQ(Shown(first.costMaxText), "(4)");
    EXPECT_FALSE(On(first.costIcon));
    // The panel has more rows than this action has costs, and text, maximum and icon of each spare
    // row have to be off.
    for (size_t i = 1; i < panel->costFields.size(); ++i) {
        EXPECT_FALSE(panel->costFields[i].costText->Enabled()) << i;
        EXPECT_FALSE(panel->costFields[i].costMaxText->Enabled()) << i;
        EXPECT_FALSE(On(panel->costFields[i].costIcon)) << i;
    }
}

TEST_F(DisplayMissionStatsTest, AnActionWithoutCostsShowsADashInTheFirstRowOnly) {
    row->requiredItems = {{Item::PAPER, 2}, {Item::LEAFLETS, 1}};
    Refresh();
    // Proves that the second row was really on, so that its being off further down is the work of
    // the second Refresh and not its starting state.
    ASSERT_TRUE(panel->costFields[1].costText->Enabled());
    row->requiredItems.clear();
    Refresh();
    EXPECT_EQ(Shown(panel->costFields[0].costText), "-");
    EXPECT_TRUE(panel->costFields[0].costText->Enabled());
    EXPECT_FALSE(panel->costFields[0].costMaxText->Enabled());
    EXPECT_FALSE(panel->costFields[1].costText->Enabled());
    EXPECT_EQ(panel->costsTitle->GetColor(), panel->grayOutColor);
}

TEST_F(DisplayMissionStatsTest, GainsTitleCarriesTheItemKeyOnceHoweverOftenItRefreshes) {
    row->gainedItem = Item::LEAFLETS;
    // The bare title is kept before anything is gained. Each Refresh and the change of language
    // must build the text from it, since appending to the text on display would add the item's key
    // again each time.
    const std::string title = Shown(panel->gainsTitle);
    ASSERT_FALSE(title.empty());
    for (int i = 0; i < 3; ++i) Refresh();
    EXPECT_EQ(Shown(panel->gainsTitle), title + "(LEAFLETS)");
    panel->UpdateLanguage();
    EXPECT_EQ(Shown(panel->gainsTitle), title + "(LEAFLETS)");
    // Without a gained item the bare title comes back, and both numbers turn into a dash.
    row->gainedItem = Item::NONE;
    Refresh();
    EXPECT_EQ(Shown(panel->gainsTitle), title);
    EXPECT_EQ(Shown(panel->gainsNumber), "-");
    EXPECT_EQ(Shown(panel->gainsNumberMax), "-");
}

TEST_F(DisplayMissionStatsTest, MostGainedIsTheRangeAtFullPreparationAndEmptyForALeaderMission) {
    row->gainedItem = Item::LEAFLETS;
    row->max_amount_produced = 10;
    calculator->bonusMoment = 1;
    Member(3);
    Refresh();
    // The limit of 10 with a bonusMoment of 1 shows as 11.
    EXPECT_EQ(Shown(panel->gainsNumberMax), "(11)");
    // A Leader mission leaves the maximum empty, unlike the dash for a missing item. Its chance
    // and risk become dashes on grey lines, although the member is still assigned.
    row->missionType = ActionData::MissionType::Leader;
    Refresh();
    EXPECT_EQ(Shown(panel->gainsNumberMax), "");
    EXPECT_EQ(Shown(panel->successChance), "-");
    EXPECT_EQ(Shown(panel->riskText), "-");
    EXPECT_EQ(panel->successFactor.costText->GetColor(), panel->grayOutColor);
    EXPECT_EQ(panel->riskFactor.costText->GetColor(), panel->grayOutColor);
}

TEST_F(DisplayMissionStatsTest, MoraleAndEnergyTakeTheirSignAndColour) {
    struct Case {
        int value;
        std::string shown;
        engine::Color colour;
    };
    // Without a palette in the scene, losses are red and the rest black.
    for (const Case& c :
         {Case{0, "-", kBlack}, Case{5, "+5", kBlack}, Case{-5, "-5", {1, 0, 0, 1}}}) {
        row->moralInfluence = c.value;
        // Energy takes the opposite sign, so one pass covers a gain on one line and a loss on the
        // other. Its expected text comes from the formatter itself, so the literal strings are
        // checked on the morale line.
        row->energyInfluence = -c.value;
        Refresh();
        EXPECT_EQ(Shown(panel->moralNumber), c.shown) << c.value;
        EXPECT_EQ(panel->moralNumber->GetColor(), c.colour) << c.value;
        EXPECT_EQ(Shown(panel->energyNumber), MissionStatsFormat::Influence(-c.value));
    }
}

TEST_F(DisplayMissionStatsTest, AnActionWithoutSkillGreysItsSkillPreparationAndDangerLines) {
    Member(4);
    Refresh();
    // The lines are checked in black first, with a skill required, so that the grey further down
    // is shown to come from removing the skill.
    EXPECT_EQ(panel->skillTitle->GetColor(), kBlack);
    EXPECT_EQ(panel->successFactor.costText->GetColor(), kBlack);
    EXPECT_NE(Shown(panel->successChance), "-");
    row->required_skill_1 = Ability::none;
    Refresh();
    EXPECT_EQ(Shown(panel->singleSkillText), "-");
    EXPECT_FALSE(On(panel->skill_1_Icon));
    EXPECT_EQ(Shown(panel->successChance), "-");
    EXPECT_EQ(Shown(panel->riskText), "-");
    EXPECT_EQ(panel->skillTitle->GetColor(), panel->grayOutColor);
    EXPECT_EQ(panel->successFactor.costText->GetColor(), panel->grayOutColor);
    EXPECT_EQ(panel->successChance->GetColor(), panel->grayOutColor) << "the value greys with it";
    EXPECT_EQ(panel->riskFactor.costText->GetColor(), panel->grayOutColor);
}

TEST_F(DisplayMissionStatsTest, SwitchedOffLinesAndBarsWhenUnwantedLinesAreDeactivated) {
    // With this flag an unwanted line disappears instead of turning grey. For the titles the
    // parent object is checked, because the whole line is switched with its value and not the
    // title alone. The slider is switched by its own object.
    panel->deactivateUnwanted = true;
    row->required_skill_1 = Ability::none;
    Refresh();
    EXPECT_FALSE(panel->skillTitle->gameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(panel->successFactor.costText->gameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(panel->riskSlider->gameObject().ActiveSelf());
    EXPECT_FALSE(panel->boniTitle->gameObject().Parent()->ActiveSelf());
    // The skill and a bonus are set together, and the second Refresh has to switch on again what
    // the first one switched off.
    row->required_skill_1 = Ability::empathy;
    row->boni.politics = {View::Communist};
    Refresh();
    EXPECT_TRUE(panel->skillTitle->gameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(panel->riskSlider->gameObject().ActiveSelf());
    EXPECT_TRUE(panel->boniTitle->gameObject().Parent()->ActiveSelf());
}

TEST_F(DisplayMissionStatsTest, WithNeitherFlagNoLineChanges) {
    panel->grayOutUnwanted = false;
    row->required_skill_1 = Ability::none;
    Refresh();
    // This is not kBlack, so a Refresh that painted the title like a line in use would fail here.
    // With neither flag the title keeps the colour it had.
    EXPECT_EQ(panel->skillTitle->GetColor(), (engine::Color{0.13f, 0.12f, 0.11f, 1}));
    EXPECT_TRUE(panel->skillTitle->gameObject().Parent()->ActiveSelf());
}

TEST_F(DisplayMissionStatsTest, TheBarsTakeTheFractionsAndTheirColours) {
    Member(2);
    Refresh();
    // Asked after Refresh with the member and action unchanged, the calculator returns the same
    // fractions that the panel has used. The assignment of a member therefore has to stay above
    // these lines.
    const float preparation = calculator->Preparation01(*action, true, false);
    const float danger = calculator->Danger01(*action, true);
    EXPECT_FLOAT_EQ(panel->successSlider->Value(), preparation);
    EXPECT_FLOAT_EQ(panel->riskSlider->Value(), danger);
    EXPECT_EQ(Shown(panel->successChance), MissionStatsFormat::Percent(preparation));
    ASSERT_TRUE(panel->successFill);
    // The 1 is the upper end of the bar, and the flag after it says that a high value is good, so
    // the colours run from red over yellow to green.
    EXPECT_EQ(panel->successFill->GetColor(),
              MissionStatsFormat::BarColour(preparation, 1, true,
                                            {panel->red, panel->yellow, panel->green}));
    EXPECT_EQ(panel->successFill->gameObject().Name(), "Fill") << "the second image of the bar";
}

TEST_F(DisplayMissionStatsTest, TheFactorLinesReceiveTheRawFractions) {
    auto* raw = engine::GameObject::Create("Raw")->AddComponent<engine::Text>();
    auto* rawDanger = engine::GameObject::Create("RawDanger")->AddComponent<engine::Text>();
    panel->successFactor.costMaxText = raw;
    panel->riskFactor.costMaxText = rawDanger;
    Member(3);
    Refresh();
    const float preparation = calculator->Preparation01(*action, true, false);
    // Guards the comparison below, which would say little if the preparation were zero.
    ASSERT_GT(preparation, 0.0f);
    EXPECT_EQ(raw->GetText(), MissionStatsFormat::Decimal(preparation));
    // The parsed text has to equal the float exactly, so the panel must write enough digits to
    // restore it. A rounded text such as a percentage would fail.
    EXPECT_EQ(engine::TextTools::ParseFloat(rawDanger->GetText()),
              calculator->Danger01(*action, true));
}

TEST_F(DisplayMissionStatsTest, ABarWithoutRangeIsColouredAsEmptyWithoutDividingByZero) {
    engine::Slider& bar = *panel->riskSlider;
    // With a maximum of 0 the filled share would be 0 divided by 0. Such a bar counts as empty,
    // and the flag decides what empty means: green on the risk bar, where low is good, and red on
    // the success bar, where low is bad.
    bar.SetMaxValue(0);
    bar.SetValueWithoutNotify(0);
    panel->RecolorSlider(bar, false);
    EXPECT_EQ(panel->riskFill->GetColor(), panel->green);
    panel->successSlider->SetMaxValue(0);
    panel->RecolorSlider(*panel->successSlider, true);
    EXPECT_EQ(panel->successFill->GetColor(), panel->red);
}

TEST_F(DisplayMissionStatsTest, MoreBoniThanSlotsWarnOncePerKindAndStopAtTheLastSlot) {
    LinkIcons();
    ASSERT_EQ(panel->boniIcons.size(), 5u);
    // Six views and one job make seven boni for five slots. The first five views take the slots,
    // while Monarchist and the Worker job find none. Each of the two kinds warns once, however
    // many of its entries are left over, and the single malus fits without a warning, which gives
    // exactly two.
    row->boni.politics = {View::Communist,       View::Anarchist,        View::SocialDemocrat,
                          View::ModerateLiberal, View::ChristianLiberal, View::Monarchist};
    row->boni.jobs = {Job::Worker};
    row->mali.jobs = {Job::Academic};
    // The capture starts after LinkIcons, so the exact count of warnings covers Refresh alone.
    engine::LogCapture log;
    Refresh();
    EXPECT_EQ(Lit(panel->boniIcons), 5);
    EXPECT_EQ(Lit(panel->maliIcons), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "PRINT_FLYER: BoniMaliLists extends over IconSlotLength[5]"));
    // The tooltip on the last slot tells which entry landed there: the fifth view, not the sixth
    // and not the job.
    const auto* hook = panel->boniIcons[4]->gameObject().GetComponent<miniTooltip>();
    EXPECT_EQ(hook->matchingKeyID, static_cast<int>(View::ChristianLiberal));
    EXPECT_EQ(hook->type, Tooltip::TooltipType::PoliticalView);
    row->boni.politics = {View::Communist};
    row->boni.jobs.clear();
    Refresh();
    EXPECT_EQ(Lit(panel->boniIcons), 1) << "the slots left over are switched off";
}

TEST_F(DisplayMissionStatsTest, CostsAndGainsShowTheItemIconsWhenTheStoreHasThem) {
    // With icons at hand the amount stands alone and the title stays bare. Without them the item's
    // key is written behind the amount and the title.
    LinkIcons();
    row->requiredItems = {{Item::PAPER, 2}};
    row->gainedItem = Item::LEAFLETS;
    const std::string title = Shown(panel->gainsTitle);
    Refresh();
    EXPECT_EQ(Shown(panel->costFields[0].costText), "2");
    EXPECT_TRUE(On(panel->costFields[0].costIcon));
    EXPECT_TRUE(On(panel->gainsIcon));
    EXPECT_EQ(Shown(panel->gainsTitle), title);
    EXPECT_EQ(
        panel->costFields[0].costIcon->gameObject().GetComponent<miniTooltip>()->matchingKeyID,
        static_cast<int>(Item::PAPER));
}

TEST_F(DisplayMissionStatsTest, LitBoniFollowTheActionsMatchedEntries) {
    row->boni.politics = {View::Communist, View::Anarchist};
    // The active list runs parallel to the listed boni: the first entry belongs to Communist and
    // the second to Anarchist. Gender::none marks an entry that nobody matches, and a real gender
    // is passed on to the tooltip of that slot.
    action->activeBoni = {MemberData::Gender::female, MemberData::Gender::none};
    action->activeMali = {MemberData::Gender::male};
    Refresh();
    EXPECT_EQ(panel->boniIcons[0]->GetColor(), panel->boniActiveColor);
    EXPECT_EQ(panel->boniIcons[1]->GetColor(), kWhite);
    EXPECT_EQ(panel->maliIcons[0]->GetColor(), panel->maliActiveColor);
    EXPECT_EQ(panel->boniIcons[0]->gameObject().GetComponent<miniTooltip>()->usedGender,
              MemberData::Gender::female);
    // Once no entry is matched, the tint has to be taken back, since the slot still shows the same
    // view.
    action->activeBoni = {MemberData::Gender::none, MemberData::Gender::none};
    Refresh();
    EXPECT_EQ(panel->boniIcons[0]->GetColor(), kWhite);
}

TEST_F(DisplayMissionStatsTest, LevelMembersAndSkillNameFillTheirLines) {
    ASSERT_TRUE(UseRealShortTexts(world));
    row->difficulty = 2.5f;
    Refresh();
    // A level keeps its fraction when it has one, as in 2.5, while 3 is shown without a decimal
    // point.
    EXPECT_EQ(Shown(panel->lvlValue), "Level 2.5");
    EXPECT_EQ(Shown(panel->memberNumber), "2");
    EXPECT_TRUE(panel->singleSkillText->Enabled());
    // A second skill replaces the written name of the single skill, so its text goes off and the
    // second icon comes on.
    row->required_skill_2 = Ability::literacy;
    row->difficulty = 3;
    Refresh();
    EXPECT_EQ(Shown(panel->lvlValue), "Level 3");
    EXPECT_FALSE(panel->singleSkillText->Enabled());
    EXPECT_TRUE(On(panel->skill_2_Icon));
    // Loading the German texts changes nothing on display by itself. The Refresh after it reads
    // the level's word anew.
    ASSERT_TRUE(UseRealShortTexts(world, keys::Language::German));
    Refresh();
    EXPECT_EQ(Shown(panel->lvlValue), "Stufe 3") << "the level is named in the player's language";
}

TEST_F(DisplayMissionStatsTest, DisablingForgetsTheActionAndEnablingWhitensTheSlots) {
    row->boni.politics = {View::Communist};
    action->activeBoni = {MemberData::Gender::female};
    Refresh();
    // Without this check the test would pass even if Refresh had never stored an action.
    ASSERT_TRUE(panel->currentActionObject);
    // Switching the object off drops the stored action. No Refresh follows after switching it on
    // again, so the white slot comes from enabling the panel and the tint of the earlier action
    // does not linger.
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(panel->currentActionObject);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->boniIcons[0]->GetColor(), kWhite);
}

// Prepares an action that yields two tokens, of which the group already holds FIND_MEMBER, so
// WRITE_FLYER is the one new token. The base class has built the panel, the row and the controller
// by the time this constructor body runs. Each test then places markers for the actions that might
// open.
class UnlockLineTest : public DisplayMissionStatsTest {
protected:
    using Key = keys::ActionKey;
    UnlockLineTest() {
        LinkIcons();
        map = engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        row->gainedItem = Item::LEAFLETS;
        row->producedTokenChapter = {Key::WRITE_FLYER, Key::FIND_MEMBER};
        controller->actionTokens = {Key::FIND_MEMBER};
    }
    void Marked(Key key, keys::ActionType type, std::vector<Key> required, int support) {
        auto data = std::make_shared<ActionData>();
        data->actionKey = key;
        data->actionType = type;
        data->requiredTokenChapter = std::move(required);
        data->supportToUnlockChapter = support;
        // The object is switched off before the marker is added, so the marker gets its data while
        // it is inactive.
        engine::GameObject* object = engine::GameObject::Create(engine::Enum<Key>::Name(key));
        object->SetActive(false);
        auto* marker = object->AddComponent<CM_ActionMarker>();
        marker->actionData = data;
        // A failing ASSERT leaves just this helper and not the test that called it. The test is
        // marked as failed but goes on without the marker.
        ASSERT_TRUE(map->RegisterActionMarker(key, *marker));
    }
    int Hooked(size_t slot) const {
        return panel->unlockIcons[slot]->gameObject().GetComponent<miniTooltip>()->matchingKeyID;
    }
    CityMapController* map = nullptr;
};

TEST_F(UnlockLineTest, NewTokensShowTheActionsTheyOpenFewestSupportersFirst) {
    // The markers are registered with 30, 0, 10 and 20 supporters, and the slots must show 10, 20,
    // 30. GO_DANCING would come first with its 0, but it needs just the token that the group
    // already holds, so it is left out.
    Marked(Key::PRINT_BOOKS, keys::ActionType::ATTACK, {Key::WRITE_FLYER}, 30);
    Marked(Key::GO_DANCING, keys::ActionType::CELEBRATE, {Key::FIND_MEMBER}, 0);
    Marked(Key::VISIT_A_MUSEUM, keys::ActionType::BUY_INTEL, {Key::WRITE_FLYER}, 10);
    Marked(Key::HAVE_A_PARTY, keys::ActionType::BUY_PAINT, {Key::WRITE_FLYER}, 20);
    Refresh();
    // Slot 3 is read below to prove that nothing follows the three unlocks, so the panel needs at
    // least four slots.
    ASSERT_GE(panel->unlockIcons.size(), 4u);
    EXPECT_TRUE(On(panel->unlockIcons[0]));
    EXPECT_TRUE(On(panel->unlockIcons[2]));
    EXPECT_FALSE(On(panel->unlockIcons[3])) << "the action needing a held token is not new";
    EXPECT_EQ(Hooked(0), static_cast<int>(Key::VISIT_A_MUSEUM));
    EXPECT_EQ(Hooked(1), static_cast<int>(Key::HAVE_A_PARTY));
    EXPECT_EQ(Hooked(2), static_cast<int>(Key::PRINT_BOOKS));
    EXPECT_EQ(panel->unlockedTitle->GetColor(), kBlack);
    EXPECT_EQ(panel->gainsTitle->GetColor(), panel->grayOutColor) << "the unlocks take its place";
}

TEST_F(UnlockLineTest, WithoutUnlockOverGainsBothLinesShow) {
    // Normally an unlock pushes the gains line into grey. With this off, both titles stay black
    // although there is something to unlock.
    panel->unlockOverGains = false;
    Marked(Key::PRINT_BOOKS, keys::ActionType::ATTACK, {Key::WRITE_FLYER}, 30);
    Refresh();
    EXPECT_EQ(panel->unlockedTitle->GetColor(), kBlack);
    EXPECT_EQ(panel->gainsTitle->GetColor(), kBlack);
}

TEST_F(UnlockLineTest, TokensTheGroupHoldsAlreadyUnlockNothing) {
    // With both produced tokens held there is nothing new. PRINT_BOOKS is not shown although its
    // required token is among those produced, and the gains line keeps its place.
    controller->actionTokens = {Key::FIND_MEMBER, Key::WRITE_FLYER};
    Marked(Key::PRINT_BOOKS, keys::ActionType::ATTACK, {Key::WRITE_FLYER}, 30);
    Refresh();
    for (const auto& icon : panel->unlockIcons) EXPECT_FALSE(On(icon));
    EXPECT_EQ(panel->unlockedTitle->GetColor(), panel->grayOutColor);
    EXPECT_EQ(panel->gainsTitle->GetColor(), kBlack);
}

}  // namespace
