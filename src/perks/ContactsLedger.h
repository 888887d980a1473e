#pragma once

#include <memory>
#include <vector>

#include "members/PerkBonus.h"
#include "members/PerkKey.h"

// The contacts whose bonus is still unused, and their use: a bonus leaves the unused lists
// only once it took effect.
namespace ContactsLedger {
// Chapter 1's first, each chapter's in activation order; none without a tracker.
std::vector<keys::PerkKey> Unused();
std::shared_ptr<PerkBonus> Bonus(keys::PerkKey key);
bool Spend(keys::PerkKey key);
}  // namespace ContactsLedger
