#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "SaveFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "save/SaveFileCheck.h"
#include "support/SaveDurably.h"

namespace {

using Mode = GameSystemData::GameMode;
using SavePoint = SaveGame::SavePoint;

std::string WriteLateSave(SaveFixture& game) {
    game.FillLateChapterRun(6);
    EXPECT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    return *engine::Files::ReadText(game.Folder() + game.controller->LastSaveGame());
}

std::string WithoutCheckLine(const std::string& text) {
    return text.substr(0, text.rfind(SaveFileCheck::kPrefix));
}

std::string Resealed(std::string text) {
    text = WithoutCheckLine(text);
    SaveFileCheck::Seal(text);
    return text;
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// The first `share` of the lines, and at least the check line and the line before it gone.
std::string FirstLines(const std::string& text, double share) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') ends.push_back(i + 1);
    std::size_t keep = static_cast<std::size_t>(static_cast<double>(ends.size()) * share);
    keep = std::max<std::size_t>(1, std::min(keep, ends.size() - 2));
    return text.substr(0, ends[keep - 1]);
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> make;
    const char* why;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedSave : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, isRefusedLeftInPlaceAndThePlayerIsTold) {
    SaveFixture game;
    const std::string damaged = GetParam().make(WriteLateSave(game));
    const std::string name = "autosave_19330306_2512171845.yaml";
    ASSERT_TRUE(engine::Files::WriteText(game.Folder() + name, damaged));
    game.controller->SetLastSaveGame(name);
    std::vector<std::string> told;
    SaveGameSerialiser::Refused.Subscribe([&](std::string_view file) { told.emplace_back(file); });

    engine::LogCapture log;
    EXPECT_FALSE(SaveGameSerialiser::PreLoad(name));
    EXPECT_FALSE(game.serialiser->Load(name));
    EXPECT_TRUE(log.Contains(GetParam().why)) << GetParam().name;
    EXPECT_TRUE(log.Contains("Savegame unusable"));
    EXPECT_EQ(told, std::vector<std::string>{name});
    EXPECT_EQ(GameIO::GetString("LastSaveGame"), "NONE");

    game.Restart();
    for (const SaveGameHeader& entry : game.serialiser->SaveGames())
        EXPECT_EQ(std::count(entry.saveGameName.begin(), entry.saveGameName.end(), name), 0);
    EXPECT_NE(game.serialiser->ContinueFileName(), name);
    EXPECT_EQ(engine::Files::ReadText(game.Folder() + name), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    EachDamage, DamagedSave,
    ::testing::Values(
        Damage{"cutAtFivePercent", [](const std::string& t) { return FirstLines(t, 0.05); },
               "it was cut short"},
        Damage{"cutAtHalf", [](const std::string& t) { return FirstLines(t, 0.5); },
               "it was cut short"},
        Damage{"cutAtNinetyNinePercent", [](const std::string& t) { return FirstLines(t, 0.99); },
               "it was cut short"},
        Damage{"cutInsideALine", [](const std::string& t) { return t.substr(0, t.size() / 2 + 3); },
               "Savegame couldn't be loaded"},
        Damage{"onlyAVersion", [](const std::string&) { return std::string("version: 1\n"); },
               "ends before 'savePoint'"},
        Damage{"duplicateKey",
               [](const std::string& t) { return WithoutCheckLine(t) + "meetingOutcomes: x\n"; },
               "duplicate key 'meetingOutcomes'"},
        Damage{"secondDocument",
               [](const std::string& t) { return WithoutCheckLine(t) + "---\nversion: 1\n"; },
               "a second YAML document"},
        Damage{"documentAfterTheCheckLine",
               [](const std::string& t) { return t + "---\nversion: 1\n"; },
               "text follows its check line"},
        Damage{"editedByHand",
               [](const std::string& t) { return Replaced(t, "morale: 47", "morale: 99"); },
               "does not match its check line"},
        Damage{"oversized",
               [](const std::string& t) {
                   return WithoutCheckLine(t) + "# " + std::string(9u << 20, 'x') + "\n";
               },
               "more than a save can be"},
        Damage{"binary",
               [](const std::string&) { return std::string("\x01\x02\xfe\xff\x00\x7f", 6); },
               "invalid YAML"},
        Damage{"personIdAtTheIntegerLimit",
               [](const std::string& t) {
                   const std::size_t at = t.find("charID: ");
                   const std::size_t end = t.find('\n', at);
                   return Resealed(t.substr(0, at) + "charID: 2147483647" + t.substr(end));
               },
               "beyond what a run can reach"},
        Damage{"sealedWithOnlyAVersion",
               [](const std::string&) { return Resealed("version: 1\n"); },
               "ends before 'savePoint'"},
        Damage{"aNewerVersion",
               [](const std::string& t) {
                   return Resealed(Replaced(t, "version: 1\n", "version: 9\n"));
               },
               "is of save version 9, which this game cannot read"},
        Damage{"aNegativeVersion",
               [](const std::string& t) {
                   return Resealed(Replaced(t, "version: 1\n", "version: -5\n"));
               },
               "is of save version -5"},
        Damage{"savedAtNoResumePoint",
               [](const std::string& t) {
                   return Resealed(
                       Replaced(t, "savePoint: AfterWeekOpeningEvents", "savePoint: Done"));
               },
               "no point that play can resume from"},
        Damage{"twoPersonsWithOneId",
               [](const std::string& t) {
                   const std::size_t first = t.find("charID: ");
                   const std::size_t firstEnd = t.find('\n', first);
                   const std::size_t second = t.find("charID: ", firstEnd);
                   const std::size_t secondEnd = t.find('\n', second);
                   return Resealed(t.substr(0, second) + t.substr(first, firstEnd - first) +
                                   t.substr(secondEnd));
               },
               "two persons share the id"},
        Damage{"hugeGroupName",
               [](const std::string& t) {
                   return Resealed(Replaced(t, "groupName: Kessler-Vogt-Gruppe",
                                            "groupName: " + std::string(5000, 'K')));
               },
               "a group name of 5000 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveIntegrity, aWrittenSaveEndsWithItsCheckLineAndAnOlderFileWithoutOneStillLoads) {
    SaveFixture game;
    const std::string text = WriteLateSave(game);
    const std::string name = game.controller->LastSaveGame();
    std::string why;
    EXPECT_EQ(SaveFileCheck::Verify(text, why), SaveFileCheck::Result::Sealed) << why;
    EXPECT_EQ(text.find('\n', text.rfind(SaveFileCheck::kPrefix)), text.size() - 1);
    {
        engine::LogCapture log;
        ASSERT_TRUE(game.serialiser->Load(name));
        EXPECT_FALSE(log.Contains("carries no check line"));
    }
    EXPECT_EQ(game.controller->gameSystemData.morale, 47);

    const std::string older = "autosave_19330130_2512171700.yaml";
    ASSERT_TRUE(engine::Files::WriteText(game.Folder() + older, WithoutCheckLine(text)));
    engine::LogCapture log;
    ASSERT_TRUE(game.serialiser->Load(older));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "carries no check line"));
    EXPECT_EQ(game.controller->allMemberData.size(), 8u);
}

std::string SaveAt(SaveFixture& game, const std::string& group, int identifier) {
    game.Run(group, Mode::History, 5);
    game.controller->gameSystemData.GameIdentifier = identifier;
    EXPECT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    return game.controller->LastSaveGame();
}

TEST(SaveNames, twoGroupsSavingInOneMinuteKeepBothFilesAndAGroupReplacesOnlyItsOwn) {
    SaveFixture game;
    game.Run("Gruppe A", Mode::History, 5);
    const std::string plain = SaveGameSerialiser::NewSaveFileName();
    const std::string a = SaveAt(game, "Gruppe A", 1111);
    const std::string b = SaveAt(game, "Gruppe B", 2222);
    EXPECT_EQ(a, plain);
    EXPECT_EQ(b, plain.substr(0, plain.size() - 5) + "_2.yaml");
    EXPECT_EQ(game.Files(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(SaveGameSerialiser::PreLoad(a)->dataControllerSerialisation.gameSystemData.groupName,
              "Gruppe A");
    EXPECT_EQ(SaveGameSerialiser::PreLoad(b)->dataControllerSerialisation.gameSystemData.groupName,
              "Gruppe B");

    // The same run in the same minute replaces its own file, as it always did.
    game.controller->gameSystemData.morale = 12;
    EXPECT_EQ(SaveAt(game, "Gruppe A", 1111), a);
    EXPECT_EQ(game.Files().size(), 2u);

    // Another run of the same name and mode, or a file that cannot be read, is not replaced.
    EXPECT_EQ(SaveAt(game, "Gruppe A", 3333), plain.substr(0, plain.size() - 5) + "_3.yaml");
    ASSERT_TRUE(engine::Files::WriteText(game.Folder() + a, "version: 1\n"));
    EXPECT_NE(SaveAt(game, "Gruppe A", 1111), a);
    EXPECT_EQ(engine::Files::ReadText(game.Folder() + a), "version: 1\n");

    engine::LogCapture log;
    game.Restart();
    std::vector<std::string> groups;
    for (const SaveGameHeader& entry : game.serialiser->SaveGames())
        groups.push_back(entry.GroupName);
    EXPECT_NE(std::find(groups.begin(), groups.end(), "Gruppe B"), groups.end());
    EXPECT_NE(std::find(groups.begin(), groups.end(), "Gruppe A"), groups.end());
}

TEST(SaveNames, suffixedNamesSortRightAfterThePlainNameOfTheirMinute) {
    const std::string keys[] = {
        SaveGameSerialiser::SortKey("Slot_0/autosave_19330130_2512171829.yaml"),
        SaveGameSerialiser::SortKey("Slot_0/autosave_19330130_2512171830.yaml"),
        SaveGameSerialiser::SortKey("Slot_0/autosave_19330130_2512171830_2.yaml"),
        SaveGameSerialiser::SortKey("Slot_0/autosave_19330130_2512171830_10.yaml"),
        SaveGameSerialiser::SortKey("Slot_0/autosave_19330130_2512171831.yaml")};
    for (std::size_t i = 1; i < std::size(keys); ++i) EXPECT_LT(keys[i - 1], keys[i]) << i;
}

TEST(SaveContinue, survivesAKillBetweenASaveAndTheNextStart) {
    SaveFixture game;
    game.Run("Gruppe R", Mode::Resistance, 2);
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string first = game.controller->LastSaveGame();
    game.Run("Gruppe R", Mode::Resistance, 3);
    game.SetClock(2025, 12, 17, 18, 45);
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string second = game.controller->LastSaveGame();
    ASSERT_FALSE(game.FileThere(first)) << "the retention rule removed the older save";

    game.Restart(false);
    EXPECT_EQ(game.controller->LastSaveGame(), second);
    EXPECT_EQ(game.serialiser->ContinueFileName(), second);
    ASSERT_TRUE(game.serialiser->Load(game.serialiser->ContinueFileName()));
    EXPECT_EQ(game.controller->week, 3);
}

TEST(SaveContinue, fallsBackToTheNewestSaveOfTheLastGroupWhenTheStoredNameIsGone) {
    SaveFixture game;
    game.Run("Gruppe A", Mode::History, 2);
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    game.Run("Gruppe B", Mode::History, 3);
    game.SetClock(2025, 12, 17, 18, 45);
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string newest = game.controller->LastSaveGame();

    const std::string cases[] = {"autosave_19330101_2401010000.yaml", "NONE", ""};
    for (const std::string& stored : cases) {
        game.controller->SetLastSaveGame(stored);
        EXPECT_EQ(game.serialiser->ContinueFileName(), newest) << stored;
    }
    // The newest file damaged: nothing of that group is offered.
    ASSERT_TRUE(engine::Files::WriteText(game.Folder() + newest, "version: 1\n"));
    EXPECT_EQ(game.serialiser->ContinueFileName(), "");
}

}  // namespace
