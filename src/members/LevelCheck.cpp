#include "members/LevelCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/RunState.h"

int LevelCheck::NextTreshhold(int level) {
    GameSystemData defaults;
    RunState* controller = RunState::Current();
    const GameSystemData& run = controller ? controller->gameSystemData : defaults;
    if (level <= 0) return 0;
    switch (level) {
        case 1:
            return run.thresholdLevelTwo;
        case 2:
            return run.thresholdLevelThree;
        case 3:
            return run.thresholdLevelFour;
        case 4:
            return run.thresholdLevelFive;
        default:
            break;
    }
    constexpr std::int64_t kTop = std::numeric_limits<int>::max();
    constexpr std::int64_t kBottom = std::numeric_limits<int>::min();
    std::int64_t previous = run.thresholdLevelFour;
    std::int64_t current = run.thresholdLevelFive;
    for (int n = 5; n <= level && current < kTop; ++n) {
        const std::int64_t next = std::clamp(previous + current, kBottom, kTop);
        previous = current;
        current = next;
    }
    return static_cast<int>(current);
}

bool LevelCheck::CanRaiseASkill(const MemberData& member) {
    using Ability = MemberData::Ability;
    for (Ability skill : {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                          Ability::strength, Ability::literacy})
        if (member.GetSkillValue(skill, true) < kMaxSkill) return true;
    return false;
}

bool LevelCheck::CheckForLevelUp(const MemberData& member) {
    return member.GetXP() >= NextTreshhold(member.level) && CanRaiseASkill(member);
}
