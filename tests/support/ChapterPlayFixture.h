#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "planning/CM_RecreationalScreen.h"
#include "planning/CM_UnlockActionScreen.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

// A chapter-1 run on the real content, played through the real chapter scene as a player
// plays it: the saves go to a folder of the test's own, and a failing test shows the warnings
// and errors the run logged.
class ChapterPlayFixture : public RealContentFixture {
protected:
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    // Markers and the unlock card are pressed by a finger instead of the mouse.
    bool byTouch = false;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
    }
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool ReachScene(std::string_view name, int frames = 60) {
        return driver.RunUntil([&] { return Scene() == name; }, frames);
    }
    // A new chapter-1 run with its start group, tutorials off.
    DataController& StartRun() {
        EXPECT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        run.PrepareChapter(GameSystemData::Chapter::Chapter1);
        run.SetFirstAsFounder();
        return run;
    }
    bool EnterChapter() {
        return VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()) && ReachScene("Game_Ch01") &&
               (driver.Step(2), true);
    }
    // From the week's newspaper through the headquarters onto the city map, once its camera
    // has settled.
    bool ToMap() {
        return driver.Click("ChapterCanvas/NewsPaper/Continue") &&
               driver.Click("ChapterCanvas/Headquarter/ToCityMap") &&
               (driver.Step(2), driver.AdvanceSeconds(1.2), true);
    }
    bool EnterMap() { return EnterChapter() && ToMap(); }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* o = driver.Find(path);
        engine::Text* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->GetText() : std::string("(none)");
    }
    // A tap on the marker's head; the first tap on a far marker only zooms onto it. An action's
    // first opening is announced by the unlock card over its screen, which is read (`onCard`
    // sees it) and closed.
    void Open(keys::ActionKey key, const std::function<void()>& onCard = {}) {
        CM_ActionMarker& marker = *CityMapController::instance->FindActionMarker(key);
        for (int attempt = 0; attempt < 2 && !CM_RecreationalScreen::MissionScreenIsVisible();
             ++attempt) {
            engine::Vector3 head = marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
            engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(head);
            if (byTouch)
                driver.TapAt({screen.x, screen.y});
            else
                driver.ClickAt({screen.x, screen.y});
            driver.Step();
            driver.RunUntil(
                [] {
                    return MapCameraController::Instance->state == MapCameraController::State::IDLE;
                },
                300);
            const CM_UnlockActionScreen* card = CM_UnlockActionScreen::instance.Get();
            if (card && card->IsVisible()) {
                if (onCard) onCard();
                constexpr const char* kClose = "ChapterCanvas/UnlockActionScreen/Holder/Card/Close";
                EXPECT_TRUE(byTouch ? driver.Tap(kClose) : driver.Click(kClose));
            }
        }
    }
    static ActionObject* ActionOf(keys::ActionKey key) {
        for (const auto& child : DataController::instance->gameObject().Children())
            if (auto* action = child->GetComponent<ActionObject>())
                if (action->actionKey == key && !child->IsBeingDestroyed()) return action;
        return nullptr;
    }
};
