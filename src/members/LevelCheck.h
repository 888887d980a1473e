#pragma once

class MemberData;

// The experience a member needs to rise from a level; experience is never spent.
class LevelCheck {
public:
    // A rise raises one skill, and no skill goes past this.
    static constexpr int kMaxSkill = 10;

    // Saturates at the largest int, so a very high level never wraps to a small threshold.
    static int NextTreshhold(int level);
    // Enough experience, and a skill left to raise: a member whose five skills are all at the
    // top would get a dialog with nothing to choose.
    static bool CheckForLevelUp(const MemberData& member);
    static bool CanRaiseASkill(const MemberData& member);
};
