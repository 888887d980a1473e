#pragma once

#include "engine/core/Enum.h"

// Keys of the parts of a member's individual epilogue.
// clang-format off
#define EPILOGUE_PART_KEY_VALUES(X)                  \
    X(NONE, 0)                                       \
    X(STAYS_IN_GERMANY_HEAD_DOWN, 1)                 \
    X(GERMANY_KEEP_RESISTING, 2)                     \
    X(SUFFERS_REPRESSION, 3)                         \
    X(SUCCESSFUL_EARLY_EMIGRATES, 4)                 \
    X(GERMANY_TROUBLE_WITH_AUTHORITIES, 5)           \
    X(IS_IN_CONCENTRATION_CAMP_ORANIENBURG, 6)       \
    X(SURVIVING_FINAL_DAYS, 7)                       \
    X(IS_KILLED_IN_INTERROGATION, 8)                 \
    X(KEEP_RESISTING_DURING_WAR, 9)                  \
    X(HEAD_DOWN_DURING_WAR, 10)                      \
    X(IS_SENTENCED_TO_DEATH, 11)                     \
    X(LIVES_AS_JEW_IN_GERMANY_DURING_THE_WAR, 12)    \
    X(FAILS_TO_EMIGRATE, 13)                         \
    X(CONCENTRATION_CAMP, 14)                        \
    X(CAUGHT_IN_GERMANY, 15)                         \
    X(CAUGHT_IN_OCCUPIED_COUNTRY, 16)                \
    X(SUCCESSFUL_EMIGRATES_TO_ISRAEL, 17)            \
    X(HIDES_IN_GERMANY, 18)                          \
    X(HIDES_IN_OCCUPIED_COUNTRY, 19)                 \
    X(EAST_FRONT, 20)                                \
    X(WEST_FRONT, 21)                                \
    X(SUCCESSFUL_EMIGRATES, 22)                      \
    X(WORKS_WITH_WESTERN_POWER, 23)                  \
    X(WORKS_WITH_SOVIETS, 24)                        \
    X(SUCCESSFUL_EMIGRATES_TO_SPAIN, 25)             \
    X(KEEPS_AWAY_FROM_POLITICS, 26)                  \
    X(SUCCESSFUL_EMIGRATES_TO_RUSSIA, 27)            \
    X(STILL_SURVIVING_FINAL_DAYS, 28)                \
    X(JEW_HIDES_IN_GERMANY_DURING_WAR, 29)           \
    X(SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR, 30) \
    X(DIES_IN_AUSSCHWITZ, 31)                        \
    X(ESCAPES_AUSSCHWITZ, 32)                        \
    X(LIVES_IN_ISRAEL, 33)                           \
    X(SURVIVES_IN_HIDING, 34)                        \
    X(DIES_IN_WAR, 35)                               \
    X(POLITICIAN_WEST, 36)                           \
    X(DIES_AS_POW, 37)                               \
    X(POLITICIAN_EAST, 38)                           \
    X(KILLED_BY_KGB, 39)                             \
    X(DIES_IN_SPANISH_CIVIL_WAR, 40)                 \
    X(DIES_FROM_BOMBING, 41)                         \
    X(MAKES_CAREER_IN_EXILE, 42)                     \
    X(MAKES_CAREER_IN_WEST_GERMANY, 43)              \
    X(NORMAL_LIFE_IN_WEST_GERMANY, 44)               \
    X(NORMAL_LIFE_IN_EAST_GERMANY, 45)               \
    X(NORMAL_LIFE_IN_EXILE, 46)                      \
    X(DIES_IN_CONCENTRATION_CAMP, 47)                \
    X(DIES_IN_PRISON, 48)                            \
    X(DIES_IN_HIDEOUT_DURING_BOMBING, 49)            \
    X(IS_IN_CONCENTRATION_CAMP_SACHENHAUSEN, 50)     \
    X(DIES_DURING_MISSION, 51)
// clang-format on
namespace keys {
ENGINE_ENUM(EpiloguePartKey, int, EPILOGUE_PART_KEY_VALUES)
// The epilogue tables are keyed by these numbers.
static_assert(engine::kDeclaredCount<EpiloguePartKey> == 52);
static_assert(static_cast<int>(EpiloguePartKey::DIES_DURING_MISSION) == 51);
}  // namespace keys
