#pragma once

#include <memory>
#include <string>

#include "game/DataController.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "support/TestWorld.h"

// A controller with the arrest and hideout keepers on its object, as in "Persistent". The
// controller type may be a test double that stands in for one of the run's services.
template <class Controller>
struct BasicResolutionFixture {
    TestWorld world;
    Controller* controller = nullptr;
    ArrestController* arrests = nullptr;
    HideoutController* hideouts = nullptr;

    BasicResolutionFixture() {
        // Set up asleep, as a scene would set it; the group starts empty.
        engine::GameObject* object = engine::GameObject::Create("DataController");
        object->SetActive(false);
        controller = object->AddComponent<Controller>();
        controller->startMember = 1;
        controller->HeatThresholdIndividual = 50;
        object->SetActive(true);
        controller->allMemberData.clear();
        arrests = controller->gameObject().template AddComponent<ArrestController>();
        hideouts = controller->gameObject().template AddComponent<HideoutController>();
    }

    std::shared_ptr<MemberData> Person(const std::string& name, bool inGroup = false) {
        auto person = std::make_shared<MemberData>();
        person->Initialize();
        person->surName = name;
        person->lastName = "Brandt";
        person->isPersecuted = true;
        (inGroup ? controller->allMemberData : controller->namedSupporters).push_back(person);
        return person;
    }

    static std::shared_ptr<PersecutedData> Entry(const std::shared_ptr<MemberData>& person,
                                                 int hideout = -1) {
        auto entry = std::make_shared<PersecutedData>();
        entry->character = person;
        entry->charID = person->charID;
        entry->hideOutDistrictID = hideout;
        return entry;
    }
};

using ResolutionFixture = BasicResolutionFixture<DataController>;
