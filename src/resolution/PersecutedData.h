#pragma once

#include <memory>

#include "base/GameSystemData.h"
#include "citymap/DistrictData.h"
#include "engine/core/Enum.h"

class MemberData;

// clang-format off
#define PERSECUTED_ORIGIN_VALUES(X)                                                               \
    X(NONE, 0)                                                                                    \
    X(BrandedAsocial, 1) X(CriticalVoice, 2) X(ConcentrationCamp, 3) X(Deserter, 4)               \
        X(EugenicallyExcluded, 5) X(ForcedLaborer, 6) X(JewishCitizen, 7) X(PoliticalPrisoner, 8) \
            X(WarPrisoner, 9) X(Homosexual, 10)
// clang-format on
#define PERSECUTED_SAFE_HAVEN_VALUES(X) X(NONE, 0) X(ChurchAsylum, 1) X(Exile, 2) X(NewIdentity, 3)

// A point of the run: chapter and week.
struct TimeStamp {
    GameSystemData::Chapter chapter = GameSystemData::Chapter::Chapter1;
    int week = 0;

    template <class V>
    void Fields(V& v) {
        v("chapter", chapter);
        v("week", week);
    }
};

// One persecuted person; the person's own record is held by the central controller and found
// again by id after loading.
class PersecutedData {
public:
    ENGINE_NESTED_ENUM(Origin, int, PERSECUTED_ORIGIN_VALUES)
    ENGINE_NESTED_ENUM(SafeHaven, int, PERSECUTED_SAFE_HAVEN_VALUES)

    Origin origin = Origin::NONE;
    SafeHaven safeHafen = SafeHaven::NONE;
    TimeStamp freedDate;
    TimeStamp savedDate;
    int charID = -1;
    std::weak_ptr<MemberData> character;
    int hideOutDistrictID = -1;
    DistrictData::DistrictKey arrestDistrict = DistrictData::DistrictKey::WEDDING;

    void SetCurrentAsFreedDate();
    void SetCurrentAsSavedDate();
    // Before saving: the attached person's id goes into charID.
    void Serialise();
    // After loading: the person is found again by charID among the controller's persons.
    void Deserialise();

    template <class V>
    void Fields(V& v) {
        v("origin", origin);
        v("safeHafen", safeHafen);
        v("freedDate", freedDate);
        v("savedDate", savedDate);
        v("charID", charID);
        v("hideOutDistrictID", hideOutDistrictID);
        v("arrestDistrict", arrestDistrict);
    }
};
