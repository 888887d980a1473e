#include "perks/PerkContact.h"

namespace PerkContact {

MemberData::Gender Gender(const PerkBonus& bonus) {
    if (bonus.HasFixedContact()) return bonus.fixGender;
    const auto& person = bonus.GenericContact();
    return person ? person->gender : MemberData::Gender::none;
}

std::string Name(const PerkBonus& bonus) {
    if (bonus.HasFixedContact() || !bonus.GenericContact())
        return bonus.contactSurName + " " + bonus.contactLastName;
    return bonus.GenericContact()->fullName();
}

std::string UsedTitle(const PerkBonus& bonus) {
    const bool female = Gender(bonus) == MemberData::Gender::female;
    if (female && !bonus.titleFemale.empty()) return bonus.titleFemale;
    return bonus.titleMale.empty() ? bonus.titleFemale : bonus.titleMale;
}

}  // namespace PerkContact
