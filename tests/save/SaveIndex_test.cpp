#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "support/SaveDurably.h"

namespace {

using Mode = GameSystemData::GameMode;
using SavePoint = SaveGame::SavePoint;

std::string SaveAs(SaveFixture& game, const std::string& group, Mode mode, int week, int minute) {
    game.Run(group, mode, week);
    game.SetClock(2025, 12, 18, 9, minute);
    EXPECT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    return game.controller->LastSaveGame();
}

std::vector<std::string> ListedNames(SaveGameSerialiser& serialiser) {
    std::vector<std::string> names;
    for (const SaveGameHeader& entry : serialiser.SaveGames())
        names.insert(names.end(), entry.saveGameName.begin(), entry.saveGameName.end());
    return names;
}

TEST(SaveIndex, theFirstStartWithoutASaveFolderHasAnEmptyIndexAndWritesNoFile) {
    engine::LogCapture log;
    SaveFixture game;
    EXPECT_TRUE(log.Contains("SaveGameHeader is null"));
    EXPECT_TRUE(game.serialiser->SaveGames().empty());
    game.Restart();
    EXPECT_FALSE(engine::Files::Exists(VOVER_File::DIR_SaveGames() + "header.yaml"));
}

TEST(SaveIndex, isWrittenAtQuitAndReadBackEqualWithoutARebuild) {
    SaveFixture game;
    game.controller->gameSystemData.GameIdentifier = 77;
    SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    SaveAs(game, "Gruppe A", Mode::History, 3, 1);
    SaveAs(game, "Gruppe B", Mode::Story, 2, 2);
    const std::string before = engine::Yaml::ToText(game.serialiser->innerSaveGame);
    engine::LogCapture log;
    game.Restart();
    EXPECT_EQ(engine::Yaml::ToText(game.serialiser->innerSaveGame), before);
    EXPECT_FALSE(log.Contains("Save Game header is empty"));
}

TEST(SaveIndex, isRebuiltAfterASaveWasDeletedByHand) {
    SaveFixture game;
    const std::string a1 = SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    const std::string b2 = SaveAs(game, "Gruppe B", Mode::History, 2, 1);
    const std::string a3 = SaveAs(game, "Gruppe A", Mode::History, 3, 2);
    engine::Files::Delete(game.Folder() + a3);
    engine::LogCapture log;
    game.Restart();
    EXPECT_TRUE(log.Contains("Save Game header is empty, reread save game header"));
    ASSERT_EQ(game.serialiser->SaveGames().size(), 2u);
    EXPECT_EQ(game.serialiser->SaveGames()[0].GroupName, "Gruppe B");
    EXPECT_EQ(game.serialiser->SaveGames()[1].saveGameName, std::vector<std::string>{a1});
    EXPECT_EQ(game.serialiser->SaveGames()[0].saveGameName, std::vector<std::string>{b2});
}

TEST(SaveIndex, isRebuiltWhenAFileWasSwappedForAnotherAtTheSameCount) {
    SaveFixture game;
    const std::string a1 = SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    const std::string b2 = SaveAs(game, "Gruppe B", Mode::History, 2, 1);
    const std::string copied = "autosave_19330206_2512190000.yaml";
    std::filesystem::copy_file(game.Folder() + b2, game.Folder() + copied);
    engine::Files::Delete(game.Folder() + b2);
    game.Restart();
    EXPECT_EQ(ListedNames(*game.serialiser), (std::vector<std::string>{copied, a1}));
}

TEST(SaveIndex, namesInTheIndexThatAreNoPlainFileNamesMakeItRebuilt) {
    SaveFixture game;
    const std::string a1 = SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    game.Restart();
    engine::Files::WriteText(
        VOVER_File::DIR_SaveGames() + "header.yaml",
        "SaveGameHeader:\n- GroupName: Gruppe A\n  GameMode: History\n  saveGameName:\n"
        "  - ../../prefs.yaml\n  saveIdentifier: 7\n");
    game.Restart(false);
    EXPECT_EQ(ListedNames(*game.serialiser), std::vector<std::string>{a1});
}

TEST(SaveIndex, anEntryWithoutIdentifierGetsOneStampedIntoItsFiles) {
    SaveFixture game;
    game.controller->gameSystemData.GameIdentifier = 0;
    const std::string a1 = SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    const std::string a2 = SaveAs(game, "Gruppe A", Mode::History, 3, 1);
    ASSERT_EQ(game.serialiser->SaveGames()[0].saveIdentifier, 0);
    game.Restart();
    const int identifier = game.serialiser->SaveGames()[0].saveIdentifier;
    EXPECT_GE(identifier, 1000);
    EXPECT_LE(identifier, 9998);
    for (const std::string& name : {a1, a2}) {
        std::optional<SaveGame> save = SaveGameSerialiser::PreLoad(name);
        ASSERT_TRUE(save) << name;
        EXPECT_EQ(save->dataControllerSerialisation.gameSystemData.GameIdentifier, identifier);
    }
}

TEST(SaveIndex, anIndexFileLargerThanAnyIndexIsNotReadButRebuiltFromTheSaves) {
    SaveFixture game;
    const std::string a1 = SaveAs(game, "Gruppe A", Mode::History, 1, 0);
    game.Restart();
    const std::string header = VOVER_File::DIR_SaveGames() + "header.yaml";
    std::string text = *engine::Files::ReadText(header);
    text += "# " + std::string(SaveGameSerialiser::kMaxHeaderBytes, 'x') + "\n";
    ASSERT_TRUE(engine::Files::WriteText(header, text));
    engine::LogCapture log;
    game.Restart(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "larger than an index can be"));
    EXPECT_EQ(ListedNames(*game.serialiser), std::vector<std::string>{a1});
}

}  // namespace
