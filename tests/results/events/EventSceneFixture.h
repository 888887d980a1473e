#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/DataController.h"
#include "narrative/InkController.h"
#include "resolution/MissionController.h"
#include "resolution/MissionResultCalculator.h"
#include "results/MissionEventHandler.h"
#include "support/ChoicesReady.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"
#include "ui/VexaButton.h"

// The game on its real content with a small results scene of its own: a view to hide, a
// camera, the results controller, the calculator and the event handler; and a mission of the
// chapter with the first members of the group on it.
class EventSceneFixture : public RealContentFixture {
protected:
    static constexpr int kFrameBudget = 6000;

    MissionEventHandler* handler = nullptr;
    engine::GameObject* resultsView = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Random::InitState(1936);
        VexaButton::lastClickTime = 0;
    }

    DataController& StartRun(GameSystemData::Chapter chapter) {
        EXPECT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        run.PrepareChapter(chapter);
        run.SetFirstAsFounder();
        engine::Scene results = engine::SceneManager::CreateScene("ResultsProbe");
        resultsView = engine::GameObject::Create("ResultsView", results);
        camera =
            engine::GameObject::Create("ResultsCamera", results)->AddComponent<engine::Camera>();
        engine::GameObject* root = engine::GameObject::Create("ResultsRoot", results);
        root->AddComponent<MissionController>();
        root->AddComponent<MissionResultCalculator>();
        handler = root->AddComponent<MissionEventHandler>();
        handler->hideMe.emplace_back(resultsView);
        handler->normalCamera = engine::Ref<engine::Camera>(camera);
        return run;
    }

    ActionObject* Mission(DataController& run, keys::ActionKey key, size_t members) {
        ActionObject* action = ActionObject::Create(key);
        EXPECT_NE(action, nullptr);
        if (!action) return nullptr;
        EXPECT_TRUE(action->Initialise(key));
        for (size_t i = 0; i < members && i < run.allMemberData.size(); ++i)
            action->involvedMember.push_back(run.allMemberData[i]);
        return action;
    }

    // The runner of the loaded event scene once its buttons can be pressed, or none.
    InkController* ReadyRunner(const std::string& scene) {
        InkController* runner = nullptr;
        driver.RunUntil(
            [&] {
                runner = nullptr;
                engine::Scene loaded = engine::SceneManager::GetSceneByName(scene);
                if (!loaded.IsLoaded()) return false;
                for (engine::GameObject* object : loaded.GetRootGameObjects())
                    if ((runner = object->GetComponentInChildren<InkController>(true))) break;
                return runner && ChoicesReady(*runner);
            },
            kFrameBudget);
        return runner && ChoicesReady(*runner) ? runner : nullptr;
    }

    // Presses the first offered choice until the end button is left and pressed; false when the
    // story stalls or runs past the budget.
    bool PlayFirstChoices(const std::string& scene, int maxChoices = 12) {
        for (int i = 0; i < maxChoices; ++i) {
            InkController* runner = ReadyRunner(scene);
            if (!runner) return false;
            const bool last = runner->story && runner->story->CurrentChoices().empty();
            VexaButton::lastClickTime = 0;
            runner->choiceButtons[0]->OnSubmit();
            if (last) return true;
            driver.Step();
        }
        return false;
    }
};
