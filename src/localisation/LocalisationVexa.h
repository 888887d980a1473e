#pragma once

#include "engine/core/Enum.h"

// The keys of the framework texts, named by the first cell of each row of "Vexa_{language}".
// The lists follow the screens that use them, except the appended one: keys added after the
// tutorials keep their later values whatever screen they serve.

// clang-format off
#define LOCALISATION_VEXA_CLOUD(X)                                                                \
    X(T_CLOUD_NotAuthenticated, 0)                                                                \
    X(T_CLOUD_NotAuthenticatedAndroid, 1) X(T_CLOUD_AccountRestricted, 2) X(T_CLOUD_Conflict, 3)  \
        X(T_CLOUD_QuotaExceeded, 4) X(T_CLOUD_NetworkFailure, 5) X(T_CLOUD_NetworkUnavailable, 6) \
            X(T_CLOUD_ServerError, 7) X(T_CLOUD_ServiceUnavailable, 8) X(T_CLOUD_ErrorHeader, 9)  \
                X(T_CLOUD_Upload, 10) X(T_CLOUD_Download, 11) X(T_CLOUD_ConfirmationUpload, 12)   \
                    X(T_CLOUD_ConfirmationDownload, 13) X(T_CLOUD_LocalSlot, 14)                  \
                        X(T_CLOUD_RemoteSlot, 15) X(T_CLOUD_PermissionFailure, 16)                \
                            X(T_CLOUD_NoAccountAndroid, 17)
// clang-format on

// clang-format off
#define LOCALISATION_VEXA_ACTION_TYPES(X)                                                                                          \
    X(ATTACK_TITLE, 18)                                                                                                            \
    X(ATTACK_DESCR, 19) X(BRIBE_SOMEONE_TITLE, 20) X(BRIBE_SOMEONE_DESCR, 21) X(                                                   \
        BUY_INTEL_TITLE, 22) X(BUY_INTEL_DESCR, 23) X(BUY_PAINT_TITLE, 24) X(BUY_PAINT_DESCR, 25)                                  \
        X(BUY_PAPER_TITLE, 26) X(BUY_PAPER_DESCR, 27) X(BUY_RANDOM_ITEM_TITLE, 28) X(                                              \
            BUY_RANDOM_ITEM_DESCR, 29) X(CELEBRATE_TITLE,                                                                          \
                                         30) X(CELEBRATE_DESCR,                                                                    \
                                               31) X(COLLECT_MONEY_LITTLE_TITLE,                                                   \
                                                     32) X(COLLECT_MONEY_LITTLE_DESCR,                                             \
                                                           33) X(COLLECT_MONEY_LOTS_TITLE, 34)                                     \
            X(COLLECT_MONEY_LOTS_DESCR, 35) X(FREE_A_PERSON_TITLE, 36) X(                                                          \
                FREE_A_PERSON_DESCR, 37) X(GAIN_ACCESS_LOCATION_TITLE,                                                             \
                                           38) X(GAIN_ACCESS_LOCATION_DESCR,                                                       \
                                                 39) X(GAIN_SUPPORT_TITLE,                                                         \
                                                       40) X(GAIN_SUPPORT_DESCR,                                                   \
                                                             41) X(GIVE_INTEL_TITLE,                                               \
                                                                   42) X(GIVE_INTEL_DESCR, 43)                                     \
                X(HIDE_A_PERSON_TITLE, 44) X(HIDE_A_PERSON_DESCR, 45) X(INVESTIGATE_TITLE, 46) X(                                  \
                    INVESTIGATE_DESCR, 47) X(JOIN_PROTEST_TITLE,                                                                   \
                                             48) X(JOIN_PROTEST_DESCR,                                                             \
                                                   49) X(MAKE_CONTACT_TITLE,                                                       \
                                                         50) X(MAKE_CONTACT_DESCR,                                                 \
                                                               51) X(PLAN_ATTACK_TITLE, 52) X(PLAN_ATTACK_DESCR,                   \
                                                                                              53)                                  \
                    X(PRINT_BOOKS_TITLE, 54) X(PRINT_BOOKS_DESCR, 55) X(PRINT_FLYER_TITLE, 56) X(                                  \
                        PRINT_FLYER_DESCR, 57) X(RENT_PLACE_FOR_GROUP_TITLE,                                                       \
                                                 58) X(RENT_PLACE_FOR_GROUP_DESCR,                                                 \
                                                       59) X(SELL_BOOKS_TITLE,                                                     \
                                                             60) X(SELL_BOOKS_DESCR,                                               \
                                                                   61) X(SMUGGLE_BOOKS_TITLE, 62)                                  \
                        X(SMUGGLE_BOOKS_DESCR, 63) X(SPREAD_FLYER_SPECTACULAR_TITLE,                                               \
                                                     64) X(SPREAD_FLYER_SPECTACULAR_DESCR,                                         \
                                                           65) X(SPREAD_BOOKS_TITLE,                                               \
                                                                 66) X(SPREAD_BOOKS_DESCR,                                         \
                                                                       67) X(SPREAD_FLYER_TITLE,                                   \
                                                                             68) X(SPREAD_FLYER_DESCR,                             \
                                                                                   69) X(STEAL_EXPLOSIVES_TITLE,                   \
                                                                                         70) X(STEAL_EXPLOSIVES_DESCR,             \
                                                                                               71)                                 \
                            X(STEAL_MONEY_TITLE, 72) X(STEAL_MONEY_DESCR, 73) X(STEAL_RANDOM_ITEM_TITLE, 74) X(                    \
                                STEAL_RANDOM_ITEM_DESCR, 75) X(TAKE_A_BREAK_TITLE,                                                 \
                                                               76) X(TAKE_A_BREAK_DESCR,                                           \
                                                                     77) X(THREATEN_TITLE,                                         \
                                                                           78) X(THREATEN_DESCR,                                   \
                                                                                 79)                                               \
                                X(WRITE_FLYER_TITLE, 80) X(WRITE_FLYER_DESCR, 81) X(WRITE_SLOGANS_TITLE, 82) X(                    \
                                    WRITE_SLOGANS_DESCR, 83) X(WRITE_SLOGANS_SPECTACULAR_TITLE,                                    \
                                                               84) X(WRITE_SLOGANS_SPECTACULAR_DESCR,                              \
                                                                     85) X(STEAL_MEDICINE_TITLE,                                   \
                                                                           86) X(STEAL_MEDICINE_DESCR,                             \
                                                                                 87) X(SMUGGLE_MEDICINE_TITLE,                     \
                                                                                       88) X(SMUGGLE_MEDICINE_DESCR,               \
                                                                                             89) X(BUY_MEDICINE_TITLE,             \
                                                                                                   90) X(BUY_MEDICINE_DESCR,       \
                                                                                                         91) X(STEAL_WEAPON_TITLE, \
                                                                                                               92)                 \
                                    X(STEAL_WEAPON_DESCR, 93) X(BUY_WEAPON_TITLE, 94) X(BUY_WEAPON_DESCR, 95) X(                   \
                                        HEAL_TITLE,                                                                                \
                                        96) X(HEAL_DESCR, 97)                                                                      \
                                        X(GIVE_SUPPLIES_TITLE, 98) X(GIVE_SUPPLIES_DESCR, 99) X(                                   \
                                            GAIN_SUPPLIES_TITLE,                                                                   \
                                            100) X(GAIN_SUPPLIES_DESCR,                                                            \
                                                   101) X(RADIO_TITLE, 102)                                                        \
                                            X(RADIO_DESCR,                                                                         \
                                              103) X(SAVE_A_PERSON_TITLE,                                                          \
                                                     104) X(SAVE_A_PERSON_DESCR, 105)                                              \
                                                X(STEAL_RIFLE_TITLE, 106) X(                                                       \
                                                    STEAL_RIFLE_DESCR,                                                             \
                                                    107) X(STEAL_SA_UNIFORM_TITLE,                                                 \
                                                           108) X(STEAL_SA_UNIFORM_DESCR, 109)                                     \
                                                    X(GAIN_FAKE_PASSPORT_TITLE, 110) X(                                            \
                                                        GAIN_FAKE_PASSPORT_DESCR,                                                  \
                                                        111) X(GAIN_CRITICAL_INTEL_TITLE,                                          \
                                                               112) X(GAIN_CRITICAL_INTEL_DESCR, 113)                              \
                                                        X(FIND_MEMBER_TITLE, 114) X(                                               \
                                                            FIND_MEMBER_DESCR,                                                     \
                                                            115) X(STEAL_ARMY_UNIFORM_TITLE,                                       \
                                                                   116) X(STEAL_ARMY_UNIFORM_DESCR, 117)                           \
                                                            X(PRINT_CRITICAL_LEAFLETS_TITLE, 118) X(                               \
                                                                PRINT_CRITICAL_LEAFLETS_DESCR,                                     \
                                                                119) X(GREAT_ESCAPE_TITLE,                                         \
                                                                       120) X(GREAT_ESCAPE_DESCR, 121)                             \
                                                                X(STEAL_GASOLINE_TITLE, 122) X(                                    \
                                                                    STEAL_GASOLINE_DESCR,                                          \
                                                                    123) X(BUILD_FIRE_DEVICE_TITLE,                                \
                                                                           124) X(BUILD_FIRE_DEVICE_DESCR, 125)                    \
                                                                    X(ATTACK_SPECTACULAR_TITLE, 126) X(                            \
                                                                        ATTACK_SPECTACULAR_DESCR,                                  \
                                                                        127) X(GAIN_INTEL_TITLE,                                   \
                                                                               128) X(GAIN_INTEL_DESCR, 129)                       \
                                                                        X(STEAL_TRUCK_TITLE, 130) X(                               \
                                                                            STEAL_TRUCK_DESCR,                                     \
                                                                            131) X(BUILD_BOMB_TITLE,                               \
                                                                                   132)                                            \
                                                                            X(BUILD_BOMB_DESCR, 133) X(                            \
                                                                                GET_TESTIMONY_TITLE,                               \
                                                                                134) X(GET_TESTIMONY_DESCR,                        \
                                                                                       135)                                        \
                                                                                X(FREE_MEMBER_TITLE,                               \
                                                                                  136) X(FREE_MEMBER_DESCR,                        \
                                                                                         137)                                      \
                                                                                    X(REDUCE_HEAT_TITLE,                           \
                                                                                      138) X(REDUCE_HEAT_DESCR,                    \
                                                                                             139)                                  \
                                                                                        X(HELP_KLAUS_TITLE,                        \
                                                                                          140) X(HELP_KLAUS_DESCR,                 \
                                                                                                 141)                              \
                                                                                            X(SPREAD_FLYER_CRITICAL_TITLE,         \
                                                                                              142)                                 \
                                                                                                X(SPREAD_FLYER_CRITICAL_DESCR,     \
                                                                                                  143)
// clang-format on

// clang-format off
#define LOCALISATION_VEXA_TUTORIALS(X)                                                             \
    X(LANGUAGE_SETTING_WARNING, 144)                                                               \
    X(TUTORIAL_01_TITLE, 145) X(TUTORIAL_01_DESCR, 146) X(TUTORIAL_02_TITLE, 147) X(               \
        TUTORIAL_02_DESCR, 148) X(TUTORIAL_03_TITLE, 149) X(TUTORIAL_03_DESCR, 150)                \
        X(TUTORIAL_04_TITLE, 151) X(TUTORIAL_04_DESCR, 152) X(TUTORIAL_05_TITLE, 153) X(           \
            TUTORIAL_05_DESCR, 154) X(TUTORIAL_06_TITLE, 155) X(TUTORIAL_06_DESCR, 156)            \
            X(TUTORIAL_07_TITLE, 157) X(TUTORIAL_07_DESCR, 158) X(TUTORIAL_08_TITLE, 159) X(       \
                TUTORIAL_08_DESCR, 160) X(TUTORIAL_09_TITLE, 161) X(TUTORIAL_09_DESCR, 162)        \
                X(TUTORIAL_10_TITLE, 163) X(TUTORIAL_10_DESCR, 164) X(TUTORIAL_11_TITLE, 165) X(   \
                    TUTORIAL_11_DESCR, 166) X(TUTORIAL_12_TITLE, 167) X(TUTORIAL_12_DESCR, 168)    \
                    X(TUTORIAL_13_TITLE, 169) X(TUTORIAL_13_DESCR, 170) X(TUTORIAL_14_TITLE, 171)  \
                        X(TUTORIAL_14_DESCR, 172) X(TUTORIAL_15_TITLE, 173)                        \
                            X(TUTORIAL_15_DESCR, 174) X(TUTORIAL_16_TITLE, 175)                    \
                                X(TUTORIAL_16_DESCR, 176) X(TUTORIAL_17_TITLE, 177)                \
                                    X(TUTORIAL_17_DESCR, 178) X(TUTORIAL_18_TITLE, 179)            \
                                        X(TUTORIAL_18_DESCR, 180) X(TUTORIAL_19_TITLE, 181)        \
                                            X(TUTORIAL_19_DESCR, 182) X(TUTORIAL_20_TITLE, 183) X( \
                                                TUTORIAL_20_DESCR, 184) X(TUTORIAL_21_TITLE, 185)  \
                                                X(TUTORIAL_21_DESCR, 186)                          \
                                                    X(TUTORIAL_22_TITLE, 187)                      \
                                                        X(TUTORIAL_22_DESCR, 188)                  \
                                                            X(TUTORIAL_23_TITLE, 189)              \
                                                                X(TUTORIAL_23_DESCR, 190)          \
                                                                    X(TUTORIAL_24_TITLE, 191)      \
                                                                        X(TUTORIAL_24_DESCR, 192)
// clang-format on

// clang-format off
#define LOCALISATION_VEXA_APPENDED(X)                                             \
    X(SAVEGAME_SLOTS_FULL, 193)                                                   \
    X(T_CLOUD_UnknownError, 194) X(T_Privacy_Policy, 195) X(T_Legal_Notice, 196)  \
        X(T_CLOUD_LOCALSLOT, 197) X(T_CLOUD_REMOTESLOT, 198) X(T_CLOUD_SAVE, 199) \
            X(TUTORIAL_25_TITLE, 200) X(TUTORIAL_25_DESCR, 201)
// clang-format on

// clang-format off
#define LOCALISATION_VEXA_HEADERS(X)                                         \
    X(T_HEADER_ATTRIBUTES, 202)                                              \
    X(T_HEADER_ITEMS, 203) X(T_HEADER_ACTIONS, 204) X(T_HEADER_GENERAL, 205) \
        X(T_HEADER_MISSION, 206) X(T_HEADER_INFO, 207)
// clang-format on

// What the player is told about saves that could not be written or read.
// clang-format off
#define LOCALISATION_VEXA_SAVES(X)     \
    X(SAVEGAME_UNUSABLE, 208)          \
    X(SAVEGAME_NOT_SAVED, 209)         \
    X(SAVEGAME_DAMAGED, 210)           \
    X(SAVEGAME_CONTINUE_UNUSABLE, 211) \
    X(CLOUD_NO_SERVER, 212)            \
    X(CLOUD_SAVE_REFUSED, 213)
// clang-format on

// The achievement list and the notice of one earned.
// clang-format off
#define LOCALISATION_VEXA_ACHIEVEMENTS(X) \
    X(T_ACHIEVEMENTS, 214)                 \
    X(T_ACHIEVEMENT_EARNED, 215)           \
    X(T_ACHIEVEMENTS_BACK, 216)
// clang-format on

// clang-format off
#define LOCALISATION_VEXA_VALUES(X)                                                                \
    LOCALISATION_VEXA_CLOUD(X)                                                                     \
    LOCALISATION_VEXA_ACTION_TYPES(X) LOCALISATION_VEXA_TUTORIALS(X) LOCALISATION_VEXA_APPENDED(X) \
        LOCALISATION_VEXA_HEADERS(X) LOCALISATION_VEXA_SAVES(X) LOCALISATION_VEXA_ACHIEVEMENTS(X)
// clang-format on

ENGINE_ENUM(LocalisationVexa, int, LOCALISATION_VEXA_VALUES)
