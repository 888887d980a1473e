#pragma once

#include "engine/core/Enum.h"

// Keys of the player's day-to-day events; the value divided by 1000 is the chapter index.
// clang-format off
#define PLAYER_EVENT_KEY_VALUES(X)                                                               \
    X(NONE, 0)                                                                                   \
    X(FEEL_WATCHED, 1) X(ANTISEMITIC_NEIGHBOR, 2) X(ANTICOMMUNIST_NEIGHBOR, 3)                   \
        X(DISCUSSION_WITH_CHRISTIAN_FRIENDS, 4) X(DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE, 5)    \
            X(ANTISEMITIC_BOSS, 6) X(ANTICOMMUNIST_BOSS, 7) X(JOURNALIST_HANDLER, 1000)          \
                X(NEIGHBOR_CAMP, 1001) X(OWENS_PERFORMANCE, 1002) X(BROKEN, 1003)                \
                    X(PREVENTIVE_MEASURE, 1004) X(JEWISH_NEIGHBORS, 1005)                        \
                        X(ARYAN_COMPARTMENT, 1006) X(NEW_IDENTITY, 1007) X(OCCUPIED_PARIS, 2000) \
                            X(POLISH_CHURCH, 2001) X(FALLEN, 2002) X(WINTERHILFSWERK, 2003)      \
                                X(WAGE_CUT, 2004) X(THE_SHELTER, 2005) X(THE_RELATIVES, 3000)    \
                                    X(THE_NEIGHBOR, 3001) X(WOCHENSCHAU, 3002) X(SUICIDE, 3003)  \
                                        X(LAST_LINE_OF_DEFENSE, 3004) X(THE_VIOLINIST, 3005)     \
                                            X(RUBBLE, 3006) X(THE_REFUGEE, 3007)
// clang-format on

// Owner of the player-event scenes; for now only its keys, which the save files name.
class PlayerEventController {
public:
    ENGINE_NESTED_ENUM(PlayerEventKey, int, PLAYER_EVENT_KEY_VALUES)
};
