#pragma once

#include <array>
#include <string>

#include "engine/core/Enum.h"

#define GAME_CHAPTER_VALUES(X) X(Chapter1, 0) X(Chapter2, 1) X(Chapter3, 2) X(Chapter4, 3)
#define GAME_MODE_VALUES(X) X(NONE, 0) X(Resistance, 1) X(History, 2) X(Story, 3)

// The run's global numbers, owned by the central controller and replaced wholesale on load.
class GameSystemData {
public:
    ENGINE_NESTED_ENUM(Chapter, int, GAME_CHAPTER_VALUES)
    ENGINE_NESTED_ENUM(GameMode, int, GAME_MODE_VALUES)

    static constexpr int SIZE_missionInventory = 4;
    static constexpr int MAX_candidateList = 3;
    static constexpr int MAX_arrestsBeforeGameOver = 2;
    static constexpr int MAX_DistrictThreatLevel = 3;
    static constexpr int MIN_Age = 18;
    static constexpr int MAX_Age = 70;
    static constexpr int MAX_SkillCap = 10;
    static constexpr int DEFAULT_WoundedWeeks = 2;

    std::string groupName;
    Chapter gameChapter = Chapter::Chapter1;
    GameMode gameMode = GameMode::Resistance;
    int GameIdentifier = 0;
    int supporter = 0;
    int supportGoal = 0;
    std::array<int, 3> supportAfterChapter{};
    int morale = 0;
    int weeklyDeductedMorale = -10;
    int weeklyEnergyReturn = 10;
    bool hardMode = false;
    int fame = 0;
    int mostMembersHad = 0;
    int mostSupportHad = 0;
    int peopleSaved = 0;
    float regularSupportLossinPercent = 5;
    int thresholdLevelTwo = 300;
    int thresholdLevelThree = 600;
    int thresholdLevelFour = 1200;
    int thresholdLevelFive = 2400;
    bool hideOut = false;
    bool workShop = false;

    int Supporter() const { return supporter; }
    // Never below 0; runs the controller's milestone check and announces the new count.
    void SetSupporter(int value);

    // The saved fields in order; the weekly energy return and hard mode are not among them.
    template <class V>
    void Fields(V& v) {
        v("groupName", groupName);
        v("gameChapter", gameChapter);
        v("gameMode", gameMode);
        v("GameIdentifier", GameIdentifier);
        v("supporter", supporter);
        v("supportGoal", supportGoal);
        v("supportAfterChapter", supportAfterChapter);
        v("morale", morale);
        v("weeklyDeductedMorale", weeklyDeductedMorale);
        v("fame", fame);
        v("mostMembersHad", mostMembersHad);
        v("mostSupportHad", mostSupportHad);
        v("peopleSaved", peopleSaved);
        v("regularSupportLossinPercent", regularSupportLossinPercent);
        v("thresholdLevelTwo", thresholdLevelTwo);
        v("thresholdLevelThree", thresholdLevelThree);
        v("thresholdLevelFour", thresholdLevelFour);
        v("thresholdLevelFive", thresholdLevelFive);
        v("hideOut", hideOut);
        v("workShop", workShop);
    }
};
