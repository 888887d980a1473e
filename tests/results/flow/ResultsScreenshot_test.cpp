/*
 * Plays the results scene once per language and window size, checks that the texts fit their boxes
 * and saves a PNG of the week panel and of the mission panel. The fixture starts one run, and the
 * language loop reuses it, so each pass sets the supporters, the wound and a mission again before
 * it loads the scene. The pictures are saved but not compared with anything; apart from failed
 * loads and saves, a test fails on text heights, font sizes, missing texts or a hidden news slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "members/PortraitContainer.h"
#include "resolution/MissionController.h"
#include "results/MissionControllerDisplay.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;

// The week panel and the mission panel on the real content, drawn offscreen in every language.
class ResultsScreenshotTest : public RealContentFixture,
                              public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        // A tutorial card could lie over the panels in the pictures and take the Return key that
        // leads on to the mission.
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        ASSERT_NE(run, nullptr);
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    // The frame stepped first lets pending changes reach the panel before it is drawn. Language
    // and size go into the name, as in results_week_<language>_Desktop.png, so the passes do not
    // overwrite each other.
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    // Each text of the panel within its box, named when it is not.
    static void ExpectAllFit(engine::GameObject& panel, Language language) {
        // Heights alone are compared, with one unit of slack for rounding. The width is not
        // checked.
        for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>()) {
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Name() << " overflows in "
                << engine::Enum<Language>::Name(language) << ": " << text->GetText();
            // A lower limit on the size, so that a long translation cannot be made to fit by
            // shrinking it until it is unreadable.
            EXPECT_GE(text->FontSize(), 16.0f) << text->gameObject().Name();
        }
    }
    bool SwitchTo(Language language) {
        // Without a change there is no update to wait for, so the language already in use counts
        // as done.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribed before the change so that an update sent at once is not missed, and removed
        // before returning because the handler writes to a local variable.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    // The chapter's first mission with a required skill, staffed by the whole group.
    void PlanMission() {
        for (const ActionData::Ref& row : run->allActionData) {
            // A row without a finale text is passed over, as the mission panel would then have
            // less to measure. If no row fits, nothing is planned and the wait for a finished
            // mission fails.
            if (!row || row->missionType != ActionData::MissionType::Normal ||
                row->ActionTexts().finale.empty())
                continue;
            auto* action = engine::GameObject::Create("Planned", &run->gameObject())
                               ->AddComponent<ActionObject>();
            action->actionKey = row->actionKey;
            action->actionData = row;
            action->duration = 1;
            action->minMember = 0;
            // The group may be larger than an action can hold, so filling stops at
            // MAX_involvedMember.
            for (const auto& member : run->allMemberData)
                if (member && action->involvedMember.size() < ActionObject::MAX_involvedMember)
                    action->involvedMember.push_back(member);
            return;
        }
    }

    // Borrowed from DataController::instance; the fixture does not free it.
    DataController* run = nullptr;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(ResultsScreenshotTest, theWeekAndTheMissionPanelsFitInEveryLanguage) {
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        run->gameSystemData.supporter = 120;
        // One member's wound heals this week, so the news slot shows.
        ASSERT_FALSE(run->allMemberData.empty());
        // The tally heals this wound, so it has to be set again for each language. One remaining
        // week makes it heal in the very tally that is drawn.
        run->allMemberData.back()->status = MemberData::Status::injured;
        run->allMemberData.back()->injuredWeeks = 1;
        PlanMission();
        ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Mission_Results));
        ASSERT_TRUE(driver.RunUntil([&] { return Scene() == "MapMissionResults"; }, 30));
        driver.Step();
        MissionController* results = engine::FindObjectOfType<MissionController>();
        ASSERT_NE(results, nullptr);
        MissionControllerDisplay* panels = engine::FindObjectOfType<MissionControllerDisplay>();
        ASSERT_NE(panels, nullptr);
        ASSERT_TRUE(driver.RunUntil([results] { return results->weekShown; }, 600));
        // The week panel is reached through the parent of its date text, so moving that text to
        // another parent changes what is measured here.
        engine::GameObject* week = panels->weekDateText->gameObject().Parent();
        ASSERT_NE(week, nullptr);
        ExpectAllFit(*week, language);
        EXPECT_TRUE(panels->weekArrestMember[0]->gameObject().ActiveSelf());
        EXPECT_NE(panels->supporterText->GetText().find(std::to_string(RunState::Support())),
                  std::string::npos)
            << "the remaining support is named in " << engine::Enum<Language>::Name(language);
        Shoot("results_week", language);

        int ended = 0;
        results->MissionEnded.Subscribe(results, [&ended] { ++ended; });
        // Return presses the week panel's button, and the mission then plays through without
        // further input until it reports its end.
        driver.PressKey(engine::KeyCode::Return);
        ASSERT_TRUE(driver.RunUntil([&ended] { return ended > 0; }, 2000));
        ExpectAllFit(*panels->missionScreen.Get(), language);
        EXPECT_FALSE(panels->missionDescription->GetText().empty());
        Shoot("results_mission", language);
    }
}

// A wide and a tall window, as a text that fits one layout can overflow in the other.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, ResultsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
