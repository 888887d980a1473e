#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

using engine::ink::Story;

std::unique_ptr<Story> Load(const char* json) {
    engine::Log::SetEcho(false);
    auto story = Story::FromJson(json);
    EXPECT_TRUE(story->Errors().empty());
    return story;
}

// VAR x = 0.5
// {x}|{"" + x}
constexpr const char* kShowX =
    R"ink({"inkVersion":21,"root":[["ev",{"VAR?":"x"},"out","/ev","^|","ev","str","/str",{"VAR?":"x"},"+","out","/ev","\n","end",["done",{"#n":"g-0"}],null],"done",{"global decl":["ev",0.5,{"VAR=":"x"},"/ev","end",null]}],"listDefs":{}})ink";

struct FloatText {
    float value;
    const char* printed;
};

void PrintTo(const FloatText& c, std::ostream* os) { *os << c.printed; }

class InkFloatTextTest : public ::testing::TestWithParam<FloatText> {};

// Printed into the text and turned into a string both give the single-precision value in
// the fewest digits that read back, switching to an exponent past seven places or below 1e-4.
TEST_P(InkFloatTextTest, PrintsTheSingleValueInItsShortestForm) {
    const FloatText& c = GetParam();
    auto story = Load(kShowX);
    ASSERT_TRUE(story->VariablesState().SetFloat("x", c.value));
    const std::string printed = c.printed;
    EXPECT_EQ(story->Continue(), printed + "|" + printed + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Magnitudes, InkFloatTextTest,
    ::testing::Values(FloatText{1.0f / 3, "0.33333334"}, FloatText{2.0f / 3, "0.6666667"},
                      FloatText{-2.0f / 3, "-0.6666667"}, FloatText{0.1f, "0.1"},
                      FloatText{0.7f, "0.7"}, FloatText{-0.3f, "-0.3"},
                      FloatText{0.1f + 0.2f, "0.3"}, FloatText{2.0f, "2"}, FloatText{-60.0f, "-60"},
                      FloatText{1234567.0f, "1234567"}, FloatText{16777216.0f, "16777216"},
                      FloatText{123456.7f, "123456.7"}, FloatText{1.5e10f, "1.5E+10"},
                      FloatText{1e21f, "1E+21"},
                      FloatText{std::numeric_limits<float>::max(), "3.4028235E+38"},
                      FloatText{0.0001f, "0.0001"}, FloatText{0.00012f, "0.00012"},
                      FloatText{0.00001f, "1E-05"}, FloatText{1.2345e-7f, "1.2345E-07"},
                      FloatText{std::numeric_limits<float>::denorm_min(), "1E-45"},
                      FloatText{0.0f, "0"}, FloatText{-0.0f, "-0"}));

// The story divides in double precision; what it shows is still the single value.
TEST(InkFloatTextTest, AQuotientWorkedOutInTheStoryIsShownAsItsSingleValue) {
    // {2.0 / 3} {7 / FLOAT(3)}
    auto story = Load(
        R"ink({"inkVersion":21,"root":[["ev",2.0,3,"/","out","/ev","^ ","ev",7,3,"FLOAT","/","out","/ev","\n","end",["done",{"#n":"g-0"}],null],"done",null],"listDefs":{}})ink");
    EXPECT_EQ(story->Continue(), "0.6666667 2.3333333\n");
}

}  // namespace
