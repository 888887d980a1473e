/*
 * Checks what happens to save files and to the running game when a save or a load goes wrong, and
 * that stored sample files still load. PutFixture copies a sample into the slot folder under the
 * name a test then loads. Writes are made to fail in two ways, by the writeFile hook and by
 * FileSizeLimit on the real write; after either, the earlier file must be whole and the only one
 * listed. After a failed load the old controller stays until the driver runs on and a fresh one
 * comes up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "SaveFixture.h"
#include "base/LoadingSymbol.h"
#include "engine/io/FileSizeLimit.h"
#include "game/DataController.h"
#include "game/StartKessarGame.h"
#include "platform/PlatformManagerBase.h"
#include "support/SaveDurably.h"

namespace {

using Mode = GameSystemData::GameMode;
using SavePoint = SaveGame::SavePoint;

std::string Fixture(const std::string& name) {
    return ContentSource::SourceDir() + "/tests/save/fixtures/" + name;
}

void PutFixture(SaveFixture& game, const std::string& fixture, const std::string& as) {
    std::filesystem::create_directories(game.Folder());
    std::filesystem::copy_file(Fixture(fixture), game.Folder() + as,
                               std::filesystem::copy_options::overwrite_existing);
}

TEST(SaveSafety, aFailingWriteKeepsThePreviousSaveLoadableAndPrunesNothing) {
    SaveFixture game;
    game.Run("Gruppe A", Mode::History, 2);
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string previous = game.controller->LastSaveGame();
    // The index is kept as text so that an entry added or pruned by the failing save shows as a
    // difference.
    const std::string indexBefore = engine::Yaml::ToText(game.serialiser->innerSaveGame);

    // The write dies half way, as a full disk or a crash would leave it.
    SaveGameSerialiser::writeFile = [](const std::string& path, std::string_view bytes) {
        // Half the bytes go to a file next to the target and the target itself is not touched; the
        // failure is then told through the result.
        engine::Files::WriteText(path + ".tmp-interrupted", bytes.substr(0, bytes.size() / 2));
        return engine::IoResult::Failure("No space left on device");
    };
    // Week 3 and a later clock make this a different save from the first, which holds week 2; the
    // load at the end must find 2.
    game.Run("Gruppe A", Mode::History, 3);
    game.SetClock(2025, 12, 17, 19, 0);
    engine::LogCapture log;
    int told = 0;
    SaveGameSerialiser::SaveFailed.Subscribe([&] { ++told; });
    EXPECT_FALSE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be written"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(game.controller->LastSaveGame(), previous);
    EXPECT_EQ(engine::Yaml::ToText(game.serialiser->innerSaveGame), indexBefore);
    EXPECT_EQ(game.Files(), std::vector<std::string>{previous});

    SaveGameSerialiser::writeFile = nullptr;
    game.Restart();
    EXPECT_EQ(game.controller->LastSaveGame(), previous);
    ASSERT_TRUE(game.serialiser->Load(previous));
    EXPECT_EQ(game.controller->week, 2);
}

using engine::FileSizeLimit;

TEST(SaveSafety, theRealAtomicWriteFailingLeavesTheOldFileWhole) {
    SaveFixture game;
    game.FillLateChapterRun(6);
    const std::string name = SaveGameSerialiser::NewSaveFileName();
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string before = *engine::Files::ReadText(game.Folder() + name);
    // A changed value makes the second save's text differ, so an overwritten file would not
    // compare equal to the first.
    game.controller->gameSystemData.morale = 3;
    bool saved = true;
    {
        // The limit is half the earlier file's size and lasts to the closing brace, so the reads
        // below run without it.
        FileSizeLimit limit(before.size() / 2);
        saved = SaveDurably(SavePoint::AfterWeekOpeningEvents);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(*engine::Files::ReadText(game.Folder() + name), before);
    EXPECT_EQ(game.Files(), std::vector<std::string>{name});
}

// A sample file and a piece of text the log must hold once it is refused. The name "missing" means
// no file at all: the test then copies nothing.
struct UnusableCase {
    const char* fixture;
    const char* why;
};

void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.fixture; }

class UnusableSave : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableSave, loadsNothingAndReturnsToPersistent) {
    SaveFixture game;
    game.Run("Lebende-Gruppe", Mode::History, 6);
    const std::string name = "autosave_19330306_2512171830.yaml";
    if (std::string(GetParam().fixture) != "missing") PutFixture(game, GetParam().fixture, name);
    game.controller->SetLastSaveGame(name);
    DataController* old = game.controller;
    // oldRef turns empty once the old controller is destroyed, which the wait below relies on; the
    // bare pointer old is good only until the driver runs.
    engine::Ref<DataController> oldRef(old);
    engine::LogCapture log;

    EXPECT_FALSE(game.serialiser->Load(name));
    EXPECT_FALSE(LoadingSymbol::instance && LoadingSymbol::instance->active);
    EXPECT_TRUE(log.Contains("Savegame unusable"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Save\tSavegame couldn't be loaded!\n\t"));
    EXPECT_TRUE(log.Contains(GetParam().why)) << GetParam().fixture;
    // Right after the failed load the old run still has its group and week: nothing from the file
    // has got into it.
    EXPECT_EQ(old->gameSystemData.groupName, "Lebende-Gruppe");
    EXPECT_EQ(old->week, 6);
    EXPECT_EQ(GameIO::GetString("LastSaveGame"), "NONE");
    EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::Done);

    // The return to a fresh run happens while the driver runs: the old controller must be gone and
    // the new one fully loaded.
    game.driver.RunUntil(
        [&] {
            return !oldRef.Get() && DataController::instance.Get() &&
                   DataController::instance.Get()->fullyLoaded;
        },
        120);
    EXPECT_FALSE(oldRef.Get());
    DataController* fresh = DataController::instance.Get();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->gameSystemData.groupName, "Lebende-Gruppe");
    EXPECT_EQ(fresh->week, 1);
    EXPECT_EQ(fresh->LastSaveGame(), "NONE");
}

INSTANTIATE_TEST_SUITE_P(EachKind, UnusableSave,
                         ::testing::Values(UnusableCase{"not_yaml.yaml", "line"},
                                           UnusableCase{"unknown_key.yaml", "favouriteColour"},
                                           UnusableCase{"wrong_type.yaml", "week"},
                                           UnusableCase{"unknown_member_name.yaml", "savePoint"},
                                           UnusableCase{"too_many_lists.yaml", "persecutedLists"},
                                           UnusableCase{"missing", "Couldn't find"}),
                         [](const auto& info) {
                             // The part before the dot becomes the test name, which may not hold a
                             // dot: not_yaml.yaml gives not_yaml. Without a dot find returns npos
                             // and substr keeps the whole name, as for missing.
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

TEST(SaveSafety, hostileLastSaveGameNamesAreRefusedAsPaths) {
    SaveFixture game;
    game.Run("Gruppe A", Mode::Resistance, 4);
    // Files the hostile names would reach if they became paths.
    const std::string outside = SaveGameSerialiser::SlotFolderPath(0) + "../x";
    std::filesystem::create_directories(game.Folder());
    PutFixture(game, "after_week_opening.yaml", "../x");
    const std::string absolute = game.paths.Root() + "/absolute.yaml";
    std::filesystem::copy_file(Fixture("after_week_opening.yaml"), absolute);

    // Each name goes through the existence check, the preload and three ways to delete. The file
    // at ../x does exist, so a false from SaveExists comes from the name and not from an absent
    // file.
    for (const std::string& hostile : {std::string("../x"), absolute, std::string("..")}) {
        game.controller->SetLastSaveGame(hostile);
        SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
        EXPECT_TRUE(engine::Files::Exists(outside)) << hostile;
        EXPECT_TRUE(engine::Files::Exists(absolute)) << hostile;
        EXPECT_FALSE(SaveGameSerialiser::SaveExists(0, hostile)) << hostile;
        EXPECT_FALSE(SaveGameSerialiser::PreLoad(hostile)) << hostile;
        SaveGameSerialiser::DeleteSave(hostile);
        SaveGameSerialiser::DeleteSaveGameWithHeaderEntry(hostile, "Gruppe A");
        EXPECT_TRUE(engine::Files::Exists(outside)) << hostile;
        EXPECT_TRUE(engine::Files::Exists(absolute)) << hostile;
    }
    engine::LogCapture log;
    EXPECT_FALSE(game.serialiser->Load("../x"));
    EXPECT_TRUE(log.Contains("Savegame unusable"));
    EXPECT_TRUE(engine::Files::Exists(outside));
}

TEST(SaveFixtures, theValidFilesLoadAtTheirSavePoints) {
    SaveFixture game;
    PutFixture(game, "after_week_opening.yaml", "autosave_19330213_2512171830.yaml");
    ASSERT_TRUE(game.serialiser->Load("autosave_19330213_2512171830.yaml"));
    EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::AfterWeekOpeningEvents);
    DataController& c = *game.controller;
    EXPECT_EQ(c.gameSystemData.groupName, "Schmidt-Gruppe");
    EXPECT_EQ(c.week, 3);
    EXPECT_EQ(c.groupInventory.Count(ItemData::ItemKey::MONEY), 1200);
    ASSERT_EQ(c.allMemberData.size(), 2u);
    EXPECT_EQ(c.allMemberData[1]->spouse.lock().get(), c.namedSupporters[0].get());
    EXPECT_EQ(c.moraleChange_WeeklyDecline, -10);

    // The spinner shows from the start of the load; the next chapter's scene load hides it.
    bool started = false;
    bool spinning = false;
    SaveGameSerialiser::startNextChapter = [&] {
        started = true;
        spinning = LoadingSymbol::instance && LoadingSymbol::instance->active;
    };
    // Turned off first, so that a spinner seen inside the hook was put up by the second load.
    LoadingSymbol::Show(false);
    PutFixture(game, "end_of_chapter.yaml", "autosave_19330612_2512171831.yaml");
    ASSERT_TRUE(game.serialiser->Load("autosave_19330612_2512171831.yaml"));
    EXPECT_TRUE(started);
    EXPECT_TRUE(spinning);
    EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::Done);
}

TEST(SaveFixtures, aFileOfVersionZeroLoadsWithoutChapterVisibleActions) {
    SaveFixture game;
    PutFixture(game, "version_zero.yaml", "old.yaml");
    engine::LogCapture log;
    ASSERT_TRUE(game.serialiser->Load("old.yaml"));
    EXPECT_TRUE(game.controller->chapterVisibleActions.empty());
    // 0 is the version in the file and 1 the game's own, so the load goes through the
    // compatibility step.
    EXPECT_TRUE(log.Contains("Save\tCalled Compability: Save Version[0] < Game Version[1]"));
}

}  // namespace

namespace {

TEST(SaveFixtures, aSaveHandedOverByThePlatformLoadsThreeSecondsAfterPersistentStarts) {
    SaveFixture game;
    PutFixture(game, "after_week_opening.yaml", "autosave_19330213_2512171830.yaml");
    auto* platform = PlatformManagerBase::Instance.Get();
    ASSERT_NE(platform, nullptr);
    // Both fields are set before StartKessarGame is added, so the waiting save is there from its
    // first frame.
    platform->isLoadingSaveGame = true;
    platform->toBeLoadedSaveGame = "autosave_19330213_2512171830.yaml";
    // Kept across loads: the fixture's own start may still be moving on to the menu.
    engine::GameObject* starter = engine::GameObject::Create("Starter");
    engine::DontDestroyOnLoad(starter);
    starter->AddComponent<StartKessarGame>();
    game.driver.AdvanceSeconds(2.5);
    EXPECT_EQ(SaveGameSerialiser::loadingState, SaveFixture::SavePoint::Done);
    // 2.5 seconds was still too early; this step brings the total to 3.5 and passes the
    // three-second mark.
    game.driver.AdvanceSeconds(1);
    EXPECT_EQ(SaveGameSerialiser::loadingState, SaveFixture::SavePoint::AfterWeekOpeningEvents);
    EXPECT_EQ(game.controller->week, 3);
    // The hand-over is used up, so a later start does not find the same save waiting again.
    EXPECT_FALSE(platform->isLoadingSaveGame);
    EXPECT_TRUE(platform->toBeLoadedSaveGame.empty());
}

}  // namespace
