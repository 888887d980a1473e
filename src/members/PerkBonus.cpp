#include "members/PerkBonus.h"

void PerkBonus::SetGenericContact(std::shared_ptr<MemberData> person) {
    genericContact_ = std::move(person);
    if (!genericContact_) return;
    contactSurName = genericContact_->surName;
    contactLastName = genericContact_->lastName;
}
