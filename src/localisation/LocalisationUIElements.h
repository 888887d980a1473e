#pragma once

// The elements of each interface area; a row id of the interface table is
// "<Cathegory>_<Element>", and the values index the area's strings.
// clang-format off
#define LOCA_UI_CATHEGORY_VALUES(X)                                                       \
    X(Action, 0)                                                                          \
    X(Base, 1) X(CharacterSelection, 2) X(CityMap, 3) X(Start, 4) X(HQ, 5) X(Calendar, 6) \
        X(Tooltip, 7) X(MissionResult, 8) X(Log, 9) X(Option, 10) X(WeekSumUp, 11) X(Degree, 12)
// clang-format on
// clang-format off
#define LOCA_UI_ACTION_VALUES(X)                                                                \
    X(RequiredSkill, 0)                                                                         \
    X(RequiredItem, 1) X(RequiredMembers, 2) X(MemberBoni, 3) X(MemberMali, 4)                  \
        X(DurationInWeeks, 5) X(Gains, 6) X(Unlocks, 7) X(Morale, 8) X(ChanceOfSuccess, 9)      \
            X(Risk, 10) X(MemberIsRequired, 11) X(MemberIsOptional, 12) X(MissionInventory, 13) \
                X(Assign, 14) X(Cancel, 15)
// clang-format on
// clang-format off
#define LOCA_UI_BASE_VALUES(X)                                                               \
    X(Yes, 0)                                                                                \
    X(No, 1) X(Close, 2) X(Cancel, 3) X(Continue, 4) X(EndOfScene, 5) X(Back, 6) X(Leave, 7) \
        X(Confirm, 8) X(ConfirmText, 9) X(Delete, 10) X(LoadingHistory, 11)                  \
            X(DeletePermanentlyConfirm, 12)
// clang-format on
// clang-format off
#define LOCA_UI_CHARACTER_SELECTION_VALUES(X)                                              \
    X(Hair, 0)                                                                             \
    X(Eyes, 1) X(Shape, 2) X(Nose, 3) X(Mouth, 4) X(Beard, 5) X(Accessoire, 6) X(Dress, 7) \
        X(NewCharacter, 8) X(StartGame, 9) X(FlavorText, 10)
// clang-format on
// clang-format off
#define LOCA_UI_CITY_MAP_VALUES(X)                                                         \
    X(Moralebar, 0)                                                                        \
    X(Supporters, 1) X(InventoryHQTitle, 2) X(InventoryHQSort, 3) X(InventoryHQTrash, 4)   \
        X(InventoryExcessPush, 5) X(InventoryExcessTitle, 6) X(InventoryExcessTrashAll, 7) \
            X(EndPlanning, 8) X(SAmember, 9)
// clang-format on
// clang-format off
#define LOCA_UI_START_VALUES(X)                                                                 \
    X(LoadGame, 0)                                                                              \
    X(NewGame, 1) X(Intro, 2) X(Tutorials, 3) X(Resume, 4) X(Restart, 5) X(Quit, 6) X(GotIt, 7) \
        X(Credits, 8) X(LoadSaveGame, 9) X(Options, 10) X(Outro, 11) X(Videos, 12)              \
            X(ReturnToMainMenu, 13) X(Language, 14) X(GameTitle, 15) X(GameSubtitle, 16)
// clang-format on
// clang-format off
#define LOCA_UI_HQ_VALUES(X)                                                          \
    X(TagHireMember, 0)                                                               \
    X(TagPlanMissions, 1) X(TagReadNews, 2) X(HireMemberTitle, 3) X(HireMemberAge, 4) \
        X(HireMemberNoCandidate, 5) X(NewsPictureCaption, 6) X(HireMemberConfirm, 7)    \
            X(GoalChapter, 8) X(GoalSupporters, 9)
// clang-format on
// clang-format off
#define LOCA_UI_TOOLTIP_VALUES(X)                                                             \
    X(Energy, 0)                                                                              \
    X(Mission, 1) X(UnknownMission, 2) X(MemberBusyFor, 3) X(MemberExhausted, 4)              \
        X(MemberInjuredFor, 5) X(StatusFreePeople, 6) X(StatusMissItems, 7)                   \
            X(StatusMissMembers, 8) X(StatusMissLeader, 9) X(StatusPlanned, 10)               \
                X(StatusPreparation, 11) X(StatusRunning, 12) X(SuppliedFor, 13) X(Needs, 14) \
                    X(Arrested, 15) X(Injured, 16) X(StatusFreePerson, 17) X(Loyalty, 18)
// clang-format on
// clang-format off
#define LOCA_UI_MISSION_RESULT_VALUES(X) \
    X(ChoiceEnforce, 0)                  \
    X(ChoiceFlee, 1) X(ChoiceHide, 2) X(MissionResults, 3) X(WeekResults, 4) X(Disruption, 5) \
        X(NextMission, 6) X(EndTurn, 7)
// clang-format on
// clang-format off
#define LOCA_UI_LOG_VALUES(X)                                                          \
    X(GameSaved, 0)                                                                    \
    X(HideoutSupplyNeed, 1) X(MemberDied, 2) X(MemberInjured, 3) X(MissionUnlocked, 4) \
        X(NewContact, 5)
// clang-format on
// clang-format off
#define LOCA_UI_OPTION_VALUES(X)                                                              \
    X(GameMode, 0)                                                                            \
    X(TutorialsOnOff, 1) X(AlternateMode, 2) X(ResistanceMode, 3) X(StoryMode, 4)             \
        X(HistoryMode, 5) X(Settings, 6) X(Video, 7) X(Audio, 8) X(ControllerLayout, 9)       \
            X(MouseOverTooltips, 10) X(TooltipAfter, 11) X(Resolution, 12) X(Fullscreen, 13)  \
                X(VolumeMaster, 14) X(VolumeMusic, 15) X(VolumeAtmosphere, 16)                \
                    X(VolumeUserInterface, 17) X(Hardcore, 18) X(VolumeSFX, 19)               \
                        X(ResolutionConfirm, 20) X(Subtitles, 21) X(QTE, 22) X(Swastikas, 23) \
                            X(AudioLanguage, 24) X(LanguageOptionGerman, 25)                  \
                                X(LanguageOptionEnglish, 26) X(LanguageInMainMenu, 27)
// clang-format on
// clang-format off
#define LOCA_UI_WEEK_SUM_UP_VALUES(X) \
    X(weeklyDecline, 0)               \
    X(missions, 1) X(events, 2) X(arrests, 3) X(deaths, 4) X(releases, 5) X(total, 6)
// clang-format on
// clang-format off
#define LOCA_UI_DEGREE_VALUES(X)                                                                   \
    X(NONE, 0)                                                                                     \
    X(none, 1) X(veryLow, 2) X(medium, 3) X(high, 4) X(veryHigh, 5) X(extreme, 6) X(unprepared, 7) \
        X(poorly, 8) X(adequate, 9) X(well, 10) X(veryWell, 11) X(excellent, 12) X(low, 13)
// clang-format on
