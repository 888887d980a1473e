/*
 * Sets up the results flow for tests without the rest of the game's scene around it. FlowFixture
 * builds a run, the controller and its panels, and gives the controller a RecordingScene in place
 * of the real scene services. Tests queue outcomes with AddOutcome, start the flow themselves and
 * wait with RunUntilEnded, which watches a counter raised by the controller's MissionEnded event.
 * The recording scene answers at once with the numbers a test has set and notes the calls that
 * tests want to check.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/actions/ActionData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "members/PortraitContainer.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionController.h"
#include "results/MissionControllerDisplay.h"
#include "results/MissionResultsPanels.h"
#include "results/ResultsSceneServices.h"
#include "support/TestWorld.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

// The results scene's reach into the week, with the numbers a test sets and the sounds it hears.
struct RecordingScene : ResultsSceneServices {
    int loss = 0;
    int donations = 0;
    std::vector<int> counts;
    // Filled together with counts and countTimes in PlayCount, so the same index in all three
    // describes one sound.
    std::vector<int> countFrames;
    std::vector<float> countTimes;
    std::vector<bool> successes;
    int seen = 0;
    int newWeeks = 0;
    int events = 0;
    // A camera that is there as soon as it is asked to move.
    bool camera = false;
    // A camera that cannot start the move it is asked for.
    bool cameraStuck = false;

    bool IsThereHistoricalEvent() override { return false; }
    void CalculateRegularSupportLoss() override {}
    void CalculateRegularDonations() override {}
    int GetRoundedSupportLoss() override { return loss; }
    int GetLatestAmountOfDonations() override { return donations; }
    void NewWeekPreparation() override { ++newWeeks; }
    void SoftenMusic() override {}
    void ShowMemberBar(bool) override {}
    // Calls the continuation straight away, so a flow that waits for a tutorial goes on within the
    // same call.
    void CallTutorial(std::function<void()> then) override { then(); }
    // Counts the request and then passes it to the real service, so the event itself is still
    // played.
    bool StartEvent(ActionObject& mission) override {
        ++events;
        return ResultsSceneServices::StartEvent(mission);
    }
    bool HasCamera() override { return camera; }
    void SetCameraPath(std::vector<CameraSetting>) override {}
    // Returning false means that no move began and arrived is not called. Returning true means
    // arrived has already run, before the caller gets its answer.
    bool MoveCameraToPath(int, std::function<void()> arrived) override {
        if (!camera || cameraStuck) return false;
        arrived();
        return true;
    }
    void PlayCount(int value) override {
        counts.push_back(value);
        countFrames.push_back(engine::Time::frameCount());
        countTimes.push_back(engine::Time::time());
    }
    void PlayActionType(const ActionData&) override {}
    void PlaySuccess(bool success) override { successes.push_back(success); }
    void PlaySeen() override { ++seen; }
};

// A run with the arrest and hideout keepers, and the results controller with both panels on a
// canvas, the clock stepping 0.02 s a frame.
struct FlowFixture {
    // At this step the default 600 frames of RunUntilEnded cover 12 seconds of game time.
    static constexpr double kFrame = 0.02;

    // Declared first, so the world exists before anything the constructor creates and is destroyed
    // after the other members.
    TestWorld world;
    DataController* run = nullptr;
    ArrestController* arrests = nullptr;
    MissionController* flow = nullptr;
    MissionControllerDisplay* panels = nullptr;
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();

    FlowFixture() {
        world.driver.SetFrameStep(kFrame);
        TutorialManager::SetTutorialsOn(false);
        engine::GameObject* object = engine::GameObject::Create("DataController");
        // The object stays inactive while startMember is set, so whatever its activation sets off
        // already finds the value 1.
        object->SetActive(false);
        run = object->AddComponent<DataController>();
        run->startMember = 1;
        object->SetActive(true);
        // Removes the members the run came with, so that a test knows the list holds those it adds
        // through Member().
        run->allMemberData.clear();
        arrests = object->AddComponent<ArrestController>();
        object->AddComponent<HideoutController>();
        engine::RectTransform* canvas =
            MenuWidgets::Canvas("Results", 10, engine::SceneManager::GetActiveScene());
        flow = canvas->gameObject().AddComponent<MissionController>();
        panels = &MissionResultsPanels::Build(*canvas, *flow);
        // Shared with the controller, so a test can change the numbers or read the records while
        // the flow is running.
        flow->scene = scene;
        flow->MissionEnded.Subscribe(flow, [this] { ++missionsEnded; });
    }
    // The random script is static and would outlast the fixture, so it is cleared for the next
    // test.
    ~FlowFixture() { engine::Random::ClearScript(); }

    // The given name goes into surName, and every member has the same lastName. The run's list
    // shares ownership, so changes through the returned pointer show there too.
    std::shared_ptr<MemberData> Member(const std::string& name) {
        auto member = std::make_shared<MemberData>();
        member->Initialize();
        member->surName = name;
        member->lastName = "Keller";
        run->allMemberData.push_back(member);
        return member;
    }

    // One action of its own row; its outcome is what the test says, not what the dice say.
    struct Mission {
        ActionObject* action = nullptr;
        MissionController::OutcomeRef outcome;
    };
    // Queues a finished outcome with its action. The gain, fame and success come from the
    // arguments, while the morale is fixed at 2 in both the row and the outcome.
    Mission AddOutcome(bool success, ItemData::ItemKey item, int amount, int fame,
                       ActionData::MissionType type = ActionData::MissionType::Normal) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = keys::ActionKey::PRINT_FLYER;
        row->actionType = keys::ActionType::GAIN_SUPPORT;
        row->missionType = type;
        row->moralInfluence = 2;
        Mission mission;
        mission.action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        mission.action->actionKey = row->actionKey;
        mission.action->actionData = row;
        mission.outcome = std::make_shared<MissionOutcome>();
        mission.outcome->mission = engine::Ref<ActionObject>(mission.action);
        mission.outcome->missionSuccessful = success;
        mission.outcome->itemKeyOfGained = item;
        mission.outcome->amountOfGained = amount;
        mission.outcome->amountOfMoraleWon = 2;
        mission.outcome->amountOfXPWon = fame;
        mission.outcome->missionDescription = "They went out at night.";
        // Outcomes and actions are appended together, so the same index in both lists means the
        // same mission. Adding to one alone would shift the pairs.
        flow->missionOutcomes.push_back(mission.outcome);
        flow->actions.emplace_back(mission.action);
        return mission;
    }

    // The placeholder tells a missing text object apart from one that is there but empty.
    static std::string Shown(const engine::Ref<engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }
    // Looks at the whole hierarchy, so a button that is active itself but sits under a hidden
    // panel counts as not visible.
    static bool Visible(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().ActiveInHierarchy();
    }
    // Waits for an ending later than this call. If one mission has already ended, before is 1 and
    // the wait stops at 2, so the flow must not have finished before this is called.
    bool RunUntilEnded(int frames = 600) {
        const int before = missionsEnded;
        return world.driver.RunUntil([this, before] { return missionsEnded > before; }, frames);
    }

    int missionsEnded = 0;
};
