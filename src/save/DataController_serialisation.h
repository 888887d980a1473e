#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/GameSystemData.h"
#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionObject_serialised.h"
#include "citymap/DistrictThreatChangeData.h"
#include "members/ProgressTracker.h"
#include "narrative/MemberEventController.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"

// The central controller's state as one plain record inside a save file. Built just before
// writing and applied once after reading; the field order is the order of the file.
struct DataController_serialisation {
    using ActionKey = keys::ActionKey;
    using ItemKey = ItemData::ItemKey;
    using MemberRef = std::shared_ptr<MemberData>;

    std::vector<ActionObject_serialised> existingActions;
    GameSystemData gameSystemData;
    std::vector<MemberEventController::MemberEventKey> narrativeOutcomes;
    std::string playerEventOutcomes;
    std::string missionEventOutcomes;
    int supporterLoss = 0;
    int weeklyDonation = 0;
    bool playerArrested = false;
    bool historicalEventHappening = false;
    int week = 0;
    std::map<ItemKey, int> groupInventory;
    std::map<ItemKey, int> excessInventory;
    std::vector<ActionKey> activeActionTokens;
    std::map<ActionKey, bool> unlockedActions;
    std::set<ActionKey> chapterVisibleActions;
    std::map<ActionKey, int> earlierClosedMissions;
    std::vector<ActionKey> firedOneShotMissions;
    std::vector<ActionKey> seenUnlocks;
    std::vector<ActionKey> alreadyAppearedActions;
    std::vector<ActionKey> disappearedActions;
    std::vector<MemberRef> allMemberData;
    std::vector<DistrictThreatChangeData> districtDatas;
    ActionKey currentActionObjectKEY = ActionKey::NONE;
    bool hasHadLowMoraleEventsThisTurn = false;
    ActionKey spectacularAction = ActionKey::NONE;
    std::vector<MemberRef> removedMember;
    std::vector<int> membersToRemoveThisTurnIDs;
    std::vector<MemberRef> memberCandidates;
    std::vector<MemberRef> namedSupporters;
    ArrestController::SavedLists persecutedLists;
    std::vector<HideoutController::HideOut> hideouts;
    int shownPlayerEvents = 0;
    ProgressTracker::ProgressData playthroughProgressData;
    int moraleInkEventChange = 0;
    int moraleWeeklyDeclineChange = 0;
    int moraleMissionChange = 0;
    int moraleArrestChange = 0;
    int moraleDeathsChange = 0;
    int moraleReleasesChange = 0;
    int supportersInkEventChange = 0;
    int supportersWeeklyDeclineChange = 0;
    int supportersMissionChange = 0;
    // The group's chronicle, so a reloaded run still tells its earlier weeks at its end.
    std::string groupStoryText;

    template <class V>
    void Fields(V& v) {
        v("existingActions", existingActions);
        v("gameSystemData", gameSystemData);
        v("narrativeOutcomes", narrativeOutcomes);
        v("playerEventOutcomes", playerEventOutcomes);
        v("missionEventOutcomes", missionEventOutcomes);
        v("supporterLoss", supporterLoss);
        v("weeklyDonation", weeklyDonation);
        v("playerArrested", playerArrested);
        v("historicalEventHappening", historicalEventHappening);
        v("week", week);
        v("groupInventory", groupInventory);
        v("excessInventory", excessInventory);
        v("activeActionTokens", activeActionTokens);
        v("unlockedActions", unlockedActions);
        v("chapterVisibleActions", chapterVisibleActions);
        v("earlierClosedMissions", earlierClosedMissions);
        v("firedOneShotMissions", firedOneShotMissions);
        v("seenUnlocks", seenUnlocks);
        v("alreadyAppearedActions", alreadyAppearedActions);
        v("disappearedActions", disappearedActions);
        v("allMemberData", allMemberData);
        v("districtDatas", districtDatas);
        v("currentActionObjectKEY", currentActionObjectKEY);
        v("hasHadLowMoraleEventsThisTurn", hasHadLowMoraleEventsThisTurn);
        v("spectacularAction", spectacularAction);
        v("removedMember", removedMember);
        v("membersToRemoveThisTurnIDs", membersToRemoveThisTurnIDs);
        v("memberCandidates", memberCandidates);
        v("namedSupporters", namedSupporters);
        v("persecutedLists", persecutedLists);
        v("hideouts", hideouts);
        v("shownPlayerEvents", shownPlayerEvents);
        v("playthroughProgressData", playthroughProgressData);
        v("moraleInkEventChange", moraleInkEventChange);
        v("moraleWeeklyDeclineChange", moraleWeeklyDeclineChange);
        v("moraleMissionChange", moraleMissionChange);
        v("moraleArrestChange", moraleArrestChange);
        v("moraleDeathsChange", moraleDeathsChange);
        v("moraleReleasesChange", moraleReleasesChange);
        v("supportersInkEventChange", supportersInkEventChange);
        v("supportersWeeklyDeclineChange", supportersWeeklyDeclineChange);
        v("supportersMissionChange", supportersMissionChange);
        v("groupStoryText", groupStoryText);
    }
};
