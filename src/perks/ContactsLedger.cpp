#include "perks/ContactsLedger.h"

#include <algorithm>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "members/ProgressTracker.h"
#include "perks/CM_PerkActivation.h"

namespace ContactsLedger {

std::vector<keys::PerkKey> Unused() {
    std::vector<keys::PerkKey> keys;
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    if (!tracker) return keys;
    for (const auto& chapter : tracker->playthroughProgress.unappliedBonuses)
        keys.insert(keys.end(), chapter.begin(), chapter.end());
    return keys;
}

std::shared_ptr<PerkBonus> Bonus(keys::PerkKey key) {
    std::shared_ptr<PerkBonus> bonus;
    if (!ProgressTracker::GetPerkBonus(key, bonus)) return nullptr;
    return bonus;
}

bool Spend(keys::PerkKey key) {
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    std::shared_ptr<PerkBonus> bonus = Bonus(key);
    if (!tracker || !bonus) {
        engine::Log::Warning("Perk\tNo bonus to apply for " +
                             engine::Enum<keys::PerkKey>::Name(key) + "\n");
        return false;
    }
    auto& lists = tracker->playthroughProgress.unappliedBonuses;
    const bool listed = std::any_of(lists.begin(), lists.end(), [&](const auto& chapter) {
        return std::find(chapter.begin(), chapter.end(), key) != chapter.end();
    });
    if (!listed || !CM_PerkActivation::ActivateBonus(*bonus)) return false;
    for (auto& chapter : lists)
        chapter.erase(std::remove(chapter.begin(), chapter.end(), key), chapter.end());
    return true;
}

}  // namespace ContactsLedger
