#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/InkController.h"
#include "narrative/PressButton.h"
#include "save/SaveGameSerialiser.h"
#include "support/ChoicesReady.h"
#include "support/RealContentFixture.h"
#include "support/SaveDurably.h"
#include "ui/TutorialManager.h"
#include "ui/VexaButton.h"

// A chapter-1 run on the real content whose week is played through the real chapter scene:
// the newspaper, the headquarters and the meeting, with the saves it writes counted.
class HeadquarterFixture : public RealContentFixture {
protected:
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    int saves = 0;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
        VexaButton::lastClickTime = 0;
        // The same group and the same week's event on every run.
        engine::Random::InitState(1933);
    }
    void TearDown() override {
        SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    DataController& StartRun(int week, bool memberEvents) {
        EXPECT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        DataController& controller = *DataController::instance.Get();
        controller.PrepareChapter(GameSystemData::Chapter::Chapter1);
        controller.SetFirstAsFounder();
        controller.week = week;
        controller.debugMode.disableMemberEvents = !memberEvents;
        SaveGameSerialiser::Saved.Subscribe([this] { ++saves; });
        return controller;
    }
    // The saves reported once every write handed to the writer thread is done.
    int SavesWritten() {
        WaitForSaveWrites();
        return saves;
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool EnterChapterScene() {
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter())) return false;
        if (!driver.RunUntil([&] { return Scene() == "Game_Ch01"; }, 60)) return false;
        driver.Step(2);
        return true;
    }
    bool ToHeadquarter() {
        if (!driver.Click("ChapterCanvas/NewsPaper/Continue")) return false;
        driver.Step(2);
        return true;
    }
    static HQ_HeadQuarterController* Headquarter() { return HQ_HeadQuarterController::Current(); }
    static int ThreatSum() {
        int sum = 0;
        if (DistrictController* districts = DistrictController::Current())
            for (const auto& record : districts->districtDatas) sum += record.currentThreatLevel;
        return sum;
    }

    // Presses the first choice of every step until the meeting's story has ended.
    bool PlayMeetingThrough(int maxSteps = 30) {
        HQ_HeadQuarterController* hq = Headquarter();
        if (!hq || !hq->inkSequence) return false;
        InkController& runner = *hq->inkSequence.Get();
        for (int step = 0; step < maxSteps && hq->InkActive(); ++step) {
            if (!driver.RunUntil([&] { return !hq->InkActive() || ChoicesReady(runner); }, 3000))
                return false;
            if (!hq->InkActive()) break;
            driver.AdvanceSeconds(0.6);
            PressFirstChoice(driver, runner);
            driver.Step();
        }
        return !hq->InkActive();
    }
};
