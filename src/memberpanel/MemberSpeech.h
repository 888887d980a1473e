#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/HeatLevel.h"
#include "base/actions/StatementData.h"

// What a member says in the bubble and which skills the button ranks highest, apart from the
// widgets, so the rules read and test on plain values.
namespace MemberSpeech {

// The member's highest raw skills, highest first; ties rank conspiracy, empathy, propaganda,
// strength, literacy in that order. At most five.
std::vector<MemberData::Ability> HighestSkills(const MemberData& member, int amount);

// The member's view on an action, given the rating word for it: the first matching statement
// and a line break, or nothing.
std::string ActionView(std::span<const StatementData> rows, const std::string& ratingWord);
// The first statement for the heat band, or nothing.
std::string HeatView(std::span<const StatementData> rows, HeatLevel heat);
// The week's statements for the view, the default ones for it, then the view on heat.
std::vector<std::string> SituationViews(std::span<const StatementData> rows, int week,
                                        MemberData::PoliticalView view, HeatLevel heat);

// The entry at `quoteIndex`, which then moves on and wraps. A list that shrank since the last
// call wraps the index first; an empty list resets it and gives nothing.
std::string NextInRotation(const std::vector<std::string>& views, int& quoteIndex);

// The comment on what the group lacks, from the group's list of needed skills.
std::string CandidateComment(const std::vector<std::string>& neededSkills);

}  // namespace MemberSpeech
