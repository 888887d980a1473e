/*
 * Asks the progress tracker which bonuses are still unused, and spends one only while its key is
 * on that list.
 */
#include "perks/ContactsLedger.h"

#include <algorithm>

#include "members/ProgressTracker.h"
#include "perks/CM_PerkActivation.h"

namespace ContactsLedger {

std::vector<keys::PerkKey> Unused() { return ProgressTracker::AvailablePerkBonuses(); }

std::shared_ptr<PerkBonus> Bonus(keys::PerkKey key) {
    std::shared_ptr<PerkBonus> bonus;
    if (!ProgressTracker::GetPerkBonus(key, bonus)) return nullptr;
    return bonus;
}

bool Spend(keys::PerkKey key) {
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    if (!tracker) return false;
    const std::vector<keys::PerkKey> unused = Unused();
    if (std::find(unused.begin(), unused.end(), key) == unused.end()) return false;
    // Installed before each spend, so that ApplyPerkBonus finds the tracker's way of using a bonus
    // in place.
    CM_PerkActivation::Install();
    return tracker->ApplyPerkBonus(key);
}

}  // namespace ContactsLedger
