#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/MemberData.h"
#include "base/keys/DisruptionChoice.h"
#include "base/keys/Language.h"
#include "engine/core/Enum.h"

// clang-format off
#define VOVER_ACTION_DATA_COLUMN_VALUES(X)                                                        \
    X(NONE, 0)                                                                                    \
    X(ID, 1) X(ActionType, 2) X(MissionType, 3) X(Category, 4) X(UsedText, 5) X(Direction, 6)     \
        X(ProducedResource, 7) X(RequiredToken, 8) X(ProducedToken, 9) X(RequiredBuilding, 10)    \
            X(FirstRequiredSkill, 11) X(SecondRequiredSkill, 12) X(ShowWithoutTokenOrSupport, 13) \
                X(Location, 14) X(Dangerous, 15) X(FirstRequiredItem, 16) X(FirstItemAmount, 17)  \
                    X(SecondRequiredItem, 18) X(SecondItemAmount, 19) X(MinMember, 20)            \
                        X(MissionRisk, 21) X(MoraleInfluence, 22) X(ProducedAmountMax, 23)        \
                            X(SupportToUnlock, 24) X(WeekToUnlock, 25) X(AvailableForWeeks, 26)   \
                                X(Difficulty, 27) X(OneShotEvent, 28) X(Unlocked, 29)             \
                                    X(UseUpRequiredToken, 30) X(Disruptions, 31)                  \
                                        X(ItemSuccessChance, 32) X(ItemRewardModifier, 33)        \
                                            X(ItemDetectionRisk, 34) X(ItemSavingThrow, 35)       \
                                                X(Boni, 36) X(Mali, 37)                           \
                                                    X(Chapter_RequiredTokens, 38)                 \
                                                        X(Chapter_ProducedTokens, 39)
// clang-format on
// clang-format off
#define VOVER_ACTION_TEXT_COLUMN_VALUES(X) \
    X(Name, 1) X(Description, 2) X(Unlock, 3) X(GroupStory, 4) X(Finale, 6) X(Success, 7)
// clang-format on
#define VOVER_FRIENDLY_NAME_DESCRIPTION_VALUES(X) X(Name, 1) X(Description, 2)
#define VOVER_LOCA_NEWS_COLUMN_VALUES(X) X(News_1, 1) X(News_2, 2) X(News_3, 3)
// clang-format off
#define VOVER_INDIVIDUAL_EPILOGUE_VALUES(X) \
    X(Variation_1, 1) X(Variation_2, 2) X(Variation_3, 3) X(Variation_4, 4) X(Variation_5, 5)
// clang-format on

// Fixed names shared by the tables and their readers: column names, text tokens, tag words,
// resource names and the stored keys of the volumes.
class VOVER_Const {
public:
    ENGINE_NESTED_ENUM(eActionDataColumn, int, VOVER_ACTION_DATA_COLUMN_VALUES)
    ENGINE_NESTED_ENUM(eActionTextColumn, int, VOVER_ACTION_TEXT_COLUMN_VALUES)
    ENGINE_NESTED_ENUM(eFriendlyNameDescription, int, VOVER_FRIENDLY_NAME_DESCRIPTION_VALUES)
    ENGINE_NESTED_ENUM(eLocaNewsColumns, int, VOVER_LOCA_NEWS_COLUMN_VALUES)
    ENGINE_NESTED_ENUM(eIndividualEpilogue, int, VOVER_INDIVIDUAL_EPILOGUE_VALUES)

    static constexpr std::string_view Volume_Master_User = "Volume_Master_User";
    static constexpr std::string_view Volume_Music_User = "Volume_Music_User";
    static constexpr std::string_view Volume_Ambient_User = "Volume_Ambient_Code";
    static constexpr std::string_view Volume_Music_Code = "Volume_Music_Code";
    static constexpr std::string_view Volume_SFX_User = "Volume_SFX_Code";
    static constexpr std::string_view Volume_UI_User = "Volume_UI_Code";
    static constexpr std::string_view UILAYER_Foreground = "UIForeground";
    static constexpr std::string_view UNDEFINED = "UNDEFINED";
    static constexpr std::string_view DIR_EditorPath_Balancing = "Tools/Balancing/";
    static constexpr std::string_view DIR_EditorPath_Characters = "Tools/Characters/";
    static constexpr std::string_view Unused_Content = "Cut";
    static constexpr std::string_view UI_Management_Template = "UI-Management";

    static constexpr std::string_view TABLE_EntryID = "ID";
    static constexpr std::string_view TABLE_FriendlyName = "FriendlyName";
    static constexpr std::string_view TABLE_Description = "Description";
    static constexpr std::string_view TABLE_Language_m = "{language}(m)";
    static constexpr std::string_view TABLE_Language_f = "{language}(f)";
    static constexpr std::string_view TEXT_Language_Title = "{language}_Title";
    static constexpr std::string_view TABLE_Title_m = "Title(m)";
    static constexpr std::string_view TABLE_Title_f = "Title(f)";
    static constexpr std::string_view TEXTLOCA_ID = "TextID";
    static constexpr std::string_view TEXTLOCA_Column = "Category";
    static constexpr std::string_view SHORTTEXT_CharCreation_Speech = "CharCreation_Speech";
    static constexpr std::string_view SHORTTEXT_Place = "Place";

    static constexpr std::string_view TEXT_District = "{district}";
    static constexpr std::string_view TEXT_Amount = "{amount}";
    static constexpr std::string_view TEXT_Item = "{item}";
    static constexpr std::string_view TEXT_Items = "{items}";
    static constexpr std::string_view TEXT_Language = "{language}";
    static constexpr std::string_view TEXT_Age = "{age}";
    static constexpr std::string_view TEXT_GroupName = "{group_name}";
    static constexpr std::string_view TEXT_GroupNameText = "{group_name_text}";
    static constexpr std::string_view TEXT_Date1 = "{date1}";
    static constexpr std::string_view TEXT_Date2 = "{date2}";
    static constexpr std::string_view TEXT_MemberPeak = "{peak_member}";
    static constexpr std::string_view TEXT_SupportPeak = "{peak_support}";
    static constexpr std::string_view TEXT_PeopleSaved = "{people_saved}";
    static constexpr std::string_view TEXT_MissionName = "{mission_name}";

    static constexpr std::string_view ACTIONDATA_ID = "ActionName";
    static constexpr std::string_view ACTIONDATA_ActionType = "ActionType";
    static constexpr std::string_view ACTIONDATA_MissionType = "MissionType";
    static constexpr std::string_view ACTIONDATA_Category = "ActionCategory";
    static constexpr std::string_view ACTIONDATA_UsedText = "UsedTextID";
    static constexpr std::string_view ACTIONDATA_Direction = "Direction";
    static constexpr std::string_view ACTIONDATA_ProducedResource = "ProducedResource";
    static constexpr std::string_view ACTIONDATA_RequiredToken = "RequiredToken";
    static constexpr std::string_view ACTIONDATA_ProducedToken = "ProducedToken";
    static constexpr std::string_view ACTIONDATA_RequiredBuilding = "RequiredBuilding";
    static constexpr std::string_view ACTIONDATA_FirstRequiredSkill = "FirstRequiredSkill";
    static constexpr std::string_view ACTIONDATA_SecondRequiredSkill = "SecondRequiredSkill";
    static constexpr std::string_view ACTIONDATA_ShowWithoutTokenOrSupport =
        "ShowWithoutTokenOrSupport";
    static constexpr std::string_view ACTIONDATA_Location = "Location";
    static constexpr std::string_view ACTIONDATA_Dangerous = "Dangerous";
    static constexpr std::string_view ACTIONDATA_FirstRequiredItem = "FirstRequiredItem";
    static constexpr std::string_view ACTIONDATA_FirstItemAmount = "FirstItemAmount";
    static constexpr std::string_view ACTIONDATA_SecondRequiredItem = "SecondRequiredItem";
    static constexpr std::string_view ACTIONDATA_SecondItemAmount = "SecondItemAmount";
    static constexpr std::string_view ACTIONDATA_MinMember = "MinMember";
    static constexpr std::string_view ACTIONDATA_MissionRisk = "MissionRisk";
    static constexpr std::string_view ACTIONDATA_MoraleInfluence = "MoraleInfluence";
    static constexpr std::string_view ACTIONDATA_ProducedAmountMax = "ProducedAmountMax";
    static constexpr std::string_view ACTIONDATA_SupportToUnlock = "SupportToUnlock";
    static constexpr std::string_view ACTIONDATA_WeekToUnlock = "WeekToUnlock";
    static constexpr std::string_view ACTIONDATA_AvailableForWeeks = "AvailableForWeeks";
    static constexpr std::string_view ACTIONDATA_Difficulty = "Difficulty";
    static constexpr std::string_view ACTIONDATA_OneShotEvent = "OneShotEvent";
    static constexpr std::string_view ACTIONDATA_Unlocked = "Unlocked";
    static constexpr std::string_view ACTIONDATA_UseUpRequiredToken = "UseUpRequiredToken";
    static constexpr std::string_view ACTIONDATA_Disruptions = "Disruptions";
    static constexpr std::string_view ACTIONDATA_ItemSuccessChance = "ItemSuccessChance";
    static constexpr std::string_view ACTIONDATA_ItemRewardModifier = "ItemRewardModifier";
    static constexpr std::string_view ACTIONDATA_ItemDetectionRisk = "ItemDetectionRisk";
    static constexpr std::string_view ACTIONDATA_ItemSavingThrow = "ItemSavingThrow";
    static constexpr std::string_view ACTIONDATA_Boni = "Boni";
    static constexpr std::string_view ACTIONDATA_Mali = "Mali";

    static constexpr std::string_view ACTIONCATEGORY_ID = "ActionCategory";
    static constexpr std::string_view ACTIONCATEGORY_Skill_1 = "Skill1";
    static constexpr std::string_view ACTIONCATEGORY_Skill_2 = "Skill2";
    static constexpr std::string_view ACTIONCATEGORY_Boni = "Boni";
    static constexpr std::string_view ACTIONCATEGORY_Mali = "Mali";
    static constexpr std::string_view ACTIONTEXT_Unlock = "UnlockStory";
    static constexpr std::string_view ACTIONTEXT_GroupStory = "GroupStory";
    static constexpr std::string_view ACTIONTEXT_Preparation = "Preparation";
    static constexpr std::string_view ACTIONTEXT_Finale = "Finale";
    static constexpr std::string_view ACTIONTEXT_Success = "SuccessText";
    static constexpr std::string_view ACTIONTEXT_Failure = "FailureText";
    static constexpr std::string_view PERKCONDITION_Condition1 = "Condition_1";
    static constexpr std::string_view PERKCONDITION_Required1 = "Required_1";
    static constexpr std::string_view PERKCONDITION_Condition2 = "Condition_2";
    static constexpr std::string_view PERKCONDITION_Required2 = "Required_2";
    static constexpr std::string_view PERKBONUS_Type = "BonusType";
    static constexpr std::string_view PERKBONUS_Key = "BonusKey";
    static constexpr std::string_view PERKBONUS_Amount = "Amount";
    static constexpr std::string_view PERKBONUS_SurName = "Contact_SurName";
    static constexpr std::string_view PERKBONUS_LastName = "Contact_LastName";
    static constexpr std::string_view PERKBONUS_Gender = "Gender";
    static constexpr std::string_view DATE_TurnAndKey = "ID";
    static constexpr std::string_view DATE_CalendarDate = "Date";
    static constexpr std::string_view DATE_News1 = "News_1";
    static constexpr std::string_view DATE_News2 = "News_2";
    static constexpr std::string_view DATE_News3 = "News_3";
    static constexpr std::string_view DATE_HistoricEvent = "HistoricInkEvent";
    static constexpr std::string_view QUIRK_NotForMember = "NotForMember";
    static constexpr std::string_view TUTORIAL_Key = "ID";
    static constexpr std::string_view TUTORIAL_TriggerAtCall = "TriggerAtCall";
    static constexpr std::string_view TUTORIAL_TitlePart = "Title_";
    static constexpr std::string_view TUTORIAL_TextPart = "Text_";
    static constexpr std::string_view EPILOGUE_Variation1 = "Variation1";
    static constexpr std::string_view EPILOGUE_Variation2 = "Variation2";
    static constexpr std::string_view EPILOGUE_Variation3 = "Variation3";
    static constexpr std::string_view EPILOGUE_Variation4 = "Variation4";
    static constexpr std::string_view EPILOGUE_Variation5 = "Variation5";

    static constexpr std::string_view INK_MUSIC_LayerMusicHeader = "ml";
    static constexpr std::string_view INK_MUSIC_SetLayers = "mls";
    static constexpr std::string_view INK_MUSIC_AddLayers = "mla";
    static constexpr std::string_view INK_MUSIC_RemoveLayers = "mlr";
    static constexpr std::string_view INK_ATMO_AtmoHeader = "al";
    static constexpr std::string_view INK_ATMO_SetRegion = "als";
    static constexpr std::string_view INK_ATMO_RegionVolumes = "alv";
    static constexpr std::string_view INK_ANIMATION_Animation = "ani";
    static constexpr std::string_view SEM_PlayEffect_old = "sf";
    static constexpr std::string_view SEM_PlayAtmo_old = "sa";
    static constexpr std::string_view SEM_PlayMusic_old = "sm";

    static constexpr std::string_view PIC_Suffix_NoSwastika = "_NOSWK";
    static constexpr std::string_view PIC_bandage = "bandage";
    static constexpr std::string_view PIC_MoralIcon = "MORALE_icon";
    static constexpr std::string_view PIC_CandidateIcon = "CANDIDATE_icon";
    static constexpr std::string_view PIC_Placeholder_ActionPic = "location_block";
    static constexpr std::string_view PIC_Placeholder_MemberRelated = "CANDIDATE_icon";
    static constexpr std::string_view PIC_Placeholder_Item = "RANDOM_icon";
    static constexpr std::string_view PIC_Character_Unique = "char_unique/char_unique_";

    static std::string TABLE_Gendered(keys::Language language, MemberData::Gender gender);
    static std::array<std::array<std::string, 2>, 2> PerkConditionColumns();
    static std::string LocaIndividualEpilogueColumn(eIndividualEpilogue column);
    static std::string MissionEventChance(keys::DisruptionChoice action, int id);
    static std::string MissionEventResult(keys::DisruptionChoice action, int id);
    static std::string ActionDataColumn(eActionDataColumn column);
    static std::string ActionTextColumn(eActionTextColumn column);
    static std::string SimpleLocaColumn(eFriendlyNameDescription column);
    static std::string LocaNewsColumn(eLocaNewsColumns column);
    bool FixedCharacter(std::string_view tested, std::string& foundResult) const;
};
