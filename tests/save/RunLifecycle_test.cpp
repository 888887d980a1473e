#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "SaveFixture.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "game/EndWeekButtonController.h"
#include "narrative/HistoricEventController.h"
#include "support/ContentCheck.h"
#include "support/SaveDurably.h"

namespace {

// The tables of a newer build may have dropped an action a save still plans.
TEST(SaveLoad, anActionWhoseRowIsGoneFreesItsMembersAndGivesItsItemsBack) {
    SaveFixture game;
    game.FillLateChapterRun(1);
    MemberData& planner = *game.controller->allMemberData[0];
    planner.weeksBusy = 2;
    const keys::ActionKey gone = game.Row(0)->actionKey;
    ASSERT_TRUE(SaveDurably(SaveGame::SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    engine::LogCapture log;
    game.Restart();
    std::erase_if(game.controller->allActionData,
                  [&](const ActionData::Ref& row) { return row && row->actionKey == gone; });
    ASSERT_TRUE(game.serialiser->Load(name));

    MemberData& loaded = *game.controller->allMemberData[0];
    EXPECT_EQ(loaded.weeksBusy, 0);
    EXPECT_EQ(loaded.GetCurrentActionObject(), nullptr);
    EXPECT_EQ(game.controller->currentActionObject.Get(), nullptr);
    // Seven in the group store and the one sheet the action had packed.
    EXPECT_EQ(DataController::GroupOwned(ItemData::ItemKey::PAPER), 8);
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const engine::LogEntry& e) {
                                return e.level == engine::LogLevel::Warning &&
                                       e.text.find("No action row for the saved action") !=
                                           std::string::npos;
                            }),
              1);
}

// Neither is in the save record: they are the run's rules and stay what the run set.
TEST(SaveLoad, hardModeAndTheWeeklyEnergyReturnOutliveALoad) {
    SaveFixture game;
    game.FillLateChapterRun(0);
    ASSERT_TRUE(SaveDurably(SaveGame::SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    game.controller->gameSystemData.hardMode = true;
    game.controller->gameSystemData.weeklyEnergyReturn = 25;
    ASSERT_TRUE(game.serialiser->Load(name));
    EXPECT_TRUE(game.controller->gameSystemData.hardMode);
    EXPECT_EQ(game.controller->gameSystemData.weeklyEnergyReturn, 25);
}

// A resistance run keeps one save, and a run that has ended keeps none.
TEST(SaveLoad, theEndOfAResistanceRunTakesItsLastSaveWithIt) {
    struct Case {
        const char* name;
        std::function<void(SaveFixture&)> end;
    };
    const Case cases[] = {
        {"the end-of-week button's game over",
         [](SaveFixture&) {
             auto* button = engine::GameObject::Create("EndWeekButton")
                                ->AddComponent<EndWeekButtonController>();
             button->GameOver();
         }},
        {"the last historic scene of the war",
         [](SaveFixture& game) {
             game.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter4;
             game.controller->week = game.controller->finalTurn;
             HistoricEventController::HistoricSceneEnded.Raise();
         }},
    };
    for (const Case& c : cases) {
        SaveFixture game;
        game.Run("Rote Hilfe Wedding", GameSystemData::GameMode::Resistance, 7);
        ASSERT_TRUE(SaveDurably(SaveGame::SavePoint::AfterWeekOpeningEvents));
        const std::string name = game.controller->LastSaveGame();
        ASSERT_TRUE(game.FileThere(name)) << c.name;
        c.end(game);
        EXPECT_FALSE(game.FileThere(name)) << c.name;
    }
}

}  // namespace
