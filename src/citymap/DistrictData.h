#pragma once

#include <vector>

#include "base/keys/DistrictKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
struct DistrictThreatChangeData;

// A district's area on the chapter scene's map: it binds to the district's record when it is
// created and shows the record's level as lit indicators and a tint. The member names of the
// key also key the district texts ("District_<name>").
class DistrictData : public engine::Behaviour {
public:
    using DistrictKey = keys::DistrictKey;

    DistrictKey districtKey = DistrictKey::WEDDING;
    bool usedOnMap = false;
    std::vector<engine::Ref<engine::GameObject>> threatIndicators;
    engine::Ref<engine::GameObject> mapObject;

    // The record bound at creation, looked up afresh so a replaced record list is never read
    // through a stale pointer; none when the object is not used on the map or has no record.
    DistrictThreatChangeData* changeData() const;

    // Without a bound record nothing changes: no indicator and the scene colour stay.
    void UpdateVisualisation();
    void Colorise(engine::Color color, bool threatMax);
    void Decolorise();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
};
