/*
 * Checks how the controller, the bundle loader and the tables that depend on them come up
 * together, in either order and when the data is missing or empty. The fixture fills an in-memory
 * data bundle, each case then adds the loader and controller in the order it wants to test, and
 * stepping the driver lets the loading proceed frame by frame. Results are read from the
 * singletons, the captured log and a counter on the load-finished event. The last case does the
 * same through the real persistent scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "platform/AchivementManager.h"
#include "resolution/MissionDisruptionData.h"
#include "scenes/GameScenes.h"
#include "support/TestWorld.h"

namespace {

class DataControllerLoadingTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    // Counts announcements instead of noting just one, so that a repeated event is caught.
    int loadFinished = 0;

    // The tables go in before any case adds the loader, and the subscription is made before any
    // controller exists, so no announcement can be missed.
    void SetUp() override {
        world.PutDataTable("itemdata", kItemTable);
        world.PutDataTable(
            "disruptiondata",
            "DisruptionKey,Default,Fail_Chance,HasBeenSeen_Chance,HasBeenSeen_Intensity,Arrested_"
            "Chance,"
            "Injured_Chance,Injured_Intensity,Killed_Chance\n"
            "WITNESS,x,10,30,5,0,10,0,0\nPOLICE,,50,0,0,50,0,3,0\nRIOT,x,1,1,1,1,1,1,1\n");
        world.PutDataTable("VOVER_Achivements",
                           "UnlockType,ID,Int-Value,String-Value,SteamID\nGame,7,50,"
                           "DonationsGained,VOVER_ACHIEVEMENT_07\n");
        DataController::LoadFinished.Subscribe([this] { ++loadFinished; });
    }

    // Counts the passes over the disruption table by their exact log line, the trace each pass
    // leaves.
    size_t Reads() const {
        size_t n = 0;
        for (const auto& e : log.Entries())
            if (e.text == "Data\tLoading Disruption Data.\n\t") ++n;
        return n;
    }
};

TEST_F(DataControllerLoadingTest, LoadFinishedOnceOnTheFrameAfterTheTablesAreRead) {
    engine::GameObject::Create("Disruptions")->AddComponent<MissionDisruptionData>();
    world.AddLoader();
    DataController* controller = world.AddController();
    // Stops on the very frame on which the tables are in, within ten frames at most, so the check
    // below can show that the event has not yet been raised.
    for (int frame = 0; frame < 10 && !controller->fullyLoaded; ++frame) world.driver.Step();
    ASSERT_TRUE(controller->fullyLoaded);
    EXPECT_EQ(loadFinished, 0);
    // Several more frames than needed, so a second announcement would also be counted.
    world.driver.Step(5);
    EXPECT_EQ(loadFinished, 1);
    // A controller that was there before the bundle leads to two passes; one made afterwards, as
    // in the next case, leads to one.
    EXPECT_EQ(Reads(), 2u);
    EXPECT_EQ(controller->allItemData.size(), 5u);
}

TEST_F(DataControllerLoadingTest, AControllerMadeAfterTheBundleReadsOnceAndAnnouncesOnce) {
    engine::GameObject::Create("Disruptions")->AddComponent<MissionDisruptionData>();
    world.AddLoader();
    // Lets the bundle open first, so the controller finds it ready when it is made.
    world.driver.Step(3);
    world.AddController();
    world.driver.Step(5);
    EXPECT_EQ(Reads(), 1u);
    EXPECT_EQ(loadFinished, 1);
}

TEST_F(DataControllerLoadingTest, ASecondControllerDestroysItsObject) {
    DataController* first = world.AddController();
    DataController* second = world.AddController();
    // The surplus object disappears with the step, after which a search by name finds the first
    // controller's object.
    world.driver.Step();
    EXPECT_EQ(DataController::instance.Get(), first);
    EXPECT_EQ(world.driver.Find("DataController"), &first->gameObject());
    (void)second;
    // Once the first controller is gone the place is free again, and the next one must start at
    // week 1 without tokens, carrying nothing over.
    engine::Destroy(&first->gameObject());
    world.driver.Step();
    EXPECT_FALSE(DataController::instance);
    DataController* fresh = world.AddController();
    EXPECT_EQ(DataController::instance.Get(), fresh);
    EXPECT_EQ(fresh->week, 1);
    EXPECT_TRUE(fresh->actionTokens.empty());
}

TEST_F(DataControllerLoadingTest, StartingWeekFromTheDeveloperSwitch) {
    // Pairs of the switch and the expected week: 0 means no choice and gives week 1, while 5 is
    // taken as it is.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {5, 5}};
    for (const auto& [startingWeek, week] : cases) {
        DataController* controller = world.AddController(
            [&](DataController& c) { c.debugMode.startingWeek = startingWeek; });
        EXPECT_EQ(controller->week, week) << startingWeek;
        EXPECT_EQ(controller->allMemberData.size(), 3u);
        // Removed at once, since the next round's controller would otherwise count as a second one
        // and be destroyed.
        engine::DestroyImmediate(&controller->gameObject());
    }
}

// An empty bundle opens, but a run on it would have no tables at all.
TEST_F(DataControllerLoadingTest, ADataBundleWithoutTablesFailsTheStartWithAnExitCode) {
    world.bundles->bundles.clear();
    // The index operator creates an entry without tables under the data path, so opening succeeds;
    // with the entry absent, opening itself would fail, as in the missing-bundle case below.
    world.bundles->bundles[TestWorld::DataBundlePath()];
    world.AddLoader();
    DataController* controller = world.AddController();
    world.driver.Step(5);
    EXPECT_TRUE(controller->loadFailed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the bundle holds no tables"));
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 1);
}

// Values the rules divide by or count up to are checked when the controller wakes.
TEST_F(DataControllerLoadingTest, TuningThatCannotWorkIsReplacedWithAWarning) {
    // Here tune changes the controller before its values are checked, holds tests what is left
    // afterwards, and a null warning means that none may appear.
    struct Case {
        const char* name;
        std::function<void(DataController&)> tune;
        std::function<bool(const DataController&)> holds;
        const char* warning;
    };
    const Case cases[] = {
        {"group heat threshold", [](DataController& c) { c.HeatThresholdGroup = 0; },
         [](const DataController& c) { return c.HeatThresholdGroup == 100; },
         "HeatThresholdGroup 0 cannot work, using 100"},
        {"individual heat threshold", [](DataController& c) { c.HeatThresholdIndividual = -5; },
         [](const DataController& c) { return c.HeatThresholdIndividual == 50; },
         "HeatThresholdIndividual -5 cannot work, using 50"},
        {"no members at the start", [](DataController& c) { c.startMember = 0; },
         [](const DataController& c) { return c.startMember == 3 && c.allMemberData.size() == 3; },
         "startMember 0 cannot work, using 3"},
        {"fewer places than starters",
         [](DataController& c) {
             // The limit is raised to the 10 starters and not reset to the usual 8, because a
             // group must have room for everyone it starts with.
             c.startMember = 10;
             c.maxMember = 4;
         },
         [](const DataController& c) { return c.maxMember == 10; },
         "maxMember 4 cannot work, using 10"},
        {"a chapter that ends before it starts",
         [](DataController& c) {
             // Both ends are replaced even though 5 alone would be usable, because the error lies
             // in the pair.
             c.startTurn = 5;
             c.finalTurn = 3;
         },
         [](const DataController& c) { return c.startTurn == 1 && c.finalTurn == 20; },
         "finalTurn 3 comes before startTurn 5, using 1 to 20"},
        {"sound values", [](DataController&) {},
         [](const DataController& c) { return c.maxMember == 8 && c.finalTurn == 20; }, nullptr},
    };
    for (const Case& c : cases) {
        // Without this, warnings from earlier rounds would fail the last case, which expects none.
        log.Clear();
        DataController* controller = world.AddController(c.tune);
        EXPECT_TRUE(c.holds(*controller)) << c.name;
        if (c.warning)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
        else
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "cannot work")) << c.name;
        // Frees the singleton's place before the next case makes its own controller.
        engine::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(DataControllerLoadingTest, AMissingDataBundleIsReportedInsteadOfWaitedFor) {
    // No bundle at all, so the loader fails to open it and the controller has to notice that
    // instead of waiting.
    world.bundles->bundles.clear();
    world.AddLoader();
    DataController* controller = world.AddController();
    world.driver.Step(5);
    EXPECT_TRUE(controller->loadFailed);
    EXPECT_FALSE(controller->fullyLoaded);
    EXPECT_EQ(loadFinished, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data\tCould not open the data bundle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data\tThe data tables could not be loaded"));
    // The player is told and the game ends, rather than waiting on a bundle that never comes.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The game's data could not be loaded"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(DataControllerLoadingTest, DisruptionRowsAreCheckedAndNormalised) {
    engine::GameObject::Create("Disruptions")->AddComponent<MissionDisruptionData>();
    world.AddLoader();
    world.AddController();
    world.driver.Step(3);
    MissionDisruptionData* keeper = MissionDisruptionData::instance.Get();
    ASSERT_NE(keeper, nullptr);
    // The table has three rows, but RIOT is no known key and is dropped. It is also marked as a
    // default, so the check below shows that it does not slip in there either.
    ASSERT_EQ(keeper->disruptions.size(), 2u);
    EXPECT_EQ(keeper->defaults, (std::vector{MissionDisruptionData::DisruptionKey::WITNESS}));
    const auto& witness = keeper->disruptions[0];
    // The chances of WITNESS are 10, 30 and 10, with 0 for arrest and death, 50 in all. Scaled to
    // 100 they become 20, 60 and 20.
    EXPECT_FLOAT_EQ(witness.failChance + witness.hasBeenSeenChance + witness.injuredChance, 100.0f);
    EXPECT_FLOAT_EQ(witness.hasBeenSeenChance, 60.0f);
    // An injury intensity of 0 in the table is replaced by 2, while the 3 of the second row is
    // kept.
    EXPECT_EQ(witness.injuredIntensity, 2);
    EXPECT_EQ(keeper->disruptions[1].injuredIntensity, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Unknown Disruption Key 'RIOT' in table disruptiondata.csv"));
}

TEST_F(DataControllerLoadingTest, AchievementsAreReadWhenTheBundleArrivesAndReadOnlyOnce) {
    auto* achievements =
        engine::GameObject::Create("Achievements")->AddComponent<AchivementManager>();
    world.AddLoader();
    world.driver.Step(3);
    ASSERT_EQ(achievements->Achivements.size(), 1u);
    EXPECT_EQ(achievements->Achivements[0].AchievementID, 7);
    EXPECT_EQ(achievements->Achivements[0].IntValue, 50);
    EXPECT_FALSE(achievements->Achivements[0].IsUnlocked);
    // Set by hand as a marker: a second reading would bring back a fresh row with the flag off, or
    // add a second row.
    achievements->Achivements[0].IsUnlocked = true;
    achievements->InitAchivements();
    ASSERT_EQ(achievements->Achivements.size(), 1u);
    EXPECT_TRUE(achievements->Achivements[0].IsUnlocked);
}

TEST_F(DataControllerLoadingTest, BundleTextsByAssetNameAndNothingForMissingOnes) {
    AssetBundleManager* loader = world.AddLoader();
    // Before the first step the bundle is not open, and asking for a text then gives an empty
    // string and no failure.
    EXPECT_EQ(loader->GetContentOfFile_Data("itemdata"), "");
    world.driver.Step(2);
    EXPECT_EQ(loader->GetContentOfFile_Data("itemdata"), kItemTable);
    // Assets are looked up by their bare name, so the same name with a file ending finds nothing.
    EXPECT_EQ(loader->GetContentOfFile_Data("itemdata.csv"), "");
    EXPECT_EQ(loader->GetContentOfFile_Data("nothing"), "");
}

TEST_F(DataControllerLoadingTest, ASecondLoaderLeavesTheFirstAlone) {
    AssetBundleManager* first = world.AddLoader();
    world.driver.Step(2);
    // Added after the first has loaded, so replacing it would lose tables that are already in use.
    world.AddLoader();
    world.driver.Step();
    EXPECT_EQ(AssetBundleManager::assetBundleManagerInstance.Get(), first);
    EXPECT_TRUE(first->AllDataTablesLoaded());
    EXPECT_EQ(first->GetContentOfFile_Data("itemdata"), kItemTable);
}

TEST_F(DataControllerLoadingTest, PersistentSceneBootsLoadsAndSurvivesSceneChanges) {
    // One interface text is enough to show that the language is loaded as part of the same boot.
    world.PutLanguageTable("en", "UI_en", "ID\tEnglish\nStart_NewGame\tStart\n");
    RegisterGameScenes();
    // An empty scene to change to; the scenes have to be registered before they can be loaded by
    // name.
    engine::SceneManager::Register("Elsewhere", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Persistent");
    ASSERT_TRUE(world.driver.RunUntil([&] { return loadFinished > 0; }, 30));
    EXPECT_TRUE(log.Contains("Data\tLoadFinished\n"));
    EXPECT_EQ(Localisation::ui().GetText("Start_NewGame"), "Start");
    DataController* controller = DataController::instance.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->charGen.Get(), nullptr);
    engine::SceneManager::LoadScene("Elsewhere");
    world.driver.Step(3);
    // The same pointer as before the change: the controller was kept, not rebuilt, and the event
    // counter still at one confirms that nothing was loaded again.
    EXPECT_EQ(DataController::instance.Get(), controller);
    EXPECT_TRUE(Localisation::instance);
    EXPECT_TRUE(AssetBundleManager::assetBundleManagerInstance);
    EXPECT_EQ(loadFinished, 1);
}

}  // namespace
