#include "ui/NarrativeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "narrative/LocalisedScript.h"
#include "narrative/MemberEventController.h"
#include "narrative/MemberEventStory.h"
#include "support/ChoicesReady.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"
#include "ui/VexaButton.h"

namespace {

// Stands in for the meeting: at the end it reads the outcome and applies it.
class Meeting : public engine::Behaviour {
public:
    MemberEventController::MemberEvent event;
    std::shared_ptr<engine::ink::Story> story;
    int ended = 0;

    void EndOfMeeting() {
        ++ended;
        MemberEventController::instance->ApplyOutcome(event, MemberEventStory::Outcome(*story));
    }

protected:
    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{
            engine::Method("EndOfMeeting", &Meeting::EndOfMeeting)};
        return &table;
    }
};

enum class Input { Click, Tap, Keys };

struct Case {
    Input input;
    int choice;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.input == Input::Click ? "Click" : c.input == Input::Tap ? "Tap" : "Keys") << c.choice;
}

class NarrativeViewTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent",
                                    ContentSource::SourceDir() + "/content");
        engine::Resources::UnloadUnusedAssets();
        engine::Screen::ReportSize(1920, 1080);
        VexaButton::lastClickTime = 0;
        controller = world.AddController();
        world.driver.Step();
        controller->maxMember = 10;
        controller->allMemberData.clear();
        controller->week = 1;
        controller->gameSystemData.morale = 50;
        for (const char* name : {"Hanna", "Otto", "Lene"}) {
            auto person = std::make_shared<MemberData>();
            person->surName = name;
            person->lastName = "Wendt";
            person->gender = MemberData::Gender::female;
            person->charID = static_cast<int>(controller->allMemberData.size()) + 1;
            controller->allMemberData.push_back(person);
        }
        controller->allMemberData[0]->isPlayerCharacter = true;
        events = controller->gameObject().AddComponent<MemberEventController>();
        MemberEventCatalogue::BuildChapter(1, *engine::GameObject::Create("Chapter1"));
    }

    // Presses the choice by the way the case asks: the pointer, a finger, or Tab and Enter.
    void Press(int index) {
        PressButton* button = runner->choiceButtons[index].Get();
        // A name with markup holds a '/', so the press goes to the button's centre on screen.
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform&>(button->transform()).GetWorldCorners(corners);
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2,
                                     (corners[0].y + corners[2].y) / 2};
        switch (GetParam().input) {
            case Input::Click:
                world.driver.ClickAt(centre);
                break;
            case Input::Tap:
                world.driver.TapAt(centre);
                break;
            case Input::Keys:
                for (int i = 0; i <= index; ++i) world.driver.PressKey(engine::KeyCode::Tab);
                world.driver.PressKey(engine::KeyCode::Return);
                break;
        }
    }

    bool WaitForButtons() {
        return world.driver.RunUntil([this] { return ChoicesReady(*runner); }, 3000);
    }

    TestWorld world;
    DataController* controller = nullptr;
    MemberEventController* events = nullptr;
    InkController* runner = nullptr;
};

TEST_P(NarrativeViewTest, AMemberEventIsPlayedByThePlayerAndItsOutcomeApplied) {
    auto* meeting = engine::GameObject::Create("Meeting")->AddComponent<Meeting>();
    meeting->event = events->FindFittingEvent();
    ASSERT_EQ(meeting->event.identifier,
              keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS);
    const auto& member = meeting->event.characters.one;

    runner = NarrativeView::Build(nullptr);
    runner->storyTemplateName = std::string(NarrativeView::kMemberEventTemplate);
    runner->objectCalledAfterEnd = &meeting->gameObject();
    runner->functionCalledAfterStory = "EndOfMeeting";
    runner->PrepareInk();
    ASSERT_TRUE(runner->currentShot);
    runner->inkJSONAsset = meeting->event.inkJSONAsset;
    engine::LogCapture log;
    meeting->story = LocalisedScript::BuildStory(
        meeting->event.correspondingMemberEventObject->scriptName, runner->inkJSONAsset, "xx");
    // A language the game does not ship: the English script is played and the fallback logged.
    EXPECT_TRUE(
        log.Contains("LOCA: Couldn't find MemberEvents/ch1_collect_donations_xx, using "
                     "MemberEvents/ch1_collect_donations instead."));
    MemberEventStory::SetVariables(*meeting->story, meeting->event, *controller);
    runner->story = meeting->story;
    runner->StartStory();

    ASSERT_TRUE(WaitForButtons());
    ASSERT_EQ(runner->choiceButtons.size(), 3u);
    world.driver.AdvanceSeconds(0.6);
    const int loyalty = member->loyalty;
    Press(GetParam().choice);
    ASSERT_EQ(runner->choiceButtons.size(), 1u) << "the story goes on to its end";
    ASSERT_TRUE(WaitForButtons());
    world.driver.AdvanceSeconds(0.6);
    Press(0);
    EXPECT_EQ(meeting->ended, 1);
    if (GetParam().choice == 1) {
        EXPECT_EQ(member->loyalty, loyalty + 5);
        EXPECT_EQ(controller->actionTokens,
                  (std::vector<keys::ActionKey>{keys::ActionKey::CONTACT_SUPPORTER_TEMPELHOF_1}));
    } else {
        EXPECT_EQ(member->loyalty, loyalty);
        EXPECT_TRUE(controller->actionTokens.empty());
        EXPECT_EQ(controller->gameSystemData.morale, GetParam().choice == 0 ? 55 : 47);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, NarrativeViewTest,
                         ::testing::Values(Case{Input::Click, 0}, Case{Input::Tap, 1},
                                           Case{Input::Keys, 2}, Case{Input::Keys, 1}),
                         [](const auto& info) {
                             const Case& c = info.param;
                             const std::string name = c.input == Input::Click ? "Click"
                                                      : c.input == Input::Tap ? "Tap"
                                                                              : "Keys";
                             return name + std::to_string(c.choice);
                         });

}  // namespace
