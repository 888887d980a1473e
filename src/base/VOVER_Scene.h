#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameSystemData.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

// The names of the game's scenes and the one way the game changes between them: single loads
// behind the loading spinner, additive overlays, and the long-lived scene "Persistent".
class VOVER_Scene {
public:
    using Chapter = GameSystemData::Chapter;

    static constexpr std::string_view DEMO_Game_Ch1 = "Game_Ch01_ExpoDemo";
    static constexpr std::string_view DEMO_Video_Outro = "DemoOutroVideo_EnginePlayer";
    static constexpr std::string_view Persistent = "Persistent";
    static constexpr std::string_view Prologue = "PrologueScene";
    static constexpr std::string_view PrologueCh2 = "PrologueSceneCh2";
    static constexpr std::string_view PrologueCh3 = "PrologueSceneCh3";
    static constexpr std::string_view PrologueCh4 = "PrologueSceneCh4";
    static constexpr std::string_view Epilogue = "EpilogueScene";
    static constexpr std::string_view Credits = "CreditsScene";
    static constexpr std::string_view Game_Ch1 = "Game_Ch01";
    static constexpr std::string_view Game_Ch2 = "Game_Ch02";
    static constexpr std::string_view Game_Ch3 = "Game_Ch03";
    static constexpr std::string_view Game_Ch4 = "Game_Ch04";
    static constexpr std::string_view Menu_CharacterCreation = "CharacterCreationMenu";
    static constexpr std::string_view Menu_Start = "MenuScreen";
    static constexpr std::string_view Menu_TutorialView = "TutorialMenue";
    static constexpr std::string_view Menu_Options = "OptionsMenue";
    static constexpr std::string_view Menu_GameMode = "GameModeMenu";
    static constexpr std::string_view Menu_LoadSavegame = "LoadingMenu";
    static constexpr std::string_view Mission_Results = "MapMissionResults";
    static constexpr std::string_view Week_End_Results = "WeekEndResults";
    static constexpr std::string_view Screen_HeatEvent = "HeatEventScreen";
    static constexpr std::string_view Screen_LowMoraleEvent = "LowMoraleEventScreen";
    static constexpr std::string_view Video_Intro = "Intro";
    static constexpr std::string_view Video_IntroCh2 = "IntroCh2";
    static constexpr std::string_view Video_IntroCh3 = "IntroCh3";
    static constexpr std::string_view Video_IntroCh4 = "IntroCh4";
    static constexpr std::string_view Video_Outro = "Outro";
    static constexpr std::string_view Screen_UsablePerks = "ChapterIntermediate";
    static constexpr std::string_view Screen_Chapter1 = "ChapterScreen";
    static constexpr std::string_view Screen_Chapter2 = "ChapterScreen_ch01_ch02";
    static constexpr std::string_view Screen_Chapter3 = "ChapterScreen_ch02_ch03";
    static constexpr std::string_view Screen_Chapter4 = "ChapterScreen_ch03_ch04";
    static constexpr std::string_view MissionEvent_Recreational = "RecreationalMissions";
    static constexpr std::string_view MissionEvent_Leader_Ch1 = "LeaderMissions_Ch1";
    static constexpr std::string_view MissionEvent_Leader_Ch2 = "LeaderMissions_Ch2";
    static constexpr std::string_view MissionEvent_Leader_Ch3 = "LeaderMissions_Ch3";
    static constexpr std::string_view MissionEvent_Leader_Ch4 = "LeaderMissions_Ch4";
    static constexpr std::string_view Player_DayToDay_Ch1 = "PlayerDayToDay";
    static constexpr std::string_view Player_DayToDay_Ch2 = "PlayerDayToDay_Ch2";
    static constexpr std::string_view Player_DayToDay_Ch3 = "PlayerDayToDay_Ch3";
    static constexpr std::string_view Player_DayToDay_Ch4 = "PlayerDayToDay_Ch4";
    static constexpr std::string_view Player_Prison_Ch1 = "PlayerInPrisonScene";
    static constexpr std::string_view Player_Prison_Ch2 = "PlayerInPrisonScene_ch2";
    static constexpr std::string_view Player_Prison_Ch3 = "PlayerInPrisonScene_ch3";
    static constexpr std::string_view Player_Prison_Ch4 = "PlayerInPrisonScene_ch4";
    static constexpr std::string_view Menue_EventDebug = "DebugMenue";
    static constexpr std::string_view kUndefined = "UNDEFINED";

    // Every name above, for the scene builders and the tests that check each one exists.
    static const std::vector<std::string_view>& AllNames();

    static inline std::shared_ptr<engine::AsyncOperation> persistentLoadingOperation;
    // Raised when the run is thrown away for the menu; the music player fades out on it.
    static inline engine::StaticEvent<> LeavingRun;

    // A name without a scene (a chapter selector's "UNDEFINED", a misspelt table entry) is
    // logged and refused with false: the current scene stays and no spinner is left up.
    static bool Load(std::string_view scene);
    static bool Load_Additional(std::string_view scene);
    static void UnLoad(std::string_view scene);
    static void Load_Persistent_DeleteDataController();
    static void LoadPersistentScene(bool allowActivation);
    static void StartPersistentScene();
    static void ClearPersistentScene();
    static void ForceLoadPersistentScene();
    static bool PersistentLoadingDone();

    static std::string ChapterIntroVideo(Chapter chapter);
    static std::string ChapterScreen(Chapter chapter);
    static std::string Player_DayToDay(Chapter chapter);
    static std::string PlayerInPrison(Chapter chapter);
    static std::string MissionEvent_Leader(Chapter chapter);
    static std::string Game(Chapter chapter);
    static std::string ChapterIntroVideo_CurrentChapter() {
        return ChapterIntroVideo(CurrentChapter());
    }
    static std::string ChapterScreen_CurrentChapter() { return ChapterScreen(CurrentChapter()); }
    static std::string PlayerDayToDay_CurrentChapter() { return Player_DayToDay(CurrentChapter()); }
    static std::string PlayerInPrison_CurrentChapter() { return PlayerInPrison(CurrentChapter()); }
    static std::string MissionEvent_Leader_CurrentChapter() {
        return MissionEvent_Leader(CurrentChapter());
    }
    static std::string Game_CurrentChapter() { return Game(CurrentChapter()); }

private:
    static Chapter CurrentChapter();
    static bool Known(std::string_view scene);
};
