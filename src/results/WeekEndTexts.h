#pragma once

#include <string>
#include <string_view>

// The words of the screens between two weeks (the police's visit, the group's low morale, the
// player's custody) from their own table in the current language. A row the language lacks is
// taken from English, row by row; a row that no table has is logged and shown as its id in
// brackets, which the screen tests catch.
namespace WeekEndTexts {

inline constexpr std::string_view kTable = "WeekEndScreens_{language}.tsv";

std::string Get(std::string_view id);

}  // namespace WeekEndTexts
