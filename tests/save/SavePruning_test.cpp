#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "support/SaveDurably.h"

namespace {

using Mode = GameSystemData::GameMode;
using SavePoint = SaveGame::SavePoint;

// Saves one week of a run at its own minute and gives back the file's name.
std::string SaveWeek(SaveFixture& game, const std::string& group, Mode mode, int week, int minute) {
    game.Run(group, mode, week);
    game.SetClock(2025, 12, 17, 18, minute);
    EXPECT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    return game.controller->LastSaveGame();
}

TEST(SaveNames, carryTheWeeksDateAndTheDevicesMinute) {
    SaveFixture game;
    game.Run("Rote Kapelle", Mode::History, 1);
    EXPECT_EQ(SaveGameSerialiser::NewSaveFileName(), "autosave_19330130_2512171830.yaml");
}

TEST(SavePruning, keepsFirstWeekSavesAndLeavesOtherGroupsAndModesAlone) {
    SaveFixture game;
    const std::string historyWeek1 = SaveWeek(game, "Gruppe A", Mode::History, 1, 0);
    const std::string storyWeek1 = SaveWeek(game, "Gruppe A", Mode::Story, 1, 1);
    const std::string otherWeek3 = SaveWeek(game, "Gruppe B", Mode::History, 3, 2);
    const std::string storyWeek4 = SaveWeek(game, "Gruppe A", Mode::Story, 4, 3);
    const std::string historyWeek2 = SaveWeek(game, "Gruppe A", Mode::History, 2, 4);
    const std::string historyWeek3 = SaveWeek(game, "Gruppe A", Mode::History, 3, 5);

    EXPECT_TRUE(game.FileThere(historyWeek1));
    EXPECT_FALSE(game.FileThere(historyWeek2));
    EXPECT_TRUE(game.FileThere(historyWeek3));
    EXPECT_TRUE(game.FileThere(storyWeek1));
    EXPECT_TRUE(game.FileThere(storyWeek4));
    EXPECT_TRUE(game.FileThere(otherWeek3));

    std::map<std::pair<std::string, Mode>, std::vector<std::string>> index;
    for (const SaveGameHeader& entry : game.serialiser->SaveGames())
        index[{entry.GroupName, entry.GameMode}] = entry.saveGameName;
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ((index[{"Gruppe A", Mode::History}]),
              (std::vector<std::string>{historyWeek3, historyWeek1}));
    EXPECT_EQ((index[{"Gruppe A", Mode::Story}]),
              (std::vector<std::string>{storyWeek4, storyWeek1}));
    EXPECT_EQ((index[{"Gruppe B", Mode::History}]), (std::vector<std::string>{otherWeek3}));
    EXPECT_EQ(game.serialiser->SaveGames().front().GroupName, "Gruppe A");
    EXPECT_EQ(game.serialiser->SaveGames().front().GameMode, Mode::History);
}

TEST(SavePruning, aSaveOfTheSameDateGoesEvenInTheFirstWeek) {
    SaveFixture game;
    const std::string first = SaveWeek(game, "Gruppe A", Mode::History, 1, 10);
    const std::string again = SaveWeek(game, "Gruppe A", Mode::History, 1, 11);
    EXPECT_FALSE(game.FileThere(first));
    EXPECT_TRUE(game.FileThere(again));
    EXPECT_EQ(game.Files(), std::vector<std::string>{again});
}

TEST(SavePruning, twoSavesInOneMinuteShareTheFileAndTheIndexListsItOnce) {
    SaveFixture game;
    const std::string first = SaveWeek(game, "Gruppe A", Mode::History, 5, 20);
    const std::string second = SaveWeek(game, "Gruppe A", Mode::History, 5, 20);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(game.FileThere(second));
    ASSERT_EQ(game.serialiser->SaveGames().size(), 1u);
    EXPECT_EQ(game.serialiser->SaveGames()[0].saveGameName, std::vector<std::string>{second});
}

TEST(SavePruning, theOneSaveModeKeepsOnlyTheNewestSaveOfTheGroup) {
    SaveFixture game;
    const std::string other = SaveWeek(game, "Gruppe A", Mode::History, 2, 30);
    const std::string week1 = SaveWeek(game, "Gruppe A", Mode::Resistance, 1, 31);
    const std::string week2 = SaveWeek(game, "Gruppe A", Mode::Resistance, 2, 32);
    const std::string week3 = SaveWeek(game, "Gruppe A", Mode::Resistance, 3, 33);
    EXPECT_FALSE(game.FileThere(week1));
    EXPECT_FALSE(game.FileThere(week2));
    EXPECT_TRUE(game.FileThere(week3));
    EXPECT_TRUE(game.FileThere(other));
    for (const SaveGameHeader& entry : game.serialiser->SaveGames()) {
        if (entry.GameMode == Mode::Resistance) {
            EXPECT_EQ(entry.saveGameName, std::vector<std::string>{week3});
        }
    }
}

TEST(SavePruning, theEndOfARunRemovesItsOneSaveButNotAnotherGroups) {
    SaveFixture game;
    const std::string mine = SaveWeek(game, "Gruppe A", Mode::Resistance, 4, 40);
    SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
    EXPECT_FALSE(game.FileThere(mine));

    const std::string theirs = SaveWeek(game, "Gruppe B", Mode::Resistance, 4, 41);
    game.Run("Gruppe C", Mode::Resistance, 4);
    SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
    EXPECT_TRUE(game.FileThere(theirs));
}

}  // namespace
