#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/MemberEventController.h"
#include "support/TestWorld.h"

// A run with its member-event controller and a headquarters controller on a view that was
// never shown, so no week opens by itself.
class HeadquarterUnitFixture : public ::testing::Test {
protected:
    TestWorld world;
    DataController* run = nullptr;
    HQ_HeadQuarterController* hq = nullptr;

    void SetUp() override {
        run = world.AddController();
        run->gameObject().AddComponent<MemberEventController>();
        world.driver.Step();
        engine::GameObject* view = engine::GameObject::Create("Headquarter");
        view->SetActive(false);
        hq = view->AddComponent<HQ_HeadQuarterController>();
    }
};
