/*
 * Boots the game, builds a results canvas with a disruption and its view, and prepares one mission
 * whose outcome can be queued. Tests then call Open to show a disruption and judge it by the view,
 * the object paths, the log and the two recorded event lists. Random draws are scripted around
 * each opening, so neither the disruption nor its victim depends on chance. Derived fixtures hook
 * in through BeforeBoot, which runs after the base setup and before the game starts.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "base/MemberData.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionDisruptionData.h"
#include "results/DisruptionCard.h"
#include "results/DisruptionScreenBuilder.h"
#include "results/MissionDisruptionView.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

// The game on its real content with a results canvas carrying a disruption and its pop-up,
// one mission of two members queued, every reaction certain to succeed, and the notifications
// of the screen and the countdown recorded.
class DisruptionScreenFixture : public RealContentFixture {
protected:
    // At 0.05 s a frame, five seconds are 100 frames, and the tests keep a few frames' distance on
    // both sides of a time limit.
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        RealContentFixture::SetUp();
        BeforeBoot();
        ASSERT_TRUE(StartPersistent(120));
        TutorialManager::SetTutorialsOn(false);
        driver.SetFrameStep(kFrame);
        canvas = MenuWidgets::Canvas("ResultsCanvas", 20, engine::SceneManager::GetActiveScene());
        disruption = canvas->gameObject().AddComponent<MissionDisruption>();
        for (MissionDisruptionChoice* choice : disruption->allChoices)
            choice->baseSucessChance = 100;
        view = &DisruptionScreenBuilder::Build(*canvas, *disruption);
        mission = engine::GameObject::Create("Mission")->AddComponent<ActionObject>();
        row->actionKey = keys::ActionKey::PRINT_FLYER;
        mission->actionKey = row->actionKey;
        // The mission shares this row, so the disruption lists that Open writes later reach it
        // without another assignment.
        mission->actionData = row;
        mission->involvedMember = {Member("Ilse", "Brandt", MemberData::Gender::female),
                                   Member("Kurt", "Wendler", MemberData::Gender::male)};
        outcome->mission = engine::Ref<ActionObject>(mission);
        outcome->missionSuccessful = true;
        outcome->itemKeyOfGained = ItemData::ItemKey::NONE;
        GlobalEvent::ScreenActive_Disruption.Subscribe(
            [this](bool shown) { screenShown.push_back(shown ? 1 : 0); });
        // A positive entry is the length of a count in seconds, and -1 is an early stop.
        MissionDisruption::DecisionCountDown.Subscribe(
            [this](float time) { countdowns.push_back(time); });
        driver.Step();
    }
    void TearDown() override {
        // The script is static, and a pick set by CountdownPicks may still be waiting if no
        // countdown ran out, so it is dropped before the next test can draw it.
        engine::Random::ClearScript();
        RealContentFixture::TearDown();
    }

    virtual void BeforeBoot() {}

    static std::shared_ptr<MemberData> Member(const char* first, const char* last,
                                              MemberData::Gender gender) {
        auto member = std::make_shared<MemberData>();
        // The given name goes into surName, so a member made from "Ilse" and "Brandt" reads as
        // "Ilse Brandt" in the texts.
        member->surName = first;
        member->lastName = last;
        member->gender = gender;
        return member;
    }

    // Queues the mission and opens it with that disruption and the first member as victim.
    void Open(keys::DisruptionKey key) {
        // The two lists belong together by position: one key with a chance of 100 leaves no other
        // disruption to come up.
        row->additionalDisruptions = {key};
        row->disruptionChance = {100};
        ASSERT_TRUE(disruption->AddToInterrupted(outcome));
        // The order of the draws matters: first the chance roll, 1 out of 1 to 100, then the
        // victim's index, 0 out of 0 and 1. The upper bound is exclusive. Clearing afterwards also
        // discards picks scripted earlier, so CountdownPicks has to be called after Open.
        engine::Random::Script(
            {engine::Random::DrawFor(1, 1, 101), engine::Random::DrawFor(0, 0, 2)});
        ASSERT_TRUE(disruption->ActivateDisruption());
        engine::Random::ClearScript();
        ASSERT_EQ(disruption->currentKey, key);
    }
    // The countdown's own pick on running out: 1 enforce, 2 flee, 3 hide.
    static void CountdownPicks(int pick) {
        engine::Random::Script({engine::Random::DrawFor(pick, 1, 4)});
    }

    engine::GameObject* Find(const std::string& path) const {
        // An empty path leaves the panel itself, which is how the tests ask whether the pop-up is
        // open.
        return driver.Find("ResultsCanvas/DisruptionScreen/Panel/" + path);
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* object = Find(path);
        // A missing object counts as not shown, so a mistyped path would satisfy a check for
        // something hidden.
        return object && object->ActiveInHierarchy();
    }
    const std::string& Running() const { return view->missionDescription->GetText(); }
    int ReactionsPlayed() const {
        int played = 0;
        // Counts over the whole test, not per disruption, by a piece of the logged line; the
        // spelling has to match the log's.
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.text.find("Disruption endet") != std::string::npos) ++played;
        return played;
    }

    engine::RectTransform* canvas = nullptr;
    MissionDisruption* disruption = nullptr;
    MissionDisruptionView* view = nullptr;
    ActionObject* mission = nullptr;
    ActionData::Ref row = std::make_shared<ActionData>();
    std::shared_ptr<MissionOutcome> outcome = std::make_shared<MissionOutcome>();
    std::vector<int> screenShown;
    std::vector<float> countdowns;
};
