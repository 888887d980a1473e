#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ItemData.h"
#include "base/MemberData.h"
#include "base/actions/ActionKey.h"
#include "base/actions/CategoryKey.h"
#include "members/PerkKey.h"

// What a won contact offers, once; one per accepted row of the bonus table.
class PerkBonus {
public:
    using BonusType = keys::PerkBonusType;

    keys::PerkKey key = keys::PerkKey::NONE;
    BonusType bonusType = BonusType::NONE;
    std::vector<keys::ActionKey> actionToken;
    keys::CategoryKey actionCategory = keys::CategoryKey::NONE;
    ItemData::ItemKey item = ItemData::ItemKey::NONE;
    int amount = 0;
    std::string contactSurName;
    std::string contactLastName;
    MemberData::Gender fixGender = MemberData::Gender::none;
    std::string titleMale;
    std::string titleFemale;
    std::string description;
    // Set once the text table has been read for this record, found a line or not.
    bool textsRead = false;

    const std::shared_ptr<MemberData>& GenericContact() const { return genericContact_; }
    // A person also lends the contact its names; clearing the contact keeps them.
    void SetGenericContact(std::shared_ptr<MemberData> person);
    // The title by the contact's gender; "(" key ")" when no text gives one.
    std::string UsedTitle();
    bool HasFixedContact() const { return fixGender != MemberData::Gender::none; }

private:
    std::shared_ptr<MemberData> genericContact_;
};
