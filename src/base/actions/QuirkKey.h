#pragma once

#include "engine/core/Enum.h"

// Character quirks. Declared outside QuirkData so the person record can hold one cheaply.
// clang-format off
#define GAME_QUIRK_KEYS(X) \
    X(none, 0)             \
    X(War_invalid, 1)      \
    X(Leader, 2)           \
    X(Clinical, 3)         \
    X(Emotional, 4)        \
    X(Passionate, 5)       \
    X(Speaker, 6)          \
    X(Unstable, 7)         \
    X(Paranoid, 8)         \
    X(Plotter, 9)          \
    X(Cynic, 10)           \
    X(Activist, 11)        \
    X(Party_hack, 12)      \
    X(Depressive, 13)      \
    X(Optimist, 14)        \
    X(Reckless, 15)        \
    X(Religious, 16)       \
    X(Secular, 17)         \
    X(Hedonist, 18)        \
    X(Doubtful_past, 19)   \
    X(Athlete, 20)         \
    X(Gambler, 21)         \
    X(Rowdy, 22)           \
    X(Mediator, 23)        \
    X(Calm, 24)            \
    X(Antsy, 25)           \
    X(Curious, 26)         \
    X(Racist, 27)          \
    X(Mysoginist, 28)      \
    X(Egoist, 29)          \
    X(Altruist, 30)        \
    X(Writer, 31)          \
    X(Afraid, 32)          \
    X(Negotiator, 33)      \
    X(Pacifist, 34)        \
    X(You, 35)             \
    X(Traumatized, 36)
// clang-format on

namespace keys {
ENGINE_ENUM(QuirkKey, int, GAME_QUIRK_KEYS)
static_assert(engine::kDeclaredCount<QuirkKey> == 37);
static_assert(static_cast<int>(QuirkKey::You) == 35);
static_assert(static_cast<int>(QuirkKey::Traumatized) == 36);
}  // namespace keys
