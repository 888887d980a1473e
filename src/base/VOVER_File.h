#pragma once

#include <string>
#include <string_view>

#include "base/GameSystemData.h"
#include "base/keys/Language.h"
#include "engine/core/Enum.h"

// clang-format off
#define VOVER_LOCA_ID_VALUES(X)                                                                \
    X(NONE, 0)                                                                                 \
    X(actionTextData_ch1, 1) X(actionTextData_ch2, 2) X(actionTextData_ch3, 3)                 \
        X(actionTextData_ch4, 4) X(Ability, 5) X(GroupStory, 6) X(Item, 7) X(LoadingScreen, 8) \
            X(UI, 9) X(ShortText, 10) X(Tooltip, 11) X(District, 12) X(PoliticalView, 13)      \
                X(Occupation, 14) X(Quirk, 15) X(Tutorial, 16) X(Disruption, 17)               \
                    X(Disruption_Result, 18) X(Individual_Epilogue, 19) X(GenderTextToken, 20) \
                        X(Perk, 21) X(GenderedTitle, 22) X(Achievements, 23) X(Subtitles, 24)  \
                            X(Names_First, 25) X(Names_Last, 26) X(Names_FixedCharacters, 27)  \
                                X(UnifiedActionTexts, 30) X(Statement_Ch1, 51) X(News_Ch1, 61) \
                                    X(News_Ch2, 62) X(News_Ch3, 63) X(News_Ch4, 64)            \
                                        X(GroupName, 220)
// clang-format on

// The names of the game's files and folders, and the rule that turns a table's file name into
// the name its bundle stores it under.
class VOVER_File {
public:
    ENGINE_NESTED_ENUM(LocaID, int, VOVER_LOCA_ID_VALUES)

    static inline std::string DIR_Application_DataPath;

    static constexpr std::string_view Data_Actions_Ch1 = "actiondata_ch1.csv";
    static constexpr std::string_view Data_Actions_Ch2 = "actiondata_ch2.csv";
    static constexpr std::string_view Data_Actions_Ch3 = "actiondata_ch3.csv";
    static constexpr std::string_view Data_Actions_Ch4 = "actiondata_ch4.csv";
    static constexpr std::string_view DEMO_ActionData_CH1 = "expodemo_actiondata_ch1.csv";
    static constexpr std::string_view Data_ActionCategories = "ActionCategoryData.csv";
    static constexpr std::string_view Data_ActionPics = "ActionTextPics.tsv";
    static constexpr std::string_view Data_Dates_Ch1 = "datedata_ch1.tsv";
    static constexpr std::string_view Data_Dates_Ch2 = "datedata_ch2.tsv";
    static constexpr std::string_view Data_Dates_Ch3 = "datedata_ch3.tsv";
    static constexpr std::string_view Data_Dates_Ch4 = "datedata_ch4.tsv";
    static constexpr std::string_view Data_Items = "itemdata.csv";
    static constexpr std::string_view Data_Quirks = "quirkdata.tsv";
    static constexpr std::string_view Data_Disruptions = "disruptiondata.csv";
    static constexpr std::string_view Data_Statements_Ch1 = "StatementData_Ch1.tsv";
    static constexpr std::string_view Data_PerkAchievementConditions =
        "PerkAndAchievementConditions.csv";
    static constexpr std::string_view Data_PerkBonusData = "PerkBonusData.csv";
    static constexpr std::string_view Data_Achievements = "VOVER_Achivements.csv";
    static constexpr std::string_view Data_Tutorial = "tutorialData.tsv";

    static constexpr std::string_view AssetBundle_DataTables = "ab_datatables";
    static constexpr std::string_view AssetBundle_Localisation =
        "localisation/localisation_{language}";
    static constexpr std::string_view Save_Auto = "autosave.yaml";
    static constexpr std::string_view Save_Header = "header.yaml";
    static constexpr std::string_view Loca_Vexa = "Vexa_{language}";

    static std::string DIR_DataTable_Universal();
    static std::string DIR_DataTable_Tracked();
    static std::string DIR_LocaTable_Universal();
    static std::string DIR_LocaTable_Language(keys::Language language);
    static std::string DIR_LocaTable_English();
    static std::string DIR_SaveGames();
    static std::string DIR_BackUps();

    static std::string Data_Action(GameSystemData::Chapter chapter);
    static std::string Data_Dates(GameSystemData::Chapter chapter);
    static std::string LocaActiontext(GameSystemData::Chapter chapter);
    static std::string LocaActiontext(keys::Language language, GameSystemData::Chapter chapter);
    static std::string LocaNews(GameSystemData::Chapter chapter);

    static std::string TextIDtoFile(LocaID fileID, keys::Language language);
    static std::string Path(LocaID fileID, keys::Language language, bool useBackupPaths);

    static std::string ShortPath(std::string_view path);
    static std::string RemovePathAndEnding(std::string_view FilePath);
    // Replaces every "{language}" with the language's abbreviation (left as is for NONE).
    static std::string WithLanguage(std::string_view fileName, keys::Language language);
};
