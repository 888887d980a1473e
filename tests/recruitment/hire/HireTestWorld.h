#pragma once

#include <memory>
#include <string>

#include "base/MemberData.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"
#include "ui/UserInput.h"

// A run with a small group and named candidates, and a canvas for a hire screen.
class HireTestWorld {
public:
    TestWorld world;
    DataController* controller = nullptr;
    engine::RectTransform* canvas = nullptr;

    HireTestWorld() {
        TutorialManager::SetTutorialsOn(false);
        controller = world.AddController();
        world.driver.SetFrameStep(0.05);
        world.driver.Step();
        controller->allMemberData.clear();
        controller->memberCandidates.clear();
        for (int i = 0; i < 3; ++i) controller->allMemberData.push_back(Person("Member", i));
        // The back key reaches the screens through the input chain, as in the game.
        engine::GameObject::Create("UserInput")->AddComponent<UserInput>();
        canvas = MenuWidgets::Canvas("HireCanvas", 40, engine::SceneManager::GetActiveScene());
    }

    // A person with a distinct id and name; skills as given, the rest plain.
    static std::shared_ptr<MemberData> Person(const std::string& name, int id, int conspiracy = 3,
                                              int empathy = 3, int propaganda = 3) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Nr" + std::to_string(id);
        person->charID = 100 + id;
        person->gender = MemberData::Gender::female;
        person->conspiracy = conspiracy;
        person->empathy = empathy;
        person->propaganda = propaganda;
        return person;
    }
    void Candidates(int count) {
        controller->memberCandidates.clear();
        for (int i = 0; i < count; ++i)
            controller->memberCandidates.push_back(Person("Candidate", 10 + i));
    }
    void FillGroup() {
        while (controller->GroupSize() < controller->maxMember)
            controller->allMemberData.push_back(Person("Filler", 50 + controller->GroupSize()));
    }
};
