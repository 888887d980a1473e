#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "support/RealContentFixture.h"
#include "ui/HelpFoldOut.h"
#include "ui/TutorialManager.h"

// "Persistent" booted on the real content, with no fold-out manager lending the glossary its
// tab, and a profile of its own.
class GlossaryFixture : public RealContentFixture {
protected:
    using Language = Localisation::Language;

    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        HelpFoldOut::foldOutManager = {};
        BeforeBoot();
        ASSERT_TRUE(StartPersistent(120));
    }
    void TearDown() override {
        HelpFoldOut::foldOutManager = {};
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }
    virtual void BeforeBoot() {}

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    void StartRun() {
        // The map's tutorials would cover the glossary; what they do is tested with them.
        TutorialManager::SetTutorialsOn(false);
        DataController& controller = *DataController::instance.Get();
        controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
        controller.SetFirstAsFounder();
    }
    // This week's chapter scene, through the newspaper and the headquarters to the map.
    bool EnterMap() {
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter())) return false;
        if (!driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60)) return false;
        driver.Step(3);
        if (!driver.Click("ChapterCanvas/NewsPaper/Continue") ||
            !driver.Click("ChapterCanvas/Headquarter/ToCityMap"))
            return false;
        driver.AdvanceSeconds(1.2);
        return true;
    }

    // The language's bundle loads over a few frames; its tables are read once it is in.
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
};
