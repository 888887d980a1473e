#pragma once

#include "engine/core/Enum.h"

// clang-format off
#define PERK_KEY_VALUES(X)                                                                         \
    X(NONE, 0)                                                                                     \
    X(SupporterUnion, 1) X(HEjewishDoctor, 2) X(ClearRecordNominalMember, 3)                       \
        X(LMtheGreatEscape, 4) X(BooksExile, 5) X(MoneyPatron, 6) X(Inspector, 7)                  \
            X(SupporterChristian, 8) X(SupporterAcademics, 9) X(SupporterFreelancer, 10)           \
                X(HonorableMan, 11) X(SupporterWarVeteran, 12) X(SupporterSocialDemocrat, 13) X(   \
                    SupporterConservatives, 14) X(SupporterLiberals, 15) X(SupporterCommunist, 16) \
                    X(SupporterAnarchist, 17) X(SupporterMonarchist, 18) X(Journalist, 19) X(      \
                        EditorInChief, 20) X(Landlord, 21) X(Foreman, 22) X(UniversityJanitor, 23) \
                        X(SmallShopOwner, 24) X(BigShopOwner, 25) X(GoodCop, 26) X(HighUp, 27)     \
                            X(General, 28) X(Partisan, 29) X(SecretService, 30) X(NKDV, 31) X(     \
                                HeadOfficial, 32) X(BadCop, 33) X(DeliveryMan, 34) X(Captain, 35)  \
                                X(Artist, 36) X(CandyMan, 37) X(RecordDealer, 38) X(Soldier, 39)   \
                                    X(MovieStar, 40) X(RadioHost, 41) X(PrisonerOfWar, 42)         \
                                        X(AirMan, 43) X(CityGuide, 44) X(Motivator, 45)            \
                                            X(SupporterJewish, 46) X(AmericanAmbassador, 47)       \
                                                X(FrenchAmbassador, 48) X(RussianAmbassador, 49)
// clang-format on
// clang-format off
#define PERK_CONDITION_TYPE_VALUES(X) \
    X(NONE, 0) X(ActionSuccess, 1) X(Category, 2) X(GainedItem, 3) X(ActionType, 4)
// clang-format on
// clang-format off
#define PERK_BONUS_TYPE_VALUES(X)                                                                \
    X(NONE, 0)                                                                                   \
    X(Item, 1) X(Action, 2) X(Finish, 3) X(FinishContact, 4) X(ActionGain, 5) X(HeatDistrict, 6) \
        X(HeatWarning, 7) X(HeatClear, 8) X(HideoutUnlock, 9) X(HideoutSupplies, 10)             \
            X(MoraleBoost, 11) X(UnlockCity, 12)
// clang-format on

// The contacts a group can win; tables, events and saves name them by member name.
namespace keys {
ENGINE_ENUM(PerkKey, int, PERK_KEY_VALUES)
ENGINE_ENUM(PerkConditionType, int, PERK_CONDITION_TYPE_VALUES)
ENGINE_ENUM(PerkBonusType, int, PERK_BONUS_TYPE_VALUES)
}  // namespace keys
