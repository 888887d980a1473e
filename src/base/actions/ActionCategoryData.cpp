#include "base/actions/ActionCategoryData.h"

#include "base/TableCells.h"
#include "engine/core/Log.h"

namespace {

MemberData::Ability ReadSkill(std::string_view cell, std::string_view category,
                              std::string_view shortPath) {
    if (auto skill = TableCells::Enum<MemberData::Ability>(cell)) return *skill;
    engine::Log::Error("Data\t" + std::string(category) + ": Unknown Skill/Ability '" +
                       std::string(cell) + "' in" + std::string(shortPath));
    return MemberData::Ability::none;
}

}  // namespace

void ActionCategoryData::UpdateFromTable(const CSVHelper& table, std::string_view shortPath) {
    categories.clear();
    categories[CategoryKey::NONE] = Category{};
    for (CSVHelper::Line line : table) {
        std::string_view keyCell = line["ActionCategory"];
        auto key = TableCells::Enum<CategoryKey>(keyCell);
        if (!key) {
            engine::Log::Error("Data\t Unknown CategoryKey '" + std::string(keyCell) + "' in" +
                               std::string(shortPath));
            continue;
        }
        // A second row for a category would silently change which defaults the actions get;
        // the first row stays and the repeat is reported.
        if (categories.contains(*key)) {
            engine::Log::Error("Data\t" + std::string(keyCell) + " is listed twice in" +
                               std::string(shortPath) + "; the later row is ignored");
            continue;
        }
        Category category;
        category.skill_1 = ReadSkill(line["Skill1"], keyCell, shortPath);
        category.skill_2 = ReadSkill(line["Skill2"], keyCell, shortPath);
        if (category.skill_2 == category.skill_1) category.skill_2 = MemberData::Ability::none;
        BoniMaliHelper::CreateCollection(line["Boni"], category.boni);
        BoniMaliHelper::CreateCollection(line["Mali"], category.mali);
        categories[*key] = std::move(category);
    }
}

const ActionCategoryData::Category& ActionCategoryData::operator[](CategoryKey key) const {
    auto found = categories.find(key);
    return found == categories.end() ? none_ : found->second;
}
