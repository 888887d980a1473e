#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "citymap/DistrictData.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/VectorRenderer.h"
#include "support/TestWorld.h"

namespace {

using Key = DistrictData::DistrictKey;
using Chapter = GameSystemData::Chapter;

constexpr engine::Color kSceneColour{0.2f, 0.4f, 0.6f, 1};

// A run with its district records, and district objects built as the chapter scene builds them.
class DistrictThreatTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    DistrictController* districts = nullptr;

    void SetUp() override {
        run = world.AddController();
        districts = run->gameObject().AddComponent<DistrictController>();
        run->districtController = engine::Ref<DistrictController>(districts);
        ASSERT_EQ(DistrictController::Current(), districts);
    }

    DistrictThreatChangeData& Record(Key key) { return *districts->FindRecord(key); }

    static DistrictData* MakeDistrict(Key key, bool usedOnMap = true) {
        engine::GameObject* area = engine::GameObject::Create("District");
        area->SetActive(false);
        area->AddComponent<engine::VectorRenderer>()->SetColor(kSceneColour);
        auto* district = area->AddComponent<DistrictData>();
        district->districtKey = key;
        district->usedOnMap = usedOnMap;
        district->mapObject = engine::Ref<engine::GameObject>(area);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* indicator = engine::GameObject::Create("Threat", area);
            engine::GameObject::Create("Mark", indicator)->AddComponent<engine::VectorRenderer>();
            district->threatIndicators.emplace_back(indicator);
        }
        area->SetActive(true);
        return district;
    }
    static engine::Color Tint(const DistrictData& district) {
        return district.mapObject->GetComponent<engine::VectorRenderer>()->GetColor();
    }
    static int Lit(const DistrictData& district) {
        int lit = 0;
        for (const auto& indicator : district.threatIndicators) lit += indicator->ActiveSelf();
        return lit;
    }
};

struct RaiseCase {
    int level;
    int raise;
    int expected;
};

TEST_F(DistrictThreatTest, aRaiseFlagsTheDistrictAndStopsAtThree) {
    const RaiseCase cases[] = {{0, 1, 1}, {1, 2, 3}, {3, 1, 3}, {2, 5, 3}};
    for (const RaiseCase& c : cases) {
        DistrictThreatChangeData record{Key::WEDDING, c.level, false};
        record.IncreaseDistrictThreat(c.raise);
        EXPECT_EQ(record.currentThreatLevel, c.expected) << c.level << "+" << c.raise;
        EXPECT_TRUE(record.threatIncreasedThisWeek);
    }
    const RaiseCase lowers[] = {{3, 1, 2}, {1, 3, 0}, {0, 1, 0}};
    for (const RaiseCase& c : lowers) {
        DistrictThreatChangeData record{Key::WEDDING, c.level, false};
        record.DecreaseDistrictThreat(c.raise);
        EXPECT_EQ(record.currentThreatLevel, c.expected) << c.level << "-" << c.raise;
        EXPECT_FALSE(record.threatIncreasedThisWeek) << "lowering leaves the flag alone";
    }
}

TEST_F(DistrictThreatTest, aDistrictRaisedTwiceInAWeekKeepsBothAndThenEbbsOneAWeek) {
    Record(Key::NEUKOELLN).IncreaseDistrictThreat(1);
    Record(Key::NEUKOELLN).IncreaseDistrictThreat(1);
    std::vector<int> levels;
    for (int week = 0; week < 3; ++week) {
        run->DoNewWeekCalculations();
        levels.push_back(Record(Key::NEUKOELLN).currentThreatLevel);
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 1, 0}));
}

struct RiseCase {
    const char* name;
    Chapter chapter;
    int week;
    bool rises;
};
void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }

class CityWideRiseTest : public DistrictThreatTest,
                         public ::testing::WithParamInterface<RiseCase> {};

TEST_P(CityWideRiseTest, onlyChapterOneWeekFiveRaisesTheWholeCity) {
    const RiseCase& c = GetParam();
    run->gameSystemData.gameChapter = c.chapter;
    Record(Key::MITTE).currentThreatLevel = 3;
    Record(Key::PANKOW).currentThreatLevel = 1;
    auto* controller = engine::GameObject::Create("CityMap")->AddComponent<CityMapController>();
    controller->currentWeek = c.week;
    controller->CheckForHistoricalEventThreatChanges();
    EXPECT_EQ(log.Contains("Reichstagsfire increase city wide threat"), c.rises);
    EXPECT_EQ(Record(Key::MITTE).currentThreatLevel, 3);
    EXPECT_EQ(Record(Key::PANKOW).currentThreatLevel, c.rises ? 2 : 1);
    EXPECT_EQ(Record(Key::WEDDING).currentThreatLevel, c.rises ? 1 : 0);
    run->DoNewWeekCalculations();
    EXPECT_EQ(Record(Key::WEDDING).currentThreatLevel, c.rises ? 1 : 0)
        << "a raised district does not ebb at the end of the week of the rise";
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, CityWideRiseTest,
    ::testing::Values(RiseCase{"chapterOneWeekFive", Chapter::Chapter1, 5, true},
                      RiseCase{"chapterOneWeekFour", Chapter::Chapter1, 4, false},
                      RiseCase{"chapterTwoWeekFive", Chapter::Chapter2, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DistrictThreatTest, theTintGoesFromTheMinimumToTheMaximumWithTheLevel) {
    auto* palette = engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
    for (int level = 0; level <= 3; ++level) {
        Record(Key::TREPTOW).currentThreatLevel = level;
        DistrictData* district = MakeDistrict(Key::TREPTOW);
        EXPECT_EQ(Lit(*district), level);
        const float t = static_cast<float>(level) / 3.0f;
        const engine::Color tint = Tint(*district);
        EXPECT_FLOAT_EQ(tint.g, 1.0f - 0.5f * t) << level;
        EXPECT_FLOAT_EQ(tint.r, 1.0f);
        engine::DestroyImmediate(&district->gameObject());
    }
    EXPECT_EQ(palette->DistrictThreatColor(0), palette->districtThreatMin);
    EXPECT_EQ(palette->DistrictThreatColor(3), palette->districtThreatMax);
}

TEST_F(DistrictThreatTest, withoutAPaletteOrARecordTheSceneColourStays) {
    Record(Key::SPANDAU).currentThreatLevel = 2;
    DistrictData* unpainted = MakeDistrict(Key::SPANDAU);
    EXPECT_EQ(Lit(*unpainted), 2) << "the indicators work without a palette";
    EXPECT_EQ(Tint(*unpainted), kSceneColour);

    engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
    districts->districtDatas.erase(districts->districtDatas.begin() +
                                   static_cast<long>(Key::STEGLITZ));
    DistrictData* orphan = MakeDistrict(Key::STEGLITZ);
    EXPECT_EQ(orphan->changeData(), nullptr);
    EXPECT_EQ(Lit(*orphan), 3) << "an object without a record is left as the scene built it";
    orphan->UpdateVisualisation();
    EXPECT_EQ(Tint(*orphan), kSceneColour);
    EXPECT_EQ(Lit(*orphan), 3);
}

TEST_F(DistrictThreatTest, onlyLiveDistrictObjectsStayRegistered) {
    DistrictData* unused = MakeDistrict(Key::ZEHLENDORF, false);
    EXPECT_EQ(districts->districtsOnMap.count(Key::ZEHLENDORF), 0u);
    EXPECT_EQ(unused->changeData(), nullptr);

    DistrictData* lastWeek = MakeDistrict(Key::KOEPENICK);
    DistrictData* thisWeek = MakeDistrict(Key::KOEPENICK);
    ASSERT_EQ(districts->districtsOnMap.at(Key::KOEPENICK).Get(), thisWeek);
    engine::DestroyImmediate(&lastWeek->gameObject());
    EXPECT_EQ(districts->districtsOnMap.at(Key::KOEPENICK).Get(), thisWeek)
        << "an older object leaving does not take the newer one's entry";
    engine::DestroyImmediate(&thisWeek->gameObject());
    EXPECT_EQ(districts->districtsOnMap.count(Key::KOEPENICK), 0u);
}

TEST_F(DistrictThreatTest, aBindingReadsTheRecordListEvenAfterASaveReplacedIt) {
    DistrictData* district = MakeDistrict(Key::WEISSENSEE);
    std::vector<DistrictThreatChangeData> loaded;
    for (Key key : engine::Enum<Key>::Values())
        loaded.push_back({key, key == Key::WEISSENSEE ? 2 : 0, false});
    districts->TakeLoadedRecords(loaded);
    ASSERT_NE(district->changeData(), nullptr);
    EXPECT_EQ(district->changeData()->currentThreatLevel, 2);
}

struct LoadCase {
    const char* name;
    std::vector<DistrictThreatChangeData> saved;
    int wantedMitte;
    bool wantedMitteFlag;
    const char* warning;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadedRecordsTest : public DistrictThreatTest,
                          public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadedRecordsTest, aSaveGivesOneSaneRecordPerDistrict) {
    const LoadCase& c = GetParam();
    districts->TakeLoadedRecords(c.saved);
    ASSERT_EQ(districts->districtDatas.size(), 20u);
    for (Key key : engine::Enum<Key>::Values()) {
        int count = 0;
        for (const auto& record : districts->districtDatas) count += record.districtKey == key;
        EXPECT_EQ(count, 1) << engine::Enum<Key>::Name(key);
    }
    for (const auto& record : districts->districtDatas) {
        EXPECT_GE(record.currentThreatLevel, 0);
        EXPECT_LE(record.currentThreatLevel, 3);
    }
    EXPECT_EQ(Record(Key::MITTE).currentThreatLevel, c.wantedMitte);
    EXPECT_EQ(Record(Key::MITTE).threatIncreasedThisWeek, c.wantedMitteFlag);
    if (c.warning[0]) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    } else {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    }
}

std::vector<DistrictThreatChangeData> Full(int mitte, bool flag) {
    std::vector<DistrictThreatChangeData> all;
    for (Key key : engine::Enum<Key>::Values())
        all.push_back({key, key == Key::MITTE ? mitte : 1, key == Key::MITTE && flag});
    return all;
}
std::vector<DistrictThreatChangeData> With(std::vector<DistrictThreatChangeData> all,
                                           DistrictThreatChangeData extra, bool front) {
    all.insert(front ? all.begin() : all.end(), extra);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LoadedRecordsTest,
    ::testing::Values(LoadCase{"aCompleteSaveIsTakenAsItIs", Full(2, true), 2, true, ""},
                      LoadCase{"aRepeatedDistrictKeepsItsFirstRecord",
                               With(Full(2, true), {Key::MITTE, 0, false}, false), 2, true,
                               "repeats district MITTE"},
                      LoadCase{"aMissingDistrictComesBackAtZero",
                               {{Key::WEDDING, 3, true}},
                               0,
                               false,
                               "lacks district MITTE"},
                      LoadCase{"aLevelAboveThreeIsClamped", Full(7, false), 3, false,
                               "holds threat 7 for MITTE"},
                      LoadCase{"aNegativeLevelIsClamped", Full(-2, false), 0, false,
                               "holds threat -2 for MITTE"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
