#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/keys/DistrictKey.h"

namespace engine {
class Behaviour;
}

// What the action markers ask of the subsystems above the city map: the arrest and hideout
// queries of the week's resolution, the screens' cover flags and the closing of a panel. The
// chapter scene's builder connects them. An unconnected query answers as if its controller
// were missing (empty), so a rule that needs it fails visibly instead of guessing.
struct MarkerServices {
    using MemberRef = std::shared_ptr<MemberData>;

    static inline std::function<std::optional<int>()> UncaredPersecutedCount;
    static inline std::function<std::optional<int>()> ProtectedCount;
    // -1 when the district has no hideout.
    static inline std::function<std::optional<int>(keys::DistrictKey)> HideoutInhabitants;
    static inline std::function<std::optional<MemberRef>(keys::ActionKey)> FreeArrestedMember;
    static inline std::function<std::optional<MemberRef>()> MemberWithArrestedSpouse;
    // The district's political prisoners, made up to `number` first.
    static inline std::function<std::optional<std::vector<MemberRef>>(int, keys::DistrictKey)>
        EnshureArrestedPoliticalPrisoners;
    static inline std::function<bool()> MissionScreenIsVisible;
    static inline std::function<bool()> PointerOverEndTurn;
    static inline std::function<void(engine::Behaviour&)> ClosePanel;

    static void Reset() {
        UncaredPersecutedCount = nullptr;
        ProtectedCount = nullptr;
        HideoutInhabitants = nullptr;
        FreeArrestedMember = nullptr;
        MemberWithArrestedSpouse = nullptr;
        EnshureArrestedPoliticalPrisoners = nullptr;
        MissionScreenIsVisible = PointerOverEndTurn = nullptr;
        ClosePanel = nullptr;
    }
};
