#include "members/LevelCheck.h"

#include "base/RunState.h"

int LevelCheck::NextTreshhold(int level) {
    GameSystemData defaults;
    RunState* controller = RunState::Current();
    const GameSystemData& run = controller ? controller->gameSystemData : defaults;
    if (level <= 0) return 0;
    int previous = run.thresholdLevelFour;
    int current = run.thresholdLevelFive;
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
    for (int n = 5; n <= level; ++n) {
        int next = previous + current;
        previous = current;
        current = next;
    }
    return current;
}

bool LevelCheck::CheckForLevelUp(const MemberData& member) {
    return member.GetXP() >= NextTreshhold(member.level);
}
