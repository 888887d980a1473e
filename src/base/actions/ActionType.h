#pragma once

#include "engine/core/Enum.h"

// What an action does; selects its icon, its sound and any special handling.
// clang-format off
#define GAME_ACTION_TYPES(X)         \
    X(NONE, 0)                       \
    X(ATTACK, 1)                     \
    X(BRIBE_SOMEONE, 2)              \
    X(BUY_INTEL, 3)                  \
    X(BUY_PAINT, 4)                  \
    X(BUY_PAPER, 5)                  \
    X(BUY_RANDOM_ITEM, 6)            \
    X(CELEBRATE, 7)                  \
    X(COLLECT_MONEY_LITTLE, 8)       \
    X(COLLECT_MONEY_LOTS, 9)         \
    X(FREE_A_PERSON, 10)             \
    X(GAIN_ACCESS_LOCATION, 11)      \
    X(GAIN_SUPPORT, 12)              \
    X(GIVE_INTEL, 13)                \
    X(HIDE_A_PERSON, 14)             \
    X(INVESTIGATE, 15)               \
    X(JOIN_PROTEST, 16)              \
    X(MAKE_CONTACT, 17)              \
    X(PLAN_ATTACK, 18)               \
    X(PRINT_BOOKS, 19)               \
    X(PRINT_FLYER, 20)               \
    X(RENT_PLACE_FOR_GROUP, 21)      \
    X(SELL_BOOKS, 22)                \
    X(SMUGGLE_BOOKS, 23)             \
    X(SPREAD_FLYER_SPECTACULAR, 24)  \
    X(SPREAD_BOOKS, 25)              \
    X(SPREAD_FLYER, 26)              \
    X(STEAL_EXPLOSIVES, 27)          \
    X(STEAL_MONEY, 28)               \
    X(STEAL_RANDOM_ITEM, 29)         \
    X(TAKE_A_BREAK, 30)              \
    X(THREATEN, 31)                  \
    X(WRITE_FLYER, 32)               \
    X(WRITE_SLOGANS, 33)             \
    X(WRITE_SLOGANS_SPECTACULAR, 34) \
    X(STEAL_MEDICINE, 35)            \
    X(SMUGGLE_MEDICINE, 36)          \
    X(BUY_MEDICINE, 37)              \
    X(STEAL_WEAPON, 38)              \
    X(BUY_WEAPON, 39)                \
    X(HEAL, 40)                      \
    X(GIVE_SUPPLIES, 41)             \
    X(GAIN_SUPPLIES, 42)             \
    X(RADIO, 43)                     \
    X(SAVE_A_PERSON, 44)             \
    X(STEAL_RIFLE, 45)               \
    X(STEAL_SA_UNIFORM, 46)          \
    X(GAIN_FAKE_PASSPORT, 47)        \
    X(GAIN_CRITICAL_INTEL, 48)       \
    X(FIND_MEMBER, 49)               \
    X(STEAL_ARMY_UNIFORM, 50)        \
    X(PRINT_CRITICAL_LEAFLETS, 51)   \
    X(GREAT_ESCAPE, 52)              \
    X(STEAL_GASOLINE, 53)            \
    X(BUILD_FIRE_DEVICE, 54)         \
    X(ATTACK_SPECTACULAR, 55)        \
    X(GAIN_INTEL, 56)                \
    X(STEAL_TRUCK, 57)               \
    X(BUILD_BOMB, 58)                \
    X(GET_TESTIMONY, 59)             \
    X(FREE_MEMBER, 60)               \
    X(REDUCE_HEAT, 61)               \
    X(HELP_KLAUS, 62)                \
    X(SPREAD_FLYER_CRITICAL, 63)
// clang-format on

namespace keys {
ENGINE_ENUM(ActionType, int, GAME_ACTION_TYPES)
static_assert(engine::kDeclaredCount<ActionType> == 64);
static_assert(static_cast<int>(ActionType::MAKE_CONTACT) == 17);
static_assert(static_cast<int>(ActionType::FIND_MEMBER) == 49);
static_assert(static_cast<int>(ActionType::SPREAD_FLYER_CRITICAL) == 63);
}  // namespace keys
