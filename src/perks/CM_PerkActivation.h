#pragma once

#include <memory>

#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "members/PerkBonus.h"
#include "members/PerkKey.h"

struct DistrictThreatChangeData;

// Whether a contact's bonus can be used in the chapter as it stands, and its use. A use is
// tested first, so a bonus that could not take effect is never spent.
class CM_PerkActivation : public engine::Behaviour {
public:
    // Makes this the tracker's way of using a bonus.
    static void Install();
    static bool CheckPerkBonus(const PerkBonus& perkBonus);
    static bool ActivateBonus(const PerkBonus& perkBonus);

    static bool AddItemBonus(const PerkBonus& perkBonus);
    static bool AddActionToken(keys::ActionKey actionToken, keys::PerkKey activatingPerk,
                               PerkBonus::BonusType perkBonusType);
    static bool FinishAction(const PerkBonus& perkBonus);
    static bool HeatDistrict(const PerkBonus& perkBonus);
    static bool HeatWarning(const PerkBonus& perkBonus);
    static bool HeatClear(const PerkBonus& perkBonus);
    static bool MoraleBoost(const PerkBonus& perkBonus);
    // No gain is defined for an action, so such a use never takes effect.
    static bool ActivateGainBonus(const PerkBonus& perkBonus);

private:
    static std::shared_ptr<MemberData> HighestHeat_Member();
    static DistrictThreatChangeData* HighestHeat_District();
};
