#pragma once

#include "engine/core/Enum.h"

// Action categories: each gives its actions default skills, boni and mali.
// clang-format off
#define GAME_ACTION_CATEGORIES(X)     \
    X(NONE, 0)                        \
    X(BUY_FROM_OFFICIALS, 1)          \
    X(BUY_GENERAL, 2)                 \
    X(BUY_FROM_WORKERS, 3)            \
    X(BUY_ILLEGAL, 4)                 \
    X(COLLECT_FROM_MEMBERS, 5)        \
    X(COLLECT_FROM_WORKERS, 6)        \
    X(COLLECT_FROM_WEALTHY, 7)        \
    X(COLLECT_FROM_CHRISTIANS, 8)     \
    X(ILLEGAL_ACTION_VIOLENT, 9)      \
    X(ILLEGAL_ACTION_NON_VIOLENT, 10) \
    X(GAIN_SUPPORT_GENERAL, 11)       \
    X(GAIN_SUPPORT_LEFT_WING, 12)     \
    X(GAIN_SUPPORT_CHRISTIANS, 13)    \
    X(GAIN_SUPPORT_ACADEMIC, 14)      \
    X(GAIN_SUPPORT_CONSERVATIVES, 15) \
    X(GAIN_SUPPORT_WORKERS, 16)       \
    X(GAIN_SUPPORT_LIBERALS, 17)      \
    X(SUPPLY, 18)                     \
    X(SMUGGLE_PEOPLE, 19)             \
    X(SMUGGLE_THINGS, 20)             \
    X(INVESTIGATE_NAZIS, 21)          \
    X(INVESTIGATE_WEHRMACHT, 22)      \
    X(INVESTIGATE_GENERAL, 23)        \
    X(DOCUMENT_ATROCITIES, 24)        \
    X(DOCUMENT_GENERAL, 25)           \
    X(RECRUIT, 26)                    \
    X(BUILD_DEVICE, 27)               \
    X(WRITE, 28)                      \
    X(SELL_BOOKS, 29)                 \
    X(SPREAD_BOOKS, 30)               \
    X(SPREAD_PROPAGANDA, 31)
// clang-format on

namespace keys {
ENGINE_ENUM(CategoryKey, int, GAME_ACTION_CATEGORIES)
static_assert(engine::kDeclaredCount<CategoryKey> == 32);
static_assert(static_cast<int>(CategoryKey::SPREAD_PROPAGANDA) == 31);
}  // namespace keys
