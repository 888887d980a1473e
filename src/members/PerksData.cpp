#include "members/PerksData.h"

#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "localisation/LocaTable.h"
#include "members/ProgressTracker.h"

namespace {

using Type = keys::PerkBonusType;

std::string KeyName(keys::PerkKey key) { return engine::Enum<keys::PerkKey>::Name(key); }

std::string ShortPath(std::string_view file) { return VOVER_File::RemovePathAndEnding(file); }

std::optional<keys::PerkKey> ReadKey(std::string_view cell, std::string_view file) {
    auto key = TableCells::Enum<keys::PerkKey>(cell);
    if (!key)
        engine::Log::Warning("Perk\tNot in PerkKey-Enum: '" + std::string(cell) + "'\n\t" +
                             ShortPath(file));
    return key;
}

// False when the row must be left out.
bool ReadBonusKey(PerkBonus& bonus, std::string_view cell, std::string_view file) {
    const std::string key = KeyName(bonus.key);
    switch (bonus.bonusType) {
        case Type::Item:
            if (auto item = TableCells::Enum<ItemData::ItemKey>(cell)) {
                bonus.item = *item;
                return true;
            }
            engine::Log::Warning("Perk\t" + key + ": Unknown ItemKey '" + std::string(cell) +
                                 "'\n\t" + ShortPath(file));
            return false;
        case Type::Action:
        case Type::Finish: {
            size_t start = 0;
            while (true) {
                size_t end = cell.find(';', start);
                std::string_view part =
                    cell.substr(start, end == std::string_view::npos ? cell.npos : end - start);
                // An unknown token is left out: handed to the group it would be a NONE token.
                if (auto token = TableCells::Enum<keys::ActionKey>(part))
                    bonus.actionToken.push_back(*token);
                else
                    engine::Log::Warning("Perk\t" + key + "\n\tUnknown ActionKey '" +
                                         std::string(part) + "'\n\t" + ShortPath(file));
                if (end == std::string_view::npos) return true;
                start = end + 1;
            }
        }
        case Type::FinishContact:
        case Type::ActionGain:
            if (auto category = TableCells::Enum<keys::CategoryKey>(cell)) {
                bonus.actionCategory = *category;
                return true;
            }
            engine::Log::Warning("Perk\t" + key + ": Unknown ActionCategory '" + std::string(cell) +
                                 "'\n\t" + ShortPath(file));
            return false;
        default:
            return true;
    }
}

}  // namespace

void PerksData::LoadConditions() {
    perkConditions.clear();
    stringToPerkSubCondition.clear();
    const std::string_view file = VOVER_File::Data_PerkAchievementConditions;
    CSVHelper table = TableReader::Data(file, ",");
    TableReader::WarnAboutShortLines(table, file);
    const auto columns = VOVER_Const::PerkConditionColumns();
    for (const CSVHelper::Line line : table) {
        auto key = ReadKey(line["ID"], file);
        if (!key || line["Used"] == "Cut") continue;
        auto condition = std::make_unique<PerkCondition>();
        condition->perkKey = *key;
        std::vector<std::string> cells;
        std::vector<int> amounts;
        bool readable = true;
        for (const auto& pair : columns) {
            std::string cell(line[pair[0]]);
            if (cell.empty()) continue;
            // Read as 0, an unreadable amount would unlock the perk at the first count.
            std::optional<int> amount = TableCells::TryInt(line[pair[1]]);
            if (!amount) {
                engine::Log::Warning(
                    "Perk\t" + KeyName(*key) + ": " + pair[1] + " '" + std::string(line[pair[1]]) +
                    "' is no whole number; the row is left out.\n\t" + ShortPath(file));
                readable = false;
                break;
            }
            cells.push_back(cell);
            amounts.push_back(*amount);
        }
        if (!readable) continue;
        condition->CreateSubConditions(cells, amounts, stringToPerkSubCondition);
        // A repeated row replaces the earlier one; its sub-conditions must leave the registry with
        // it.
        if (auto old = perkConditions.find(*key); old != perkConditions.end()) {
            engine::Log::Warning("Perk\t" + KeyName(*key) +
                                 " has two condition rows; the later one counts.\n");
            for (auto& [registryKey, list] : stringToPerkSubCondition)
                std::erase_if(
                    list, [&](PerkSubCondition* sub) { return sub->parent == old->second.get(); });
        }
        perkConditions[*key] = std::move(condition);
    }
}

std::vector<PerksData::PerkKey> PerksData::LoadBonuses(BonusMap& result) {
    result.clear();
    std::vector<PerkKey> generated;
    const std::string_view file = VOVER_File::Data_PerkBonusData;
    CSVHelper table = TableReader::Data(file, ",");
    TableReader::WarnAboutShortLines(table, file);
    for (const CSVHelper::Line line : table) {
        auto key = ReadKey(line["ID"], file);
        if (!key) continue;
        auto bonus = std::make_shared<PerkBonus>();
        bonus->key = *key;
        auto type = TableCells::Enum<Type>(line["BonusType"]);
        if (!type) {
            engine::Log::Warning("Perk\tUnreadable BonusType: '" + std::string(line["BonusType"]) +
                                 "'\n\t" + ShortPath(file));
            result[*key] = bonus;
            continue;
        }
        if (*type == Type::NONE) {
            engine::Log::Warning("Perk\t" + KeyName(*key) + ": Undefined BonusType " +
                                 engine::Enum<Type>::Name(*type) + "\n");
            continue;
        }
        bonus->bonusType = *type;
        if (!ReadBonusKey(*bonus, line["BonusKey"], file)) continue;
        std::optional<int> amount = TableCells::TryInt(line["Amount"]);
        if (!amount) {
            engine::Log::Warning(
                "Perk\t" + KeyName(*key) + ": Amount '" + std::string(line["Amount"]) +
                "' is no whole number; the row is left out.\n\t" + ShortPath(file));
            continue;
        }
        bonus->amount = *amount;
        if (std::string_view gender = line["Gender"]; !gender.empty()) {
            if (auto fixed = TableCells::Enum<MemberData::Gender>(gender))
                bonus->fixGender = *fixed;
            else
                engine::Log::Warning("Perk\t" + KeyName(*key) + ": Unknown Gender '" +
                                     std::string(gender) + "'\n\t" + ShortPath(file));
        }
        if (bonus->HasFixedContact()) {
            bonus->contactSurName = std::string(line["Contact_SurName"]);
            bonus->contactLastName = std::string(line["Contact_LastName"]);
        } else {
            generated.push_back(*key);
        }
        result[*key] = bonus;
    }
    return generated;
}

void PerksData::UpdateTexts(keys::Language language) {
    const std::string file = VOVER_File::TextIDtoFile(VOVER_File::LocaID::Perk, language);
    CSVHelper table = LocaTable::Read(VOVER_File::LocaID::Perk, language, "\t");
    std::string columns[2];
    for (bool female : {false, true}) {
        const auto gender = female ? MemberData::Gender::female : MemberData::Gender::male;
        std::string column = LocaTable::GenderedColumn(
            table, language, female, VOVER_Const::TABLE_Gendered(keys::Language::English, gender));
        if (table.Contains(column))
            columns[female] = column;
        else
            engine::Log::Warning("Perk\tNo title column " + column + " in " + ShortPath(file) +
                                 "; those titles stay unset.\n");
    }
    for (auto& [key, bonus] : perkBonus)
        if (bonus) bonus->textsRead = true;
    for (const CSVHelper::Line line : table) {
        auto key = ReadKey(line["ID"], file);
        if (!key) continue;
        auto found = perkBonus.find(*key);
        if (found == perkBonus.end() || !found->second) {
            engine::Log::Info("Perk\tLocalisation without Bonus-Data: " + KeyName(*key) + "\n\t" +
                              ShortPath(file));
            continue;
        }
        PerkBonus& bonus = *found->second;
        bonus.description = LocaTable::LineBreaks(line["Description"]);
        if (!columns[0].empty()) bonus.titleMale = std::string(line[columns[0]]);
        if (!columns[1].empty()) bonus.titleFemale = std::string(line[columns[1]]);
    }
}

std::vector<PerksData::PerkKey> PerksData::CheckFullfilled(keys::PerkConditionType conditionType,
                                                           int elementID) {
    std::vector<PerkKey> met;
    auto found =
        stringToPerkSubCondition.find(PerkTypeAndID{conditionType, elementID}.RegistryKey());
    if (found == stringToPerkSubCondition.end()) return met;
    int currentValue = ProgressTracker::GetConditionValue_Playtrough(conditionType, elementID);
    for (PerkSubCondition* sub : found->second) {
        PerkKey key = PerkKey::NONE;
        if (sub->CheckWholeCondition(conditionType, elementID, currentValue, key))
            met.push_back(key);
    }
    return met;
}
