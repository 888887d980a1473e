#pragma once

#include <optional>
#include <string>

#include "base/actions/ActionData.h"

// What one marker's visibility and unlock rules read of the run, taken once per update, so
// the rules are a plain function that tests can feed row by row. The arrest and hideout
// counts are empty when their controller is missing: a rule that needs them then fails with
// an issue instead of guessing.
struct MarkerSnapshot {
    keys::ActionKey key = keys::ActionKey::NONE;
    keys::ActionType type = keys::ActionType::NONE;
    keys::MissionType missionType = keys::MissionType::Normal;
    int week = 1;
    int weekToUnlock = 0;
    int weekToDisappear = 0;
    std::string requiredBuilding{ActionData::kNoBuilding};
    bool hasWorkshop = false;
    bool hasHideout = false;
    bool showWithoutTokenOrSupport = false;
    bool visibleInChapter = false;
    bool unlocked = false;
    bool requiredTokenPresent = true;
    keys::OneShotEvent oneShot = keys::OneShotEvent::NO;
    int support = 0;
    int supportToUnlock = 0;
    int groupSize = 0;
    int maxMember = 0;

    std::optional<int> uncaredPersecuted;
    std::optional<int> protectedCount;
    // The district's hideout: empty without a hideout controller, -1 without a hideout there,
    // else the number of people it shelters.
    std::optional<int> districtHideoutInhabitants;
    // Whether the arrest queries name a member for this key; empty without an arrest controller.
    std::optional<bool> freeArrestedMemberFound;
    std::optional<bool> memberWithArrestedSpouseFound;
};

// clang-format off
#define MARKER_TUTORIAL_VALUES(X) \
    X(None, 0) X(Location_Hideout, 1) X(Location_Workshop, 2) X(Free_People, 3) \
    X(Mission_Leader, 4) X(Mission_Recreational, 5) X(Mission_Screen, 6)
// clang-format on
// The tutorials a marker asks for; named as the tutorial keys so the owner maps them by name.
ENGINE_ENUM(MarkerTutorial, int, MARKER_TUTORIAL_VALUES)

struct MarkerDecision {
    bool shown = false;
    // Set when rule 11 unlocks the action during this update.
    bool unlock = false;
    MarkerTutorial tutorial = MarkerTutorial::None;
    // The rule (1 to 12) that hid the marker, 0 when it is shown.
    int hidingRule = 0;
    // Non-empty when a rule could not be evaluated; the marker is then left as it stood.
    std::string issue;
};

namespace MarkerVisibility {

// Rules 1 to 12 in order: the first failing rule of 1 to 10 hides, then 11 unlocks and 12
// decides whether the (possibly just unlocked) action is on the map.
MarkerDecision Decide(const MarkerSnapshot& s);

// The teaser the map shows with the random-item icon: only actions drawn without token or
// support count.
bool UnknownMission(const MarkerSnapshot& s);
// The hover card's wider notion: a key made visible in this chapter by a contact counts too.
bool UnknownMissionForTooltip(const MarkerSnapshot& s);

}  // namespace MarkerVisibility
