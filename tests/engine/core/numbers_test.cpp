#include <gtest/gtest.h>

#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace sample {
#define SAMPLE_COLOURS(X) X(Red, 0) X(Green, 1) X(Blue, 1000)
ENGINE_ENUM(Colour, int, SAMPLE_COLOURS)

struct Holder {
#define SAMPLE_SIZES(X) X(Large, 2) X(Small, 1)
    ENGINE_NESTED_ENUM(Size, int, SAMPLE_SIZES)
};
}  // namespace sample

namespace {

using engine::Enum;
using sample::Colour;

struct RoundCase {
    double value;
    int expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " -> " << c.expected; }

class RoundToIntTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(engine::Mathf::RoundToInt(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToIntTest,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                         RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                         RoundCase{-2.5, -2}, RoundCase{2.4999, 2},
                                         RoundCase{2.5001, 3}, RoundCase{-2.6, -3},
                                         RoundCase{7.0, 7}));

TEST(EnumTest, NamesValuesAndOrder) {
    EXPECT_EQ(Enum<Colour>::Name(Colour::Blue), "Blue");
    EXPECT_EQ(static_cast<int>(Colour::Blue), 1000);
    EXPECT_EQ(Enum<Colour>::Count(), 3u);
    EXPECT_EQ(Enum<Colour>::Name(static_cast<Colour>(7)), "7");
    using Size = sample::Holder::Size;
    auto sizes = Enum<Size>::Values();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], Size::Small);  // value order, not declaration order
}

struct ParseCase {
    const char* text;
    bool ignoreCase;
    std::optional<Colour> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.ignoreCase ? " ignoring case" : "");
}

class EnumParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(EnumParseTest, Parses) {
    const ParseCase& c = GetParam();
    auto parsed =
        c.ignoreCase ? Enum<Colour>::ParseIgnoreCase(c.text) : Enum<Colour>::Parse(c.text);
    EXPECT_EQ(parsed, c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EnumParseTest,
                         testing::Values(ParseCase{"Green", false, Colour::Green},
                                         ParseCase{"green", false, std::nullopt},
                                         ParseCase{"gREEN", true, Colour::Green},
                                         ParseCase{"1000", false, Colour::Blue},
                                         ParseCase{"999", false, std::nullopt},
                                         ParseCase{"", true, std::nullopt},
                                         ParseCase{" Green", false, std::nullopt}));

TEST(RandomTest, IntegerRangeExcludesMaxAndFloatRangeIncludesBounds) {
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = engine::Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    engine::Random::Script({0.0, 0.9999999});
    EXPECT_FLOAT_EQ(engine::Random::Range(2.f, 4.f), 2.f);
    EXPECT_NEAR(engine::Random::Range(2.f, 4.f), 4.f, 1e-5);
}

TEST(RandomTest, SameSeedGivesSameSequenceAndScriptedDrawsForceResults) {
    engine::Random::InitState(42);
    std::vector<int> a, b;
    for (int i = 0; i < 10; ++i) a.push_back(engine::Random::Range(0, 100));
    engine::Random::InitState(42);
    for (int i = 0; i < 10; ++i) b.push_back(engine::Random::Range(0, 100));
    EXPECT_EQ(a, b);
    engine::Random::Script({engine::Random::DrawFor(17, 0, 100)});
    EXPECT_EQ(engine::Random::Range(0, 100), 17);
    engine::Random::ClearScript();
}

}  // namespace
