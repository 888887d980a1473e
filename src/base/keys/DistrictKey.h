#pragma once

#include "engine/core/Enum.h"

// The districts of the city map; the member names key the district texts ("District_<name>").
// clang-format off
#define DISTRICT_KEY_VALUES(X)                                                                     \
    X(WEDDING, 0)                                                                                  \
    X(TIERGARTEN, 1) X(CHARLOTTENBURG, 2) X(KREUZBERG, 3) X(FRIEDRICHSHAIN, 4)                     \
        X(PRENZLAUERBERG, 5) X(WEISSENSEE, 6) X(LICHTENBERG, 7) X(PANKOW, 8) X(REINICKENDORF, 9)   \
            X(SPANDAU, 10) X(WILMERSDORF, 11) X(SCHOENEBERG, 12) X(NEUKOELLN, 13)                  \
                X(ZEHLENDORF, 14) X(STEGLITZ, 15) X(TEMPELHOF, 16) X(TREPTOW, 17) X(KOEPENICK, 18) \
                    X(MITTE, 19)
// clang-format on
namespace keys {
ENGINE_ENUM(DistrictKey, int, DISTRICT_KEY_VALUES)
}  // namespace keys
