#pragma once

#include <map>
#include <vector>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#define HQ_FIGURE_LOCATION_VALUES(X) X(NONE, 0) X(HQ, 1) X(AlwaysVisible, 2)

// Gives each member a figure slot of the headquarters for the scene, so figures keep their
// places while others come and go, and shows a figure only where its member can be.
class ToggleCharactersInHQScene : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(Location, int, HQ_FIGURE_LOCATION_VALUES)

    Location location = Location::HQ;
    std::vector<engine::Ref<engine::GameObject>> memberSlots;
    // The member id in each slot; 0 for a free one.
    std::vector<int> memberIDs;

    void UpdateCharacterSlots();
    // The figure goes at the next redraw; nothing to do now.
    void HideMember(const MemberData& member);

protected:
    void OnEnable() override;
    // A member hired from the room, or one who left it, shows as soon as the group changed.
    void LateUpdate() override;

private:
    void FindSlots();
    bool Shown(const MemberData& member) const;

    std::map<int, int> slotOfId_;
    std::vector<int> drawnGroup_;
};
