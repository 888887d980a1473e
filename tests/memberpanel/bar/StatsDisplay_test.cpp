/*
 * Checks the stats panel of the member bar: the tint of trait icons, the fading heat indicator,
 * the skill values and the pointers that mark the shown button. Members are added first, BuildBar
 * then puts them on buttons, and UpdateIcons fills the panel from the button it is given. Helping
 * and hindering traits are set on the panel beforehand and show in the tints after the next
 * UpdateIcons.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BarFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;
using Quirk = keys::QuirkKey;

struct HeatCase {
    const char* name;
    int heat;
    bool iconsShown;
    float alpha;
};

void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name; }

class StatsHeatTest : public BarFixture, public ::testing::WithParamInterface<HeatCase> {};

TEST_P(StatsHeatTest, theHeatIndicatorFadesInWithTheMembersHeat) {
    const HeatCase& c = GetParam();
    // The heat is set before the bar is built, and button 0 shows this member because it is the
    // first one added.
    AddMember("Vera")->individualHeat = c.heat;
    BuildBar();
    Stats().UpdateIcons(&Button(0));
    EXPECT_FLOAT_EQ(Stats().heatLevelIndicator.Get()->GetColor().a, c.alpha);
    for (const auto& icon : Stats().heatIcons)
        EXPECT_EQ(icon.Get()->gameObject().ActiveSelf(), c.iconsShown);
}

// The opacity is a fifth per point of heat, capped at 1: heat 2 gives 0.4, heat 5 gives 1.0 and
// heat 8 stays at 1.0. The icons switch together and are off at heat 0.
INSTANTIATE_TEST_SUITE_P(Heats, StatsHeatTest,
                         ::testing::Values(HeatCase{"none", 0, false, 0.0f},
                                           HeatCase{"two", 2, true, 0.4f},
                                           HeatCase{"five", 5, true, 1.0f},
                                           HeatCase{"beyondFive", 8, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// At a fifth per point, -3 would give -0.6 and 12 would give 2.4, so both ends need the clamp.
TEST(StatsHeatAlpha, theOpacityStaysWithinZeroAndOne) {
    EXPECT_FLOAT_EQ(CharacterStatsDisplay::HeatAlpha(-3), 0.0f);
    EXPECT_FLOAT_EQ(CharacterStatsDisplay::HeatAlpha(12), 1.0f);
}

class StatsTest : public BarFixture {
protected:
    std::shared_ptr<MemberData> member;
    // Two members fill buttons 0 and 1, which leaves the later ones empty for the tests that need
    // an empty button. Walter's traits are set before BuildBar.
    void SetUp() override {
        BarFixture::SetUp();
        member = AddMember("Walter");
        member->politicalView = View::SocialDemocrat;
        member->occupationCategory = Job::Worker;
        member->characterQuirk = Quirk::Calm;
        AddMember("Xaver");
        BuildBar();
    }
    engine::Color Tint(const engine::Ref<engine::Image>& icon) { return icon.Get()->GetColor(); }
};

TEST_F(StatsTest, traitsThatHelpOrHinderTheActionAreColouredHelpfulFirst) {
    const std::vector<View> views{View::SocialDemocrat};
    const std::vector<Job> jobs{Job::Worker};
    const std::vector<Quirk> quirks{Quirk::Calm};
    // The lists come in the order political views, quirks, jobs, and a null pointer means that no
    // trait of that kind counts. The view stands in both the helping and the hindering lists, and
    // the helping colour wins.
    Stats().SetHelpingSkills(&views, nullptr, nullptr);
    Stats().SetHinderingSkills(&views, &quirks, nullptr);
    Stats().UpdateIcons(&Button(0));
    EXPECT_EQ(Tint(Stats().politicalViewIcon), Stats().helpingColorIndicator);
    EXPECT_EQ(Tint(Stats().quirkIcon), Stats().hinderingColorIndicator);
    EXPECT_EQ(Tint(Stats().jobIcon), (engine::Color{1, 1, 1, 1}));
    // New lists replace the earlier ones completely. The view and the quirk are in no list any
    // more, so the next UpdateIcons has to turn them white again.
    Stats().SetHelpingSkills(nullptr, nullptr, &jobs);
    Stats().SetHinderingSkills(nullptr, nullptr, nullptr);
    Stats().UpdateIcons(&Button(0));
    EXPECT_EQ(Tint(Stats().jobIcon), Stats().helpingColorIndicator);
    EXPECT_EQ(Tint(Stats().politicalViewIcon), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Tint(Stats().quirkIcon), (engine::Color{1, 1, 1, 1}));
}

TEST_F(StatsTest, thePanelShowsEffectiveSkillsAndTheArrestedIconWhateverTheWeeks) {
    member->propaganda = 7;
    member->exhausted = true;
    member->status = MemberData::Status::arrested;
    member->weeksBusy = 3;
    Stats().UpdateIcons(&Button(0));
    // A position of 0 pins just the start of the title, the full name and the opening bracket.
    // What stands inside the brackets is left open.
    EXPECT_EQ(Stats().characterName.Get()->GetText().find("Walter Weber ("), 0u);
    // The raw 7 of the exhausted member is halved to 3.5 and shown as 4, so the half is rounded
    // and not cut off.
    EXPECT_EQ(Stats().propaganda.value.Get()->GetText(), "4");
    EXPECT_EQ(Stats().empathy.value.Get()->GetText(), "1");
    engine::Image* action = Stats().actionIcon.Get();
    EXPECT_TRUE(action->gameObject().ActiveSelf());
    EXPECT_EQ(action->VectorImage(), bar->arrestedIconSVG);
}

TEST_F(StatsTest, thePointerMarksTheShownButtonAndNoneForAnUnlistedOne) {
    Stats().UpdateIcons(&Button(1));
    for (std::size_t i = 0; i < Stats().memberPointer.size(); ++i)
        EXPECT_EQ(Stats().memberPointer[i].Get()->gameObject().ActiveSelf(), i == 1);
    // This button was created outside the bar, so no pointer belongs to it. All of them must go
    // off, or the last one would go on marking a button that is not shown.
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<CM_MemberButtonData>();
    Stats().UpdatePointer(stranger);
    for (const auto& pointer : Stats().memberPointer)
        EXPECT_FALSE(pointer.Get()->gameObject().ActiveSelf());
}

TEST_F(StatsTest, fewerPointersThanButtonsPairWhatExistsAndWarn) {
    // The pointers are paired again by hand, because shortening the list alone does not redo the
    // pairing.
    Stats().memberPointer.resize(1);
    Stats().PairPointers();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Stats panel has 1 pointers for 8 buttons"));
    // Button 1 has no pointer now. Showing it must switch off pointer 0 without reaching past the
    // end of the shortened list.
    Stats().UpdateIcons(&Button(1));
    EXPECT_FALSE(Stats().memberPointer[0].Get()->gameObject().ActiveSelf());
    Stats().UpdateIcons(&Button(0));
    EXPECT_TRUE(Stats().memberPointer[0].Get()->gameObject().ActiveSelf());
}

TEST_F(StatsTest, noButtonOrAnEmptyButtonLeavesThePanelAsItWas) {
    Stats().UpdateIcons(&Button(0));
    // Neither a null button nor button 5, which has no member, replaces what is shown, so button 0
    // stays stored. Clearing the panel takes an explicit DisableIcons.
    Stats().UpdateIcons(nullptr);
    Stats().UpdateIcons(&Button(5));
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    Stats().DisableIcons();
    EXPECT_EQ(Stats().StoredMember(), nullptr);
    EXPECT_EQ(Stats().characterName.Get()->GetText(), "");
}

}  // namespace
