#pragma once

class MemberData;

// The experience a member needs to rise from a level; experience is never spent.
class LevelCheck {
public:
    static int NextTreshhold(int level);
    static bool CheckForLevelUp(const MemberData& member);
};
