#include "members/PerkBonus.h"

#include "localisation/Localisation.h"
#include "members/ProgressTracker.h"

void PerkBonus::SetGenericContact(std::shared_ptr<MemberData> person) {
    genericContact_ = std::move(person);
    if (!genericContact_) return;
    contactSurName = genericContact_->surName;
    contactLastName = genericContact_->lastName;
}

std::string PerkBonus::UsedTitle() {
    // One reload only: a table without this perk's line must not be read at every look.
    if (titleMale.empty() && titleFemale.empty() && !textsRead)
        if (ProgressTracker* tracker = ProgressTracker::instance.Get())
            tracker->perkData.UpdateTexts(Localisation::CurrentLanguage());
    MemberData::Gender gender = fixGender;
    if (!HasFixedContact() && genericContact_) gender = genericContact_->gender;
    const std::string& own = gender == MemberData::Gender::female ? titleFemale : titleMale;
    const std::string& other = gender == MemberData::Gender::female ? titleMale : titleFemale;
    if (!own.empty()) return own;
    if (!other.empty()) return other;
    return "(" + engine::Enum<keys::PerkKey>::Name(key) + ")";
}
