#pragma once

#include <string>

#include "base/MemberData.h"
#include "members/PerkBonus.h"

// Who a contact is: the fixed person of the bonus row or the person generated for it.
namespace PerkContact {
MemberData::Gender Gender(const PerkBonus& bonus);
std::string Name(const PerkBonus& bonus);
std::string UsedTitle(const PerkBonus& bonus);
}  // namespace PerkContact
