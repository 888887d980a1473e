#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../../resolution/CalculatorFixture.h"
#include "engine/ink/Story.h"
#include "results/MissionEventController.h"
#include "support/ContentSource.h"

// A run with the calculator, the planned action of the calculator's fixture as the mission and
// an event controller that has taken it, as the event scene's controller would.
struct EventFixture : CalculatorFixture {
    MissionEventController* event = nullptr;

    EventFixture() {
        event = engine::GameObject::Create("MissionEvent")->AddComponent<MissionEventController>();
        event->missionWithEvent = engine::Ref<ActionObject>(action);
        event->missionActionKey = action->actionKey;
    }

    // The player first, then the others, all on the mission.
    std::shared_ptr<MemberData> OnMission(const std::string& name, int skill) {
        auto member = Member(skill);
        member->surName = name;
        member->isPlayerCharacter = controller->allMemberData.size() == 1;
        event->involvedMember = action->involvedMember;
        return member;
    }

    static std::shared_ptr<engine::ink::Story> TestStory(const std::string& name) {
        std::ifstream file(ContentSource::SourceDir() + "/tests/results/events/stories/" + name +
                           ".json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return std::shared_ptr<engine::ink::Story>(engine::ink::Story::FromJson(text));
    }
};
