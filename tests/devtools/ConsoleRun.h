#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "devtools/ConsoleController.h"
#include "devtools/ConsoleView.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "game/ChapterStartSets.h"
#include "game/DataController.h"
#include "support/RealContentFixture.h"

// A run on the real content with the player and three members, past the main menu, and the
// console that "Persistent" carries.
class ConsoleRun : public RealContentFixture {
protected:
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", engine::Paths::DataPath());
        ASSERT_TRUE(StartPersistent());
        ASSERT_TRUE(driver.RunUntil(
            [] { return engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded(); },
            300));
        ASSERT_NE(ConsoleView::instance.Get(), nullptr);
    }
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    DataController& Run() { return *DataController::instance; }
    ConsoleController& Console() { return ConsoleView::instance->console(); }
    std::string LastLine() {
        const auto& log = Console().log();
        return log.empty() ? std::string() : log.back();
    }

    // Leaves the main menu and makes the group: the player first, then members up to `size`.
    void StartGroup(int size) {
        // In place of the chapter scenes, which these tests need no picture of.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("ConsoleTest"));
        engine::SceneManager::UnloadSceneAsync(VOVER_Scene::Menu_Start);
        driver.Step(3);
        ASSERT_FALSE(engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsLoaded());
        DataController& run = Run();
        run.allMemberData.clear();
        auto player = run.GeneratePerson(MemberData::Gender::female, 30, 0,
                                         MemberData::SexualOrientation::hetero);
        ASSERT_NE(player, nullptr);
        player->isPlayerCharacter = true;
        run.SetPlayer(player);
        ChapterStartSets::FillUpGroup(size);
        ASSERT_EQ(run.GroupSize(), size);
    }
};
