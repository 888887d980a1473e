/*
 * Checks how IconManager finds, caches and falls back between pictures. One table of families runs
 * the same two tests over the different kinds of key: a hit is served from the registry until
 * Clear, and a miss warns and is asked again next time. Separate tests cover what differs from
 * that: pictures that outlive Clear, the bandage that is not kept, the variants without the
 * symbol, and the fallbacks for choices and actions. Most of them remove a file after the first
 * request, because a second answer must then come from the registry.
 */
#include "interface/IconManager.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "IconFixture.h"
#include "interface/SwastikaToggle.h"

namespace {

using Item = ItemData::ItemKey;
using SVG = IconManager::SVG;

// One family's request, the resource name it must read and the warning a miss gives.
struct Family {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // valid in an identifier.
    const char* name;
    std::function<SVG()> request;
    // Given without ".svg", which IconFiles adds to the path.
    const char* file;
    // Compared for equality with the logged text, so the closing line break belongs to it.
    const char* warning;
};

// GoogleTest finds this through the namespace of Family, so it has to stay beside the type.
// Failure messages then show the family's name instead of raw bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// File names and warnings are written out because they follow no single pattern: an action type
// uses the bare key, an item adds _icon at the end, and others put a prefix before the key.
// DisruptionChoice falls back to the picture of MONEY, which its tests do not put on disk, so its
// request really misses.
const std::vector<Family>& Families() {
    static const std::vector<Family> all = {
        {"ActionType", [] { return IconManager::GetSVG(keys::ActionType::PRINT_FLYER); },
         "PRINT_FLYER", "Couldn't find SVG for ActionType: PRINT_FLYER\n"},
        {"Ability", [] { return IconManager::GetSVG(MemberData::Ability::conspiracy); },
         "ability_conspiracy", "Couldn't find SVG for Ability: conspiracy\n"},
        {"Job", [] { return IconManager::GetSVG(MemberData::OccupationCategory::Worker); },
         "jobs_Worker", "Couldn't find SVG for OccupationCategory: Worker\n"},
        {"Quirk", [] { return IconManager::GetSVG(keys::QuirkKey::Leader); }, "quirk_Leader",
         "Couldn't find SVG for QuirkKey: Leader\n"},
        {"Item", [] { return IconManager::GetSVG(Item::MONEY); }, "MONEY_icon",
         "Couldn't find SVG for Item: MONEY\n"},
        {"Location", [] { return IconManager::GetSVG(keys::Location::NONE); }, "location_NONE",
         "Couldn't find image for Location: NONE\n"},
        {"Disruption", [] { return IconManager::GetSVG(keys::DisruptionKey::NONE); },
         "drpn_type_NONE", "Couldn't find SVG for DisruptionType: NONE\n"},
        {"DisruptionResult", [] { return IconManager::GetSVG(keys::DisruptionResult::ARRESTED); },
         "drpn_outcm_ARRESTED", "Couldn't find SVG for DisruptionResult Icon: ARRESTED\n"},
        {"Ungrouped", [] { return IconManager::UngroupedSVG("icon_Gestapo"); }, "icon_Gestapo",
         "Couldn't find SVG icon_Gestapo\n"},
        {"DisruptionChoice",
         [] { return IconManager::DisruptionChoiceSVG("drpn_item_icon_HIDE", Item::MONEY); },
         "drpn_item_icon_HIDE", "Couldn't find SVG drpn_item_icon_HIDE\n"},
    };
    return all;
}

class IconFamilyTest : public IconFixture, public ::testing::WithParamInterface<Family> {};

TEST_P(IconFamilyTest, readsThePictureNamedAfterTheKeyAndKeepsItUntilClear) {
    Put(GetParam().file);
    EXPECT_EQ(NameOf(GetParam().request()), GetParam().file);
    // Off the disk, the registry still serves it; after Clear it must look again and miss.
    Remove(GetParam().file);
    EXPECT_EQ(NameOf(GetParam().request()), GetParam().file);
    IconManager::Clear();
    // Leaves only the request below to be counted.
    log.Clear();
    EXPECT_EQ(GetParam().request(), nullptr);
    EXPECT_EQ(Warnings(GetParam().warning), 1u);
}

TEST_P(IconFamilyTest, aMissingPictureWarnsAtEveryRequestAndIsNeverCached) {
    // The count must grow with the calls, 1 and then 2. A remembered miss would leave it at 1.
    for (int call = 1; call <= 2; ++call) {
        SVG picture = GetParam().request();
        EXPECT_EQ(picture, nullptr) << "call " << call;
        EXPECT_EQ(Warnings(GetParam().warning), static_cast<size_t>(call));
    }
    // A picture that appears later is found at once.
    Put(GetParam().file);
    // No Clear is needed in between, since the two misses left nothing behind in the registry.
    EXPECT_EQ(NameOf(GetParam().request()), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, IconFamilyTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return std::string(info.param.name); });

using IconManagerTest = IconFixture;

TEST_F(IconManagerTest, politicalViewsOutliveClear) {
    Put("politics_Anarchist");
    const SVG first = IconManager::GetSVG(MemberData::PoliticalView::Anarchist);
    ASSERT_NE(first, nullptr);
    Remove("politics_Anarchist");
    IconManager::Clear();
    // Compares the picture object itself, not its name, so the one from before Clear must come
    // back.
    EXPECT_EQ(IconManager::GetSVG(MemberData::PoliticalView::Anarchist), first);
}

// The two pictures go through the same steps and end differently: after Remove and Clear the
// propaganda picture is still served, while the bandage is looked for again and missed.
TEST_F(IconManagerTest, thePropagandaPictureIsKeptAndTheBandageReadEachTime) {
    Put("ability_propaganda_mobile");
    Put("bandage");
    const SVG mobile = IconManager::GetPropagandaMobileVersion();
    ASSERT_NE(mobile, nullptr);
    ASSERT_NE(IconManager::Bandage(), nullptr);
    Remove("ability_propaganda_mobile");
    Remove("bandage");
    IconManager::Clear();
    EXPECT_EQ(IconManager::GetPropagandaMobileVersion(), mobile);
    EXPECT_EQ(IconManager::Bandage(), nullptr);
}

TEST_F(IconManagerTest, aLocationPrefersItsPictureWithoutTheSymbolAndAsksAgainAfterClear) {
    // The preference tested below depends on this setting, so the test stops here if it is off.
    ASSERT_TRUE(SwastikaToggle::NoSwastikas());
    Put("location_Headquarter");
    EXPECT_EQ(NameOf(IconManager::GetSVG(keys::Location::Headquarter)), "location_Headquarter");
    // The suffix is lower case for locations but _NOSWK for action pictures; on a file system that
    // tells case apart the two are different files.
    Put("location_Headquarter_noswk");
    EXPECT_EQ(NameOf(IconManager::GetSVG(keys::Location::Headquarter)), "location_Headquarter")
        << "cached";
    // Until now the cached plain picture hid the preferred one. Clearing makes the next request
    // search the files again.
    IconManager::Clear();
    EXPECT_EQ(NameOf(IconManager::GetSVG(keys::Location::Headquarter)),
              "location_Headquarter_noswk");
}

TEST_F(IconManagerTest, writingTheSymbolSettingEmptiesTheCaches) {
    Put("MONEY_icon");
    ASSERT_NE(IconManager::GetSVG(Item::MONEY), nullptr);
    Remove("MONEY_icon");
    // Writing false leaves the setting reading true, yet the write still empties the caches.
    SwastikaToggle::SetNoSwastikas(false);
    EXPECT_TRUE(SwastikaToggle::NoSwastikas());
    EXPECT_EQ(IconManager::GetSVG(Item::MONEY), nullptr);
}

TEST_F(IconManagerTest, aMissingChoicePictureFallsBackToTheItemOrTheRandomPictureUncached) {
    Put("RANDOM_icon");
    Put("PISTOL_icon");
    EXPECT_EQ(NameOf(IconManager::DisruptionChoiceSVG("drpn_item_icon_FLEE", Item::NONE)),
              "RANDOM_icon");
    // The same name gave RANDOM_icon a moment ago. A fallback stored under the requested name
    // would come back here instead of the pistol.
    EXPECT_EQ(NameOf(IconManager::DisruptionChoiceSVG("drpn_item_icon_FLEE", Item::PISTOL)),
              "PISTOL_icon");
    Put("drpn_item_icon_FLEE");
    EXPECT_EQ(NameOf(IconManager::DisruptionChoiceSVG("drpn_item_icon_FLEE", Item::NONE)),
              "drpn_item_icon_FLEE");
}

TEST_F(IconManagerTest, addingAnUngroupedPictureUnderATakenNameKeepsTheFirst) {
    Put("CANDIDATE_icon");
    Put("RANDOM_icon");
    // This lookup files the picture under its name, which is what makes the name taken for the
    // call below.
    const SVG candidate = IconManager::UngroupedSVG("CANDIDATE_icon");
    ASSERT_NE(candidate, nullptr);
    EXPECT_FALSE(
        IconManager::AddUngroupedSVG("CANDIDATE_icon", IconManager::UngroupedSVG("RANDOM_icon")));
    EXPECT_EQ(IconManager::UngroupedSVG("CANDIDATE_icon"), candidate);
    // A free name is accepted, and one picture may be filed under several names. No file has this
    // name, so the next lookup can only be answered by the registry.
    EXPECT_TRUE(IconManager::AddUngroupedSVG("location_Bar_ch1_NOSWK", candidate));
    EXPECT_EQ(IconManager::UngroupedSVG("location_Bar_ch1_NOSWK"), candidate);
}

// Which pictures of a place exist, and which one an action in chapter 2 shows.
struct PictureCase {
    const char* name;
    // Files on disk besides location_block, which the test puts there in each case.
    std::vector<std::string> present;
    const char* shown;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class ActionPicTest : public IconFixture, public ::testing::WithParamInterface<PictureCase> {};

// The order tried is chapter and no symbol, chapter, no symbol, plain, and last the block picture.
// In ChapterPlain, for example, location_Bar_ch2 is shown and then also answers to
// location_Bar_ch2_NOSWK, a name without a file.
TEST_P(ActionPicTest, theChaptersOwnPictureWithoutTheSymbolComesFirst) {
    Put("location_block");
    for (const std::string& name : GetParam().present) Put(name);
    EXPECT_EQ(NameOf(IconManager::ActionPic("Bar", 2)), GetParam().shown);
    // Filed under the first name asked for: found again without a miss.
    log.Clear();
    // The block picture is not filed under the place's name, so in that case this lookup misses.
    EXPECT_EQ(NameOf(IconManager::UngroupedSVG("location_Bar_ch2_NOSWK")),
              std::string(GetParam().shown) == "location_block" ? "(none)" : GetParam().shown);
    // The block case is left out because its lookup is a real miss, which logs a warning.
    if (std::string(GetParam().shown) != "location_block") {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    }
}

// Each case lacks the picture the case before it showed, so together they walk down the whole
// order.
INSTANTIATE_TEST_SUITE_P(
    Chapter2Bar, ActionPicTest,
    ::testing::Values(PictureCase{"Every",
                                  {"location_Bar_ch2_NOSWK", "location_Bar_ch2",
                                   "location_Bar_NOSWK", "location_Bar"},
                                  "location_Bar_ch2_NOSWK"},
                      PictureCase{"ChapterPlain",
                                  {"location_Bar_ch2", "location_Bar_NOSWK", "location_Bar"},
                                  "location_Bar_ch2"},
                      PictureCase{"BaseWithoutSymbol",
                                  {"location_Bar_NOSWK", "location_Bar"},
                                  "location_Bar_NOSWK"},
                      PictureCase{"OnlyPlain", {"location_Bar"}, "location_Bar"},
                      PictureCase{"None", {}, "location_block"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty id leads straight to the block picture, in chapter 1 as well.
TEST_F(IconManagerTest, aTextIdWithoutPictureShowsTheBlock) {
    Put("location_block");
    EXPECT_EQ(NameOf(IconManager::ActionPic("", 1)), "location_block");
}

}  // namespace
