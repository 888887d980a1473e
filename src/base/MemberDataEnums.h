#pragma once

// The person record's enumerations; member names are keys of the data and text tables.
// clang-format off
#define MEMBER_ABILITY_VALUES(X) \
    X(none, 0) X(conspiracy, 1) X(empathy, 2) X(propaganda, 3) X(strength, 4) X(literacy, 5)
// clang-format on
#define MEMBER_GENDER_VALUES(X) X(none, 0) X(male, 1) X(female, 2) X(undefined, 3)
#define MEMBER_SEXUAL_ORIENTATION_VALUES(X) X(none, 0) X(hetero, 1) X(homosexual, 2) X(bisexual, 3)
// clang-format off
#define MEMBER_MARITAL_STATUS_VALUES(X) \
    X(none, 0) X(single, 1) X(engaged, 2) X(married, 3) X(widowed, 4) X(divorced, 5)
// clang-format on
#define MEMBER_SKINTONE_VALUES(X) X(human, 0) X(white, 1) X(black, 2)
// clang-format off
#define MEMBER_STATUS_VALUES(X)                                                                    \
    X(none, 0)                                                                                     \
    X(active, 1) X(arrested, 2) X(dead, 3) X(injured, 4) X(fleeing, 5) X(distress, 6) X(hungry, 7) \
        X(illness, 8) X(died_in_prison, 9)
// clang-format on
// clang-format off
#define MEMBER_OCCUPATION_CATEGORY_VALUES(X) \
    X(NONE, 0) X(Freelancer, 1) X(Official, 2) X(WhiteCollar, 3) X(Worker, 4) X(Academic, 5)
// clang-format on
// clang-format off
#define MEMBER_POLITICAL_VIEW_VALUES(X)                                               \
    X(NONE, 0)                                                                        \
    X(Anarchist, 1) X(Communist, 2) X(SocialDemocrat, 3) X(ModerateLiberal, 4)        \
        X(ChristianLiberal, 5) X(ChristianConservative, 6) X(CatholicConservative, 7) \
            X(Monarchist, 8) X(NationalConservative, 9) X(Nazi, 10)
// clang-format on
// clang-format off
#define MEMBER_OCCUPATION_VALUES(X)                                                                \
    X(NONE, 0)                                                                                     \
    X(Berufsverbot, 1) X(Unemployed, 2) X(Pensioner, 3) X(Housewife, 4) X(Wife, 5) X(Widow, 6) X(  \
        Attorney, 7) X(Judge, 8) X(Fireman, 9) X(TaxCollector, 10) X(Teacher, 11) X(Officer, 12)   \
        X(Official, 13) X(BankClerk, 14) X(Concierge, 15) X(FileClerk, 16) X(Kindergartener, 17)   \
            X(LabAssistant, 18) X(Maid, 19) X(Midwife, 20) X(Nurse, 21) X(RetailClerk, 22)         \
                X(Salesperson, 23) X(Seamstress, 24) X(Sewer, 25) X(Typist, 26) X(Waiter, 27)      \
                    X(Actor, 28) X(Actress, 29) X(Architect, 30) X(Artist, 31) X(BankManager, 32)  \
                        X(Businessman, 33) X(Chemist, 34) X(Dentist, 35) X(Doctor, 36)             \
                            X(Engineer, 37) X(Journalist, 38) X(Lawyer, 39) X(Pharmacist, 40)      \
                                X(Privateer, 41) X(Singer, 42) X(Barber, 43) X(Blacksmith, 44)     \
                                    X(Butcher, 45) X(Cabman, 46) X(Carpenter, 47) X(Furrier, 48)   \
                                        X(Gardener, 49) X(Liftman, 50) X(Locksmith, 51)            \
                                            X(Packer, 52) X(TextileWorker, 53) X(Trucker, 54)      \
                                                X(Welder, 55) X(Worker, 56) X(MetalWorker, 57)     \
                                                    X(Electrician, 58) X(Baker, 59) X(Servant, 60) \
                                                        X(Economist, 61) X(Storeman, 62)           \
                                                            X(Cobbler, 63) X(Conductor, 64)        \
                                                                X(Hunter, 65) X(Merchant, 66)
// clang-format on
