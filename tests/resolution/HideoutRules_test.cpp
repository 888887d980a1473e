#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>

#include "ResolutionFixture.h"
#include "base/CSVHelper.h"
#include "engine/io/Files.h"

namespace {

using District = keys::DistrictKey;
using Key = keys::ActionKey;

struct KeyCase {
    const char* name;
    Key key;
    bool named;
    District district;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ActionKeyDistrictTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ActionKeyDistrictTest, TheDistrictFollowsThePartHideout) {
    const KeyCase& c = GetParam();
    District district = District::KOEPENICK;
    EXPECT_EQ(HideoutController::ActionKeyToDistrict(c.key, district), c.named);
    EXPECT_EQ(district, c.district);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionKeyDistrictTest,
    ::testing::Values(
        KeyCase{"SupplyTempelhof", Key::SUPPLY_HIDEOUT_TEMPELHOF_1, true, District::TEMPELHOF},
        KeyCase{"OpenSteglitzChapterSuffix", Key::OPEN_A_HIDEOUT_STEGLITZ_CH1, true,
                District::STEGLITZ},
        KeyCase{"OpenSpandau", Key::OPEN_A_HIDEOUT_SPANDAU, true, District::SPANDAU},
        KeyCase{"HideInSchoeneberg", Key::HIDE_IN_HIDEOUT_SCHOENEBERG, true, District::SCHOENEBERG},
        KeyCase{"InBeforeTheDistrict", Key::OPEN_A_HIDEOUT_IN_PRENZLAUERBERG, false,
                District::WEDDING},
        KeyCase{"InSpandauChapter3", Key::OPEN_A_HIDEOUT_IN_SPANDAU_3, false, District::WEDDING},
        KeyCase{"HideoutLast", Key::ME_HUT_HIDEOUT, false, District::STEGLITZ},
        KeyCase{"NoHideout", Key::HIDE_REFUGEE_STEGLITZ_CH1, false, District::STEGLITZ}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The hideout a renting mission opens is found from its key alone, so every such row of the
// shipped tables must name its district right after "HIDEOUT".
TEST(HideoutContentTest, EveryHideoutRentingRowNamesItsDistrict) {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(source ? source : ".") / "content/datatables";
    bool spandauInChapter3 = false;
    int rows = 0;
    for (const char* file :
         {"actiondata_ch1.csv", "actiondata_ch2.csv", "actiondata_ch3.csv", "actiondata_ch4.csv"}) {
        auto text = engine::Files::ReadText(folder / file);
        ASSERT_TRUE(text.has_value()) << file;
        CSVHelper table = CSVHelper::CreateFromString(*text, ",");
        for (const CSVHelper::Line line : table) {
            const std::string name(line["ActionName"]);
            if (line["ActionType"] != "RENT_PLACE_FOR_GROUP" ||
                name.find("HIDEOUT") == std::string::npos)
                continue;
            ++rows;
            auto key = engine::Enum<Key>::Parse(name);
            ASSERT_TRUE(key.has_value()) << name;
            District district = District::MITTE;
            EXPECT_TRUE(HideoutController::ActionKeyToDistrict(*key, district))
                << file << ": " << name;
            spandauInChapter3 |=
                std::string(file) == "actiondata_ch3.csv" && district == District::SPANDAU;
        }
    }
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(spandauInChapter3);
}

class HideoutRulesTest : public ::testing::Test, public ResolutionFixture {
protected:
    // The reference holds only until the next hideout is created.
    HideoutController::HideOut& Hideout(District district, float weeks, int inhabitants) {
        HideoutController::HideOut& hideout = hideouts->GetOrCreateHideout(district);
        hideout.suppliedWeeks = weeks;
        for (int i = 0; i < inhabitants; ++i) {
            auto entry = Entry(Person(engine::Enum<District>::Name(district) + std::to_string(i)));
            arrests->protectedPersecuted.push_back(entry);
            hideout.Add(entry);
        }
        return hideout;
    }
};

TEST_F(HideoutRulesTest, SendingPeopleHidesThoseWithAnEntryWhileThereIsRoom) {
    auto a = Person("A");
    auto b = Person("B");
    auto c = Person("C");
    auto withoutEntry = Person("Nobody");
    for (const auto& person : {a, b, c}) arrests->protectedPersecuted.push_back(Entry(person));
    engine::LogCapture cap;
    EXPECT_EQ(hideouts->SendIntoHideout(District::PANKOW, {withoutEntry, a, b, c}), 2);
    EXPECT_TRUE(cap.Contains("Creating Hideout in PANKOW"));
    EXPECT_EQ(hideouts->InhabitantCount(District::PANKOW), 2);
    EXPECT_EQ(arrests->FindPersecution(*c)->hideOutDistrictID, -1);
    EXPECT_EQ(hideouts->GetInhabitants(District::PANKOW),
              (std::vector<HideoutController::MemberRef>{a, b}));
    EXPECT_EQ(HideoutController::HideoutsCount(), 1);
    EXPECT_EQ(hideouts->InhabitantCount(District::MITTE), -1);
    EXPECT_TRUE(hideouts->GetInhabitants(District::MITTE).empty());
}

TEST_F(HideoutRulesTest, AHideoutMissionFindsTheInhabitantsOfItsDistrict) {
    Hideout(District::TEMPELHOF, 1, 2);
    EXPECT_EQ(hideouts->GetInhabitants(Key::SUPPLY_HIDEOUT_TEMPELHOF_1).size(), 2u);
    EXPECT_TRUE(hideouts->GetInhabitants(Key::ME_HUT_HIDEOUT).empty());
}

TEST_F(HideoutRulesTest, OnlyInhabitedHideoutsEatTheirSuppliesAndNeverBelowZero) {
    Hideout(District::MITTE, 0.5f, 1);
    Hideout(District::WEDDING, 0.5f, 0);
    Hideout(District::PANKOW, 3, 2);
    hideouts->WeeklyDiminishSupplies();
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::MITTE)->suppliedWeeks, 0.0f);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::WEDDING)->suppliedWeeks, 0.5f);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::PANKOW)->suppliedWeeks, 2.0f);
}

TEST_F(HideoutRulesTest, RestockingAddsTheChaptersWeeksPerSupplyUnit) {
    hideouts->hideoutCha2.weeksPerSupplyMission = 4;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    auto& hideout = Hideout(District::MITTE, 1, 0);
    hideouts->RestockSupplies(District::MITTE, 2);
    EXPECT_FLOAT_EQ(hideout.suppliedWeeks, 9.0f);
    engine::LogCapture cap;
    hideouts->RestockSupplies(District::PANKOW, 2);
    EXPECT_EQ(hideouts->GetHideOut(District::PANKOW), nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No hideout in PANKOW to restock"));
}

TEST_F(HideoutRulesTest, TheSettingsFollowTheChapterAndAreZeroOutsideTheFour) {
    hideouts->hideoutCha1 = {1, 2, 3};
    hideouts->hideoutCha2 = {4, 5, 6};
    hideouts->hideoutCha3 = {7, 8, 9};
    hideouts->hideoutCha4 = {10, 11, 12};
    for (int chapter = 0; chapter < 4; ++chapter) {
        controller->gameSystemData.gameChapter = static_cast<GameSystemData::Chapter>(chapter);
        EXPECT_EQ(hideouts->weeksPerSupplyMission(), 1 + 3 * chapter);
        EXPECT_EQ(hideouts->lowSuppliesWeeksWarningBelow(), 2 + 3 * chapter);
        EXPECT_EQ(hideouts->lossesRemindedForWeeks(), 3 + 3 * chapter);
    }
    controller->gameSystemData.gameChapter = static_cast<GameSystemData::Chapter>(4);
    engine::LogCapture cap;
    EXPECT_EQ(hideouts->weeksPerSupplyMission(), 0);
    EXPECT_EQ(hideouts->lossesRemindedForWeeks(), 0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Unknown Chapter"));
}

TEST_F(HideoutRulesTest, SuppliesAreLowOneWeekBelowTheWarningAndNotAtIt) {
    hideouts->hideoutCha1.lowSuppliesWeeksWarningBelow = 3;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
    auto& hideout = Hideout(District::MITTE, 2, 0);
    EXPECT_TRUE(hideout.SuppliesLow());
    hideout.suppliedWeeks = 3;
    EXPECT_FALSE(hideout.SuppliesLow());
    hideout.suppliedWeeks = 2.99f;
    EXPECT_TRUE(hideout.SuppliesLow());
    EXPECT_EQ(hideouts->StarvingHideouts(), (std::vector<HideoutController::HideOut*>{&hideout}));
}

TEST_F(HideoutRulesTest, TheMostHungryAreTheInhabitantsOfTheLeastSuppliedInhabitedHideout) {
    EXPECT_TRUE(hideouts->MostHungryHidden(2).empty());
    Hideout(District::MITTE, 4, 2);
    Hideout(District::PANKOW, 2, 2);
    Hideout(District::WEDDING, 0, 0);
    Hideout(District::TREPTOW, 2, 1);
    auto hungry = hideouts->MostHungryHidden(1);
    ASSERT_EQ(hungry.size(), 1u);
    EXPECT_EQ(hungry[0]->surName, "PANKOW0");
    EXPECT_EQ(hideouts->MostHungryHidden(5).size(), 2u);
}

TEST_F(HideoutRulesTest, FoodlessHideoutsLoseTheirPeopleAndRemindOfThem) {
    hideouts->hideoutCha1.lossesRemindedForWeeks = 4;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
    Hideout(District::MITTE, 0, 2);
    Hideout(District::PANKOW, 1, 1);
    HideoutController::HideOut& foodless = *hideouts->GetHideOut(District::MITTE);
    HideoutController::HideOut& fed = *hideouts->GetHideOut(District::PANKOW);
    fed.lostCharacterReminder = 2;
    auto left = hideouts->FoodlessProtectedLeaveHideouts();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->character.lock()->surName, "MITTE1");
    EXPECT_EQ(left[0]->hideOutDistrictID, -1);
    EXPECT_EQ(foodless.InhabitantCount(), 0);
    EXPECT_EQ(foodless.lostCharacterReminder, 4);
    EXPECT_EQ(fed.InhabitantCount(), 1);
    EXPECT_EQ(fed.lostCharacterReminder, 1);
}

TEST_F(HideoutRulesTest, LoadingKeepsOneHideoutPerDistrictAndMendsBrokenSupplies) {
    std::vector<HideoutController::HideOut> saved(4);
    saved[0].district = District::MITTE;
    saved[0].suppliedWeeks = 3;
    saved[1].district = District::MITTE;
    saved[1].suppliedWeeks = 9;
    saved[2].district = District::PANKOW;
    saved[2].suppliedWeeks = -2;
    saved[2].lostCharacterReminder = -5;
    saved[3].district = District::WEDDING;
    saved[3].suppliedWeeks = std::numeric_limits<float>::quiet_NaN();
    engine::LogCapture cap;
    hideouts->DeserialiseHideOuts(saved, {});
    ASSERT_EQ(hideouts->AllHideouts().size(), 3u);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::MITTE)->suppliedWeeks, 3.0f);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::PANKOW)->suppliedWeeks, 0.0f);
    EXPECT_EQ(hideouts->GetHideOut(District::PANKOW)->lostCharacterReminder, 0);
    EXPECT_FLOAT_EQ(hideouts->GetHideOut(District::WEDDING)->suppliedWeeks, 0.0f);
    EXPECT_TRUE(
        cap.Contains(engine::LogLevel::Warning, "A second saved hideout in MITTE is dropped"));
}

}  // namespace
