#pragma once

#include <string>

#include "engine/core/Enum.h"

// The languages of the game; the names key the language columns and the stored setting.
// clang-format off
#define LOCALISATION_LANGUAGE_VALUES(X)                                             \
    X(English, 0)                                                                   \
    X(German, 1) X(French, 2) X(NONE, 3) X(Spanish, 4) X(Russian, 5) X(Japanese, 6) \
        X(SimplifiedChinese, 7) X(MaxLengthLanguage, 8)
// clang-format on
namespace keys {
ENGINE_ENUM(Language, int, LOCALISATION_LANGUAGE_VALUES)

// The short name of a language in bundle and file names ("en", "de", ...).
std::string Abbreviation(Language language);
}  // namespace keys
