#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"

class ActionData;
class DataController;

// The decisions of a thoughtful player, read from the run alone so that a driver through the
// screens and one through the controller make the same ones: the group rests when it is tired,
// celebrates when its morale sinks, works towards the chapter's goal and keeps the police's
// attention low.
namespace CarefulChoices {

using MemberRef = std::shared_ptr<MemberData>;

// Below this the group's morale is lifted before anything else is planned.
constexpr int kLowMorale = 40;
// A member with less energy than this rests for the week.
constexpr int kTiredEnergy = 40;
// A member the police watch this closely stays out of sight for the week.
constexpr int kWatchedHeat = 30;

// Whether the week is spent on one of the offered recreations.
bool WantsRecreation(const DataController& run);
// How much the action helps the chapter's goal now; 0 or less is not worth doing this week.
int Worth(const DataController& run, const ActionData& data);
// Whether the member is fit and unobserved enough to go on an action.
bool Fit(const MemberData& member);
// The members to send, best first for the action's skills; empty when too few are fit.
std::vector<MemberRef> Team(const ActionData& data, std::vector<MemberRef> free);
// The planned actions a week holds at most, so that some members always rest.
int MostActions(const DataController& run);

}  // namespace CarefulChoices
