#pragma once

#include "engine/core/Enum.h"

// Keys of the short interface texts (dialogs, result lines, week summary rows).
// clang-format off
#define VOVER_SHORT_UI_TEXT_VALUES(X)                                                                      \
    X(CharCreation, 0)                                                                                     \
    X(Hiring_Cancel, 1) X(Hiring_Choose, 2) X(Hiring_GroupFull, 3) X(Hiring_NoCandidates, 4) X(            \
        MissionResult_BeenSeen, 5) X(MissionResult_MoneyGain,                                              \
                                     6) X(MissionResult_MoneyNone,                                         \
                                          7) X(MissionResult_PrisonDied,                                   \
                                               8) X(MissionResult_PrisonFree,                              \
                                                    9) X(MissionResult_SupportLoss,                        \
                                                         10) X(MissionResult_SupportRemain, 11)            \
        X(Place, 12) X(EndPlanning_Confirm, 13) X(LevelUp_Title, 14) X(LevelUp_Description, 15) X(         \
            Recreational_AllJoin, 16) X(Arrest_CharacterArrest, 17) X(Arrest_MoralDecrease, 18)            \
            X(Arrest_MissionAborted, 19) X(MissionResult_PrisonDiedMany,                                   \
                                           20) X(MissionResult_PrisonFreeMany,                             \
                                                 21) X(MissionResult_HideoutLowSupplies,                   \
                                                       22) X(MissionResult_HideoutNoSupplies, 23)          \
                X(MissionResult_PersecutedVanishOne, 24) X(MissionResult_PersecutedVanishMany, 25) X(      \
                    MissionResult_Distressed,                                                              \
                    26) X(MissionResult_Illness, 27) X(MissionResult_DiedHunger, 28)                       \
                    X(MissionResult_DiedIllness, 29) X(                                                    \
                        MissionResult_DiedSuicide, 30) X(Confirm_DeleteSave,                               \
                                                         31) X(Confirm_ChangeSettings,                     \
                                                               32) X(Gamemode_Resistance_Title,            \
                                                                     33)                                   \
                        X(Gamemode_Resistance_Description, 34) X(Gamemode_History_Title, 35) X(            \
                            Gamemode_History_Description,                                                  \
                            36) X(Gamemode_Story_Title, 37)                                                \
                            X(Gamemode_Story_Description, 38) X(Gamemode_Alternate_Title, 39) X(           \
                                Gamemode_Alternate_Description,                                            \
                                40) X(MissionResult_SupportLossOne, 41)                                    \
                                X(MissionResult_RecoveredWounds, 42) X(                                    \
                                    MissionResult_Recovered, 43) X(Unknown_Description, 44)                \
                                    X(MissionResult_AuthoritiesLostInterest, 45) X(                        \
                                        Heat_ReducerDescription, 46) X(Danger, 47)                         \
                                        X(Tutorial_Contacts_One, 48) X(                                    \
                                            Tutorial_Contacts_Unlocked,                                    \
                                            49) X(Tutorial_Contact_Used, 50)                               \
                                            X(Tutorial_Contact_NotReady, 51) X(                            \
                                                ArrestMessage_Political,                                   \
                                                52) X(Confirm_DeleteSaveData, 53)                          \
                                                X(Confirm_ExitToMainMenu, 54) X(                           \
                                                    WeeklayDeclineMorale,                                  \
                                                    55) X(WeeklyGainMorale, 56)                            \
                                                    X(MoraleGainEvents,                                    \
                                                      57) X(MoraleLossEvents,                              \
                                                            58) X(MoraleLossDeaths, 59)                    \
                                                        X(MoraleGainReleases, 60) X(                       \
                                                            MoraleTotal, 61) X(SupportersLostWeek,         \
                                                                               62)                         \
                                                            X(SupportersGainMissions, 63) X(               \
                                                                SupportersGainEvents,                      \
                                                                64) X(SupportersTotal, 65)                 \
                                                                X(MoraleLossCustody, 66) X(                \
                                                                    MoraleGainMembersFreed,                \
                                                                    67) X(SuccessfulMissions, 68)          \
                                                                    X(MembersInCustody, 69) X(             \
                                                                        MembersFreed,                      \
                                                                        70) X(QuitGameConfirm, 71)         \
                                                                        X(HireScreenMessage,               \
                                                                          72) X(LogMessageDeported,        \
                                                                                73)                        \
                                                                            X(LogMessageChangeIdentity,    \
                                                                              74)                          \
                                                                                X(Confirm_LoadingSaveGame, 75)        \
                                                                                X(Member_BadFeeling, 76)              \
                                                                                X(Hiring_NobodyNeeded, 77)            \
                                                                                X(Hiring_NeedConspiracyMuch, 78)      \
                                                                                X(Hiring_NeedConspiracy, 79)          \
                                                                                X(Hiring_NeedEmpathyMuch, 80)         \
                                                                                X(Hiring_NeedEmpathy, 81)             \
                                                                                X(Hiring_NeedPropagandaMuch, 82)      \
                                                                                X(Hiring_NeedPropaganda, 83)          \
                                                                                X(Candidate_Conspiracy_poor, 84)      \
                                                                                X(Candidate_Conspiracy_okay, 85)      \
                                                                                X(Candidate_Conspiracy_good, 86)      \
                                                                                X(Candidate_Conspiracy_very_good, 87) \
                                                                                X(Candidate_Conspiracy_excellent, 88) \
                                                                                X(Candidate_Empathy_poor, 89)         \
                                                                                X(Candidate_Empathy_okay, 90)         \
                                                                                X(Candidate_Empathy_good, 91)         \
                                                                                X(Candidate_Empathy_very_good, 92)    \
                                                                                X(Candidate_Empathy_excellent, 93)    \
                                                                                X(Candidate_Propaganda_poor, 94)      \
                                                                                X(Candidate_Propaganda_okay, 95)      \
                                                                                X(Candidate_Propaganda_good, 96)      \
                                                                                X(Candidate_Propaganda_very_good, 97) \
                                                                                X(Candidate_Propaganda_excellent, 98) \
                                                                                X(MissionStats_Level, 99)             \
                                                                                X(Objective_ChapterGoal, 100)         \
                                                                                X(Objective_Optional, 101)         \
                                                                                X(MissionResult_SupportNoneYet, 102)
// clang-format on

namespace VOVER {
ENGINE_ENUM(ShortUItext, int, VOVER_SHORT_UI_TEXT_VALUES)
}  // namespace VOVER
