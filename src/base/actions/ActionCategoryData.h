#pragma once

#include <map>
#include <string_view>

#include "base/CSVHelper.h"
#include "base/MemberData.h"
#include "base/actions/BoniMaliHelper.h"
#include "base/actions/CategoryKey.h"

// The category table: per category two default skills and default boni and mali for the
// action rows that leave theirs empty.
class ActionCategoryData {
public:
    using CategoryKey = keys::CategoryKey;

    struct Category {
        MemberData::Ability skill_1 = MemberData::Ability::none;
        MemberData::Ability skill_2 = MemberData::Ability::none;
        BoniMaliHelper::BoniMaliCollection boni;
        BoniMaliHelper::BoniMaliCollection mali;
    };

    std::map<CategoryKey, Category> categories;

    // The reading itself; `shortPath` names the source in the log lines.
    void UpdateFromTable(const CSVHelper& table, std::string_view shortPath);

    // A category the table does not list reads as the empty `NONE` entry.
    const Category& operator[](CategoryKey key) const;

private:
    Category none_;
};
