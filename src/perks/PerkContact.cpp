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
    // The record reads its texts lazily on first look; that cache is all that changes.
    return const_cast<PerkBonus&>(bonus).UsedTitle();
}

}  // namespace PerkContact
