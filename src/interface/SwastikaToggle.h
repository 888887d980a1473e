#pragma once

// This game always shows the versions of its pictures without the symbol; the switch exists so
// callers that "set" it keep working, and every write leaves it on.
class SwastikaToggle {
public:
    static bool NoSwastikas() { return noSwastikas_; }
    static void SetNoSwastikas([[maybe_unused]] bool value) { noSwastikas_ = true; }

private:
    static inline bool noSwastikas_ = true;
};
