#include "localisation/LocalisationVariables.h"

#include "base/RunState.h"
#include "base/TableCells.h"
#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/TooltipTexts.h"

namespace {

template <class E>
std::string Name(E value) {
    return engine::Enum<E>::Name(value);
}

size_t QuirkCount() { return engine::Enum<keys::QuirkKey>::Count(); }

}  // namespace

void LocalisationVariables::Initialise(Localisation::Language language) {
    initialisedLanguage_ = language;
    InitialiseActionNames();
    sItemKey.clear();
    for (ItemData::ItemKey key : engine::Enum<ItemData::ItemKey>::Values())
        sItemKey.push_back(TooltipTexts::Title("Item_" + Name(key), MemberData::Gender::none));
    InitialiseGenderedTitles(language);
    InitialiseQuirks(language);
    InitialiseFixedCharacters(language);
}

void LocalisationVariables::InitialiseActionNames() {
    sActionKey.clear();
    RunState* controller = RunState::Current();
    if (!controller) return;
    for (const ActionData::Ref& row : controller->allActionData) {
        if (!row) continue;
        const std::string& name = row->ActionTexts().friendlyName;
        if (name.empty()) continue;
        if (!sActionKey.try_emplace(row->actionKey, name).second)
            engine::Log::Warning("Tried to add " + name + " for " + Name(row->actionKey) +
                                 ", but the key came more than once");
    }
}

void LocalisationVariables::InitialiseGenderedTitles(Localisation::Language language) {
    genderedTitles.clear();
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::GenderedTitle, language, ",");
    const std::string male = LocaTable::GenderedColumn(table, language, false, "English(m)");
    const std::string female = LocaTable::GenderedColumn(table, language, true, "English(f)");
    for (const CSVHelper::Line line : table) {
        std::string id(line[VOVER_Const::TABLE_EntryID]);
        std::string maleText(line[male]);
        std::string femaleText(line[female]);
        if (maleText.empty()) maleText = "(" + id + "_m)";
        if (femaleText.empty()) femaleText = "(" + id + "_f)";
        genderedTitles.try_emplace(id, std::move(maleText), std::move(femaleText));
    }
}

void LocalisationVariables::InitialiseQuirks(Localisation::Language language) {
    const size_t count = QuirkCount();
    sQuirk_male.assign(count, std::string());
    sQuirk_female.assign(count, std::string());
    sQuirk_description.assign(count, std::string());
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::Quirk, language);
    if (table.Length() > static_cast<int>(count))
        engine::Log::Warning("Quirk Table Size exceeds expectation(" + std::to_string(count) +
                             ").");
    const std::string male = LocaTable::GenderedColumn(table, language, false, "English(m)");
    const std::string female = LocaTable::GenderedColumn(table, language, true, male);
    if (table.Contains(male)) {
        for (const CSVHelper::Line line : table) {
            auto key = TableCells::Enum<keys::QuirkKey>(line[VOVER_Const::TABLE_EntryID]);
            if (!key) continue;
            const size_t i = static_cast<size_t>(*key);
            sQuirk_male[i] = LocaTable::Trim(line[male]);
            sQuirk_female[i] = LocaTable::Trim(line[female]);
            sQuirk_description[i] = LocaTable::Trim(line[VOVER_Const::TABLE_Description]);
        }
    }
    for (size_t i = 1; i < count; ++i) {
        const std::string name = Name(static_cast<keys::QuirkKey>(i));
        if (sQuirk_description[i].empty()) sQuirk_description[i] = "(" + name + " description)";
        if (sQuirk_female[i].empty()) sQuirk_female[i] = sQuirk_male[i];
        if (sQuirk_female[i].empty()) sQuirk_male[i] = sQuirk_female[i] = "(" + name + ")";
        if (sQuirk_male[i].empty()) sQuirk_male[i] = sQuirk_female[i];
    }
}

void LocalisationVariables::InitialiseFixedCharacters(Localisation::Language language) {
    names_fixedCharacter.clear();
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::Names_FixedCharacters, language);
    const std::string column = LanguageColumn::For(table, language);
    if (!table.Contains(column)) return;
    for (const CSVHelper::Line line : table)
        names_fixedCharacter.try_emplace(std::string(line[VOVER_Const::TABLE_EntryID]),
                                         std::string(line[column]));
}

std::string LocalisationVariables::ActionName(keys::ActionKey action) {
    auto [it, inserted] = sActionKey.try_emplace(action);
    if (inserted) it->second = "(" + Name(action) + ")";
    return it->second;
}

std::string LocalisationVariables::ActionName(keys::ActionKey action, keys::DistrictKey district,
                                              MemberData::Gender gender) {
    std::string name = engine::TextTools::ReplaceAll(ActionName(action), VOVER_Const::TEXT_District,
                                                     District(district));
    if (gender != MemberData::Gender::none && name.find('{') != std::string::npos)
        name = Localisation::ReplaceGenderTextToken(std::move(name), gender, 0);
    return name;
}

std::string LocalisationVariables::Item(ItemData::ItemKey item) {
    index = static_cast<int>(item);
    if (index >= 0 && index < static_cast<int>(sItemKey.size()))
        return sItemKey[static_cast<size_t>(index)];
    engine::Log::Warning("Exceptional Value: " + Name(item) + " = " + std::to_string(index));
    return "(" + Name(item) + ")";
}

std::string LocalisationVariables::Ability(MemberData::Ability ability) {
    return TooltipTexts::Title("Ability_" + Name(ability), MemberData::Gender::none);
}

std::string LocalisationVariables::District(keys::DistrictKey district) {
    return TooltipTexts::Title("District_" + Name(district), MemberData::Gender::none);
}

std::string LocalisationVariables::GetGenderedTitle(std::string_view combinedTitleID,
                                                    MemberData::Gender gender) {
    auto it = genderedTitles.find(combinedTitleID);
    if (it == genderedTitles.end()) {
        const std::string id(combinedTitleID);
        it = genderedTitles.try_emplace(id, "(" + id + "_m)", "(" + id + "_f)").first;
    }
    return gender == MemberData::Gender::female ? it->second.second : it->second.first;
}

std::string LocalisationVariables::Occupation(MemberData::Occupation job,
                                              MemberData::Gender gender) {
    return GetGenderedTitle("job_" + Name(job), gender);
}

std::string LocalisationVariables::OccupationCathegory(MemberData::OccupationCategory category,
                                                       MemberData::Gender gender) {
    return GetGenderedTitle("OccupationCategory_" + Name(category), gender);
}

std::string LocalisationVariables::PoliticalView(MemberData::PoliticalView view,
                                                 MemberData::Gender gender) {
    return GetGenderedTitle("PoliticalView_" + Name(view), gender);
}

// Before the first `Initialise` the arrays are empty; the key in parentheses stands in.
std::string LocalisationVariables::Quirk(keys::QuirkKey quirk, MemberData::Gender gender) const {
    const size_t i = static_cast<size_t>(quirk);
    const bool female = gender == MemberData::Gender::female;
    if (female || gender == MemberData::Gender::male) {
        const std::vector<std::string>& names = female ? sQuirk_female : sQuirk_male;
        if (i < names.size() && !names[i].empty()) return names[i];
        return "(" + Name(quirk) + ")";
    }
    engine::Log::Warning("Undefined " + Name(gender));
    return "(" + engine::TextTools::ReplaceAll(Name(quirk), "_", " ") + ")";
}

std::string LocalisationVariables::QuirkDescription(keys::QuirkKey quirk) const {
    const size_t i = static_cast<size_t>(quirk);
    if (i < sQuirk_description.size() && !sQuirk_description[i].empty())
        return sQuirk_description[i];
    return "(" + Name(quirk) + " description)";
}

std::string LocalisationVariables::FixedCharacterName(std::string_view idName) {
    auto it = names_fixedCharacter.find(idName);
    if (it == names_fixedCharacter.end())
        it = names_fixedCharacter
                 .try_emplace(std::string(idName), "(character_" + std::string(idName) + ")")
                 .first;
    return it->second;
}
