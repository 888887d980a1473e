#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/actions/ActionData.h"
#include "game/DataController.h"
#include "support/TestWorld.h"

// A world with a loaded controller whose item and category tables are small and known, and a
// way to read one action row written as "column=value" overrides of a plain row.
class ActionFixture {
public:
    TestWorld world;
    DataController* controller = nullptr;

    static inline const char* kCategories =
        "ActionCategory,Skill1,Skill2,Boni,Mali\n"
        "WRITE,literacy,propaganda,Writer;Academic,Afraid\n"
        "RECRUIT,empathy,empathy,Leader,\n";

    static inline const std::vector<std::string> kColumns = {"ActionName",
                                                             "ActionType",
                                                             "MissionType",
                                                             "ActionCategory",
                                                             "UsedTextID",
                                                             "Direction",
                                                             "ProducedResource",
                                                             "RequiredToken",
                                                             "ProducedToken",
                                                             "RequiredBuilding",
                                                             "FirstRequiredSkill",
                                                             "SecondRequiredSkill",
                                                             "ShowWithoutTokenOrSupport",
                                                             "Location",
                                                             "Dangerous",
                                                             "Difficulty",
                                                             "FirstRequiredItem",
                                                             "FirstItemAmount",
                                                             "SecondRequiredItem",
                                                             "SecondItemAmount",
                                                             "MinMember",
                                                             "MissionRisk",
                                                             "MoraleInfluence",
                                                             "ProducedAmountMax",
                                                             "SupportToUnlock",
                                                             "WeekToUnlock",
                                                             "AvailableForWeeks",
                                                             "Unlocked",
                                                             "OneShotEvent",
                                                             "UseUpRequiredToken",
                                                             "Disruptions",
                                                             "Boni",
                                                             "Mali",
                                                             "ItemSuccessChance",
                                                             "ItemRewardModifier",
                                                             "ItemDetectionRisk",
                                                             "ItemSavingThrow"};

    ActionFixture() {
        world.PutDataTable("itemdata", kItemTable);
        world.PutDataTable("ActionCategoryData", kCategories);
    }

    // The loader copies the bundle when it opens it, so tables are put in before this.
    void Start() {
        world.AddLoader();
        controller = world.AddController();
        world.driver.Step(3);
    }

    static std::map<std::string, std::string> PlainRow() {
        return {{"ActionName", "PRINT_FLYER"},
                {"ActionType", "PRINT_FLYER"},
                {"ActionCategory", "WRITE"},
                {"UsedTextID", "PRINT_LEAFLETS"},
                {"Direction", "NONE"},
                {"ProducedResource", "LEAFLETS"},
                {"RequiredToken", "NONE"},
                {"ProducedToken", "NONE"},
                {"ShowWithoutTokenOrSupport", "False"},
                {"Location", "Block"},
                {"Dangerous", "False"},
                {"Difficulty", "1"},
                {"FirstRequiredItem", "NONE"},
                {"SecondRequiredItem", "NONE"},
                {"MinMember", "1"},
                {"MissionRisk", "2"},
                {"MoraleInfluence", "0"},
                {"ProducedAmountMax", "5"},
                {"SupportToUnlock", "0"},
                {"WeekToUnlock", "0"},
                {"AvailableForWeeks", "0"},
                {"Unlocked", "False"},
                {"OneShotEvent", "NO"},
                {"UseUpRequiredToken", "False"}};
    }

    static std::string TableText(const std::vector<std::map<std::string, std::string>>& rows,
                                 const std::vector<std::string>& leaveOut = {}) {
        std::vector<std::string> columns;
        for (const std::string& c : kColumns)
            if (std::find(leaveOut.begin(), leaveOut.end(), c) == leaveOut.end())
                columns.push_back(c);
        std::string text;
        for (size_t i = 0; i < columns.size(); ++i) text += (i ? "," : "") + columns[i];
        text += "\n";
        for (const auto& row : rows) {
            for (size_t i = 0; i < columns.size(); ++i) {
                auto cell = row.find(columns[i]);
                text += (i ? "," : "") + (cell == row.end() ? std::string() : cell->second);
            }
            text += "\n";
        }
        return text;
    }

    static std::map<std::string, std::string> Row(std::map<std::string, std::string> overrides) {
        std::map<std::string, std::string> row = PlainRow();
        for (auto& [column, value] : overrides) row[column] = value;
        return row;
    }

    ActionData Read(std::map<std::string, std::string> overrides,
                    const std::vector<std::string>& leaveOut = {}) {
        CSVHelper table =
            CSVHelper::CreateFromString(TableText({Row(std::move(overrides))}, leaveOut), ",");
        ActionData row;
        row.SerializeFromCSV(table[0]);
        return row;
    }
};
