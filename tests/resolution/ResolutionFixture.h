#pragma once

#include <memory>
#include <string>

#include "game/DataController.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "support/TestWorld.h"

// A controller with the arrest and hideout keepers on its object, as in "Persistent".
struct ResolutionFixture {
    TestWorld world;
    DataController* controller = nullptr;
    ArrestController* arrests = nullptr;
    HideoutController* hideouts = nullptr;

    ResolutionFixture() {
        controller = world.AddController([](DataController& c) {
            c.startMember = 1;
            c.HeatThresholdIndividual = 50;
        });
        controller->allMemberData.clear();
        arrests = controller->gameObject().AddComponent<ArrestController>();
        hideouts = controller->gameObject().AddComponent<HideoutController>();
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
