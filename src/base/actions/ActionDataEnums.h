#pragma once

#include "engine/core/Enum.h"

// The small enumerations of an action row; their member names are the table cells.
#define GAME_MISSION_TYPES(X) X(Normal, 0) X(Recreational, 1) X(Leader, 2)
#define GAME_ACTION_DIRECTIONS(X) X(NONE, 0) X(HELP, 1) X(FIGHT, 2) X(EDUCATE, 3)
#define GAME_ONE_SHOT_EVENTS(X) X(NO, 0) X(YES_NOT_FIRED, 1) X(YES_FIRED, 2)
// clang-format off
#define GAME_ACTION_LOCATIONS(X) \
    X(NONE, 0)                   \
    X(Bar, 1)                    \
    X(Block, 2)                  \
    X(Campus, 3)                 \
    X(Church, 4)                 \
    X(Club, 5)                   \
    X(ConcentrationCamp, 6)      \
    X(Headquarter, 7)            \
    X(FrenchEmbassy, 8)          \
    X(GovernmentBuilding, 9)     \
    X(Hideout, 10)               \
    X(IndustrialArea, 11)        \
    X(MetroStation, 12)          \
    X(Museum, 13)                \
    X(PolishEmbassy, 14)         \
    X(Prison, 15)                \
    X(SABuilding, 16)            \
    X(Tiergarten, 17)            \
    X(TrainStation, 18)          \
    X(UndergroundWorkshop, 19)   \
    X(Sachsenhausen, 20)         \
    X(OlympicStadium, 21)
// clang-format on

namespace keys {
ENGINE_ENUM(MissionType, int, GAME_MISSION_TYPES)
ENGINE_ENUM(Direction, int, GAME_ACTION_DIRECTIONS)
ENGINE_ENUM(OneShotEvent, int, GAME_ONE_SHOT_EVENTS)
ENGINE_ENUM(Location, int, GAME_ACTION_LOCATIONS)
static_assert(engine::kDeclaredCount<Location> == 22);
static_assert(static_cast<int>(Location::OlympicStadium) == 21);
static_assert(static_cast<int>(OneShotEvent::YES_FIRED) == 2);
}  // namespace keys
