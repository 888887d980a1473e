#include "citymap/MarkerVisibility.h"

#include <string_view>

namespace {

using Type = keys::ActionType;

bool ContainsName(keys::ActionKey key, std::string_view part) {
    return engine::Enum<keys::ActionKey>::Name(key).find(part) != std::string::npos;
}

MarkerTutorial UnlockTutorial(const MarkerSnapshot& s) {
    if (s.type == Type::RENT_PLACE_FOR_GROUP) {
        if (ContainsName(s.key, "HIDEOUT")) return MarkerTutorial::Location_Hideout;
        if (ContainsName(s.key, "WORKSHOP")) return MarkerTutorial::Location_Workshop;
    }
    if (s.type == Type::FREE_A_PERSON) return MarkerTutorial::Free_People;
    return MarkerTutorial::None;
}

MarkerDecision Hide(int rule) {
    MarkerDecision decision;
    decision.hidingRule = rule;
    return decision;
}

MarkerDecision Issue(std::string what) {
    MarkerDecision decision;
    decision.issue = std::move(what);
    return decision;
}

}  // namespace

namespace MarkerVisibility {

MarkerDecision Decide(const MarkerSnapshot& s) {
    if (s.week < s.weekToUnlock || (s.weekToDisappear > 0 && s.week >= s.weekToDisappear))
        return Hide(1);
    const bool building = s.requiredBuilding == ActionData::kNoBuilding ||
                          (s.requiredBuilding == ActionData::kWorkshop && s.hasWorkshop) ||
                          (s.requiredBuilding == ActionData::kHideout && s.hasHideout);
    if (!building) return Hide(2);
    if (!s.showWithoutTokenOrSupport && !s.visibleInChapter && !s.unlocked &&
        !s.requiredTokenPresent)
        return Hide(3);
    if (s.type == Type::FREE_A_PERSON) {
        if (!s.uncaredPersecuted || !s.protectedCount) return Issue("no ArrestController");
        if (*s.uncaredPersecuted + *s.protectedCount > 1) return Hide(4);
    }
    if (s.type == Type::HIDE_A_PERSON) {
        if (!s.districtHideoutInhabitants) return Issue("no HideoutController");
        if (!s.uncaredPersecuted) return Issue("no ArrestController");
        if (*s.districtHideoutInhabitants != 0 || *s.uncaredPersecuted < 1) return Hide(5);
    }
    if (s.type == Type::SAVE_A_PERSON && s.missionType != keys::MissionType::Leader) {
        if (!s.protectedCount) return Issue("no ArrestController");
        if (*s.protectedCount <= 0) return Hide(6);
    }
    if (s.type == Type::GIVE_SUPPLIES) {
        if (!s.districtHideoutInhabitants) return Issue("no HideoutController");
        if (*s.districtHideoutInhabitants < 1) return Hide(7);
    }
    if (s.oneShot == keys::OneShotEvent::YES_FIRED) return Hide(8);
    if (s.type == Type::FREE_MEMBER) {
        if (!s.freeArrestedMemberFound) return Issue("no ArrestController");
        if (!*s.freeArrestedMemberFound) return Hide(9);
    }
    if (s.key == keys::ActionKey::FREE_PARTNER) {
        if (!s.memberWithArrestedSpouseFound) return Issue("no ArrestController");
        if (!*s.memberWithArrestedSpouseFound) return Hide(10);
    }

    MarkerDecision decision;
    bool unlocked = s.unlocked;
    if (!unlocked && s.support >= s.supportToUnlock) {
        decision.tutorial = UnlockTutorial(s);
        if (s.supportToUnlock <= 0 || (!s.showWithoutTokenOrSupport && !s.visibleInChapter) ||
            s.requiredTokenPresent) {
            decision.unlock = true;
            unlocked = true;
        }
    }
    if (!unlocked && !s.showWithoutTokenOrSupport && !s.visibleInChapter) {
        decision.hidingRule = 12;
        return decision;
    }
    if (ActionData::IsFindMemberCandidates(s.type))
        decision.shown = s.groupSize < s.maxMember;
    else
        decision.shown = s.showWithoutTokenOrSupport || s.support >= s.supportToUnlock;
    if (!decision.shown) decision.hidingRule = 12;
    return decision;
}

bool UnknownMission(const MarkerSnapshot& s) {
    return !s.unlocked && s.showWithoutTokenOrSupport && s.supportToUnlock >= 2 &&
           s.support < s.supportToUnlock;
}

bool UnknownMissionForTooltip(const MarkerSnapshot& s) {
    return !s.unlocked && (s.showWithoutTokenOrSupport || s.visibleInChapter) &&
           s.supportToUnlock >= 2 && s.support < s.supportToUnlock;
}

}  // namespace MarkerVisibility
