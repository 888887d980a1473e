#pragma once

#include "engine/core/Enum.h"

// The context tutorials; the member names key the tutorial tables.
// clang-format off
#define VOVER_TUTORIAL_VALUES(X)                                                              \
    X(NONE, 0) X(Character_Creation, 1) X(Citymap, 2) X(Disruption_Screen, 3) X(End_Turn, 4)  \
    X(Free_People, 5) X(Group_Morale, 6) X(Headquarter_Main_Screen, 7)                        \
    X(Headquarter_Hiring_Person, 8) X(Hiding_Supplying_Saving, 9) X(Inventory_Screen, 10)     \
    X(Inventory_Excess, 11) X(LevelUp, 12) X(Location_Hideout, 13) X(Location_Workshop, 14)   \
    X(Members, 15) X(Member_Arrested, 16) X(Member_Injured, 17) X(Member_Energy, 18)          \
    X(Member_Exhausted, 19) X(Mission_Screen, 20) X(Mission_Recreational, 21)                 \
    X(Mission_Execution_Screen, 22) X(Supporters, 23) X(Mission_Leader, 24)                   \
    X(Contacts_Introduction, 25) X(Consequences, 26)
// clang-format on
namespace VOVER {
ENGINE_ENUM(Tutorial, int, VOVER_TUTORIAL_VALUES)
}
