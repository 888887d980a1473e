#pragma once

// This game always shows the versions of its pictures without the symbol; the switch exists so
// callers that "set" it keep working, and every write leaves it on.
class SwastikaToggle {
public:
    static bool NoSwastikas() { return noSwastikas_; }
    // Pictures already handed out were chosen under the old setting, so the icon caches go.
    static void SetNoSwastikas(bool value);

private:
    static inline bool noSwastikas_ = true;
};
