#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "game/DataController.h"
#include "scenes/GameScenes.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

// A controller with a five-week date table (a historic scene after week 2) and the game's
// scene builders, so every route of the week's end lands in a real scene.
class WeekFixture : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;

    void SetUp() override {
        world.PutDataTable("itemdata", kItemTable);
        world.PutDataTable("datedata_ch1",
                           "ID\tDate\tHistoricInkEvent\n1\t30-1-1933\t\n2\t6-2-1933\t\n3\t13-2-"
                           "1933\tHE_ReichstagFire\n"
                           "4\t20-2-1933\t\n5\t27-2-1933\t\n");
        // A historic scene without its script ends at once; the router's cases need it to stay.
        LinkResources();
        RegisterGameScenes();
        world.AddLoader();
        controller = world.AddController([](DataController& c) {
            c.startMember = 1;
            c.maxMember = 5;
            c.finalTurn = 5;
            c.HeatThresholdIndividual = 50;
            c.HeatThresholdGroup = 100;
            c.HeatDecreaseGroup = 10;
            c.MoraleThreshold = 20;
            c.weeksCandidatesStayAround = 2;
            c.gameSystemData.morale = 60;
            c.gameSystemData.supportGoal = 100;
        });
        world.driver.RunUntil([&] { return controller->fullyLoaded; }, 30);
        player = Person("Paula", "Brandt", 1);
        player->isPlayerCharacter = true;
        controller->allMemberData = {player, Person("Emil", "Hahn", 2)};
    }

public:
    // The installed resources are the content folder itself.
    static void LinkResources() {
        namespace fs = std::filesystem;
        fs::create_directories(engine::Paths::DataPath());
        fs::remove_all(engine::Paths::ResourcesPath());
        fs::create_directory_symlink(ContentSource::SourceDir() + "/content/Resources",
                                     engine::Paths::ResourcesPath());
    }

protected:
    static std::shared_ptr<MemberData> Person(const std::string& first, const std::string& last,
                                              int id) {
        auto person = std::make_shared<MemberData>();
        person->surName = first;
        person->lastName = last;
        person->charID = id;
        return person;
    }

    // The scene the game is in once the requested load has happened.
    std::string Settle() {
        world.driver.Step(3);
        return engine::SceneManager::GetActiveScene().Name();
    }

    std::shared_ptr<MemberData> player;
};
