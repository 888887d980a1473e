#include "memberpanel/MissionStatsFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

TEST(MissionStatsFormatTest, PercentRoundsAnExactHalfToTheEvenNeighbour) {
    struct Case {
        float fraction;
        std::string shown;
    };
    for (const Case& c : {Case{0.625f, "62%"}, Case{0.375f, "38%"}, Case{0.125f, "12%"},
                          Case{0.875f, "88%"}, Case{0.5f, "50%"}, Case{0.0f, "0%"},
                          Case{1.0f, "100%"}, Case{0.333f, "33%"}, Case{0.006f, "1%"}})
        EXPECT_EQ(MissionStatsFormat::Percent(c.fraction), c.shown) << c.fraction;
}

TEST(MissionStatsFormatTest, DecimalIsTheShortestPlainForm) {
    struct Case {
        float value;
        std::string shown;
    };
    for (const Case& c :
         {Case{2.0f, "2"}, Case{2.5f, "2.5"}, Case{0.85f, "0.85"}, Case{0.1f, "0.1"},
          Case{0.0f, "0"}, Case{1e-7f, "0.0000001"}, Case{0.625f, "0.625"}, Case{12.0f, "12"}})
        EXPECT_EQ(MissionStatsFormat::Decimal(c.value), c.shown) << c.shown;
}

TEST(MissionStatsFormatTest, InfluenceAndRangeTexts) {
    EXPECT_EQ(MissionStatsFormat::Influence(0), "-");
    EXPECT_EQ(MissionStatsFormat::Influence(5), "+5");
    EXPECT_EQ(MissionStatsFormat::Influence(-5), "-5");
    EXPECT_EQ(MissionStatsFormat::Range(10, 10), "10");
    EXPECT_EQ(MissionStatsFormat::Range(9, 11), "9-11");
    EXPECT_EQ(MissionStatsFormat::Range(0, 0), "0");
}

enum class Shade { Red, Yellow, Green };

struct BarCase {
    std::string name;
    float value;
    float maxValue;
    bool positive;
    Shade shade;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarColourTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarColourTest, PicksTheWrittenBand) {
    const BarCase& c = GetParam();
    // Colours of their own, so a swapped band cannot pass for the right one.
    MissionStatsFormat::BarColours colours{
        {0.9f, 0.1f, 0.1f, 1}, {0.8f, 0.7f, 0.1f, 1}, {0.1f, 0.6f, 0.2f, 1}};
    const engine::Color expected = c.shade == Shade::Red      ? colours.red
                                   : c.shade == Shade::Yellow ? colours.yellow
                                                              : colours.green;
    EXPECT_EQ(MissionStatsFormat::BarColour(c.value, c.maxValue, c.positive, colours), expected);
}

const float kAbove08 = std::nextafter(0.8f, 1.0f);
const float kBelow045 = std::nextafter(0.45f, 0.0f);
const float kBelow02 = std::nextafter(0.2f, 0.0f);
const float kAbove055 = std::nextafter(0.55f, 1.0f);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bands, BarColourTest,
    ::testing::Values(
        BarCase{"PreparationHighIsGreen", 0.85f, 1, true, Shade::Green},
        BarCase{"PreparationHalfIsYellow", 0.5f, 1, true, Shade::Yellow},
        BarCase{"PreparationLowIsRed", 0.4f, 1, true, Shade::Red},
        BarCase{"PreparationOfExactlyPointEightStaysYellow", 0.8f, 1, true, Shade::Yellow},
        BarCase{"PreparationJustAbovePointEightIsGreen", kAbove08, 1, true, Shade::Green},
        BarCase{"PreparationOfExactlyPointFourFiveStaysYellow", 0.45f, 1, true, Shade::Yellow},
        BarCase{"PreparationJustBelowPointFourFiveIsRed", kBelow045, 1, true, Shade::Red},
        BarCase{"PreparationFourOfFiveStaysYellow", 4, 5, true, Shade::Yellow},
        BarCase{"DangerLowIsGreen", 0.1f, 1, false, Shade::Green},
        BarCase{"DangerMiddleIsYellow", 0.3f, 1, false, Shade::Yellow},
        BarCase{"DangerHighIsRed", 0.6f, 1, false, Shade::Red},
        BarCase{"DangerOfExactlyPointTwoStaysYellow", 0.2f, 1, false, Shade::Yellow},
        BarCase{"DangerJustBelowPointTwoIsGreen", kBelow02, 1, false, Shade::Green},
        BarCase{"DangerOfExactlyPointFiveFiveStaysYellow", 0.55f, 1, false, Shade::Yellow},
        BarCase{"DangerJustAbovePointFiveFiveIsRed", kAbove055, 1, false, Shade::Red},
        BarCase{"DangerOfOneOnABarOfTwoIsYellow", 1, 2, false, Shade::Yellow},
        BarCase{"PreparationOnABarWithoutRangeReadsEmpty", 0.9f, 0, true, Shade::Red},
        BarCase{"DangerOnABarWithoutRangeReadsEmpty", 0.9f, 0, false, Shade::Green}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
