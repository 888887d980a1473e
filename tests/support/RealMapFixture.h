#pragma once

#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

// The game on its real content played onto the first chapter's city map, its saves in a folder
// of their own and its pictures and tuning from the real content; tutorials are off.
class RealMapFixture : public RealContentFixture {
protected:
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
    }
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    // Past the newspaper and the headquarters, with the markers grown in; none on a failure.
    DataController* OnTheMap() {
        if (!StartPersistent()) return nullptr;
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        run.PrepareChapter(GameSystemData::Chapter::Chapter1);
        run.SetFirstAsFounder();
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()) ||
            !driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60))
            return nullptr;
        driver.Step(2);
        if (!driver.Click("ChapterCanvas/NewsPaper/Continue") ||
            !driver.Click("ChapterCanvas/Headquarter/ToCityMap"))
            return nullptr;
        driver.AdvanceSeconds(1.2);
        return &run;
    }
};
