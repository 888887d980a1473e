/*
 * Checks two rules of LevelCheck: the experience threshold of a level, which must not fall as the
 * level grows, and the verdict on whether a member may rise. The second rule runs through a table
 * of cases, with a fresh MemberData built for each, so no case sees values left by another.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/MemberData.h"
#include "members/LevelCheck.h"

namespace {

TEST(LevelRulesTest, thresholdsPastLevelThirtyThreeSaturateInsteadOfWrappingToSmallOrNegative) {
    EXPECT_EQ(LevelCheck::NextTreshhold(8), 15600);
    int previous = 0;
    for (int level = 1; level <= 200; ++level) {
        const int threshold = LevelCheck::NextTreshhold(level);
        // A sum that overflowed would show up here as a drop. Equal neighbours pass, because
        // saturated levels all return INT_MAX.
        ASSERT_GE(threshold, previous) << "level " << level;
        previous = threshold;
    }
    EXPECT_EQ(LevelCheck::NextTreshhold(60), INT_MAX);
    EXPECT_EQ(LevelCheck::NextTreshhold(INT_MAX), INT_MAX);
    EXPECT_LT(LevelCheck::NextTreshhold(30), INT_MAX);
}

struct RiseCase {
    const char* name;
    int level;
    int xp;
    int skillsAtTop;
    bool rises;
};

// A member at the top in every skill would open a dialog with nothing to choose; the level-up
// icon must not offer one.
TEST(LevelRulesTest, aRiseNeedsTheExperienceOfTheLevelAndASkillBelowTheTop) {
    const RiseCase cases[] = {
        {"one short of level two", 1, 299, 0, false},
        {"exactly level two", 1, 300, 0, true},
        {"level two needs six hundred", 2, 599, 0, false},
        {"level two at six hundred", 2, 600, 0, true},
        {"level five at the sum of the two below", 5, 3600, 0, true},
        {"four skills at the top", 1, 300, 4, true},
        {"all five at the top", 1, 100000, 5, false},
    };
    for (const RiseCase& c : cases) {
        MemberData member;
        member.level = c.level;
        member.xp = c.xp;
        member.conspiracy = member.empathy = member.propaganda = member.strength = member.literacy =
            9;
        int* skills[] = {&member.conspiracy, &member.empathy, &member.propaganda, &member.strength,
                         &member.literacy};
        // Fills the first skillsAtTop skills in array order: 4 leaves literacy alone at 9, so the
        // rise is still due. The count must not exceed 5, the length of the array.
        for (int i = 0; i < c.skillsAtTop; ++i) *skills[i] = LevelCheck::kMaxSkill;
        EXPECT_EQ(LevelCheck::CheckForLevelUp(member), c.rises) << c.name;
    }
}

}  // namespace
