#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"
#include "ui/VexaButton.h"

// A run on the real content, its start group in the chapter's second week, ready for the
// screens between two weeks; a failing test shows the warnings and errors it logged.
class WeekEndFixture : public RealContentFixture {
protected:
    DataController* run = nullptr;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Random::InitState(1941);
        VexaButton::lastClickTime = 0;
    }

    DataController& StartRun(GameSystemData::Chapter chapter = GameSystemData::Chapter::Chapter1) {
        EXPECT_TRUE(StartPersistent());
        EXPECT_TRUE(Reach("MenuScreen"));
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        run->PrepareChapter(chapter);
        run->SetFirstAsFounder();
        run->week = 2;
        for (const auto& member : run->allMemberData) member->individualHeat = 0;
        run->groupHeat = 0;
        return *run;
    }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().Name(); }
    bool Reach(std::string_view name, int frames = 120) {
        return driver.RunUntil([&] { return Scene() == name; }, frames);
    }
};
