#pragma once

#include <map>
#include <vector>

#include "base/ItemData.h"
#include "base/actions/ActionKey.h"
#include "base/keys/DistrictKey.h"

// The saved form of a planned action; persons are kept as ids, the inventory as totals.
struct ActionObject_serialised {
    keys::ActionKey actionKey = keys::ActionKey::NONE;
    int duration = 0;
    int currentMissionRisk = 0;
    keys::DistrictKey m_districtKey = keys::DistrictKey::MITTE;
    std::map<ItemData::ItemKey, int> missionInventory;
    std::vector<int> involvedMemberIDs;
    std::vector<int> additionalCharIDs;
    bool doEveryWeek = false;
    bool actionStartedThisWeek = false;

    template <class V>
    void Fields(V& v) {
        v("actionKey", actionKey);
        v("duration", duration);
        v("currentMissionRisk", currentMissionRisk);
        v("m_districtKey", m_districtKey);
        v("missionInventory", missionInventory);
        v("involvedMemberIDs", involvedMemberIDs);
        v("additionalCharIDs", additionalCharIDs);
        v("doEveryWeek", doEveryWeek);
        v("actionStartedThisWeek", actionStartedThisWeek);
    }
};
