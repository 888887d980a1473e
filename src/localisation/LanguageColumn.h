#pragma once

#include <string>

#include "base/CSVHelper.h"
#include "localisation/Localisation.h"

// Which column of a localisation table holds a language: its own, else "English". Decided once
// per table, on the header.
namespace LanguageColumn {
std::string For(const CSVHelper& table, Localisation::Language language);
}
