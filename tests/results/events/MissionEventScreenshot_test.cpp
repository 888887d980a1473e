/*
 * Draws the chapter one leader mission offscreen in every language and at two screen sizes, saves
 * a picture of each and checks that the texts fit. One test run keeps a single game and goes round
 * the languages, starting the event anew after each change. Every round ends its event and
 * destroys its mission before the next begins, because they share the handler and the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventSceneFixture.h"
#include "OffscreenScreens.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"

namespace {

using Language = Localisation::Language;

class MissionEventScreenshotTest : public EventSceneFixture,
                                   public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The base set-up comes first and the platform is made after it. A failed assertion here keeps
    // the test body from running, so the body can use the platform without checking it.
    void SetUp() override {
        EventSceneFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }

    // Every text of the scene finds room in its box, and none is a bracketed stand-in.
    void ExpectTextsFit(const std::string& scene, Language language) {
        const std::string where = engine::Enum<Language>::Name(language);
        for (engine::GameObject* root :
             engine::SceneManager::GetSceneByName(scene).GetRootGameObjects())
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
                auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
                // Empty texts are skipped, which also keeps the front() call below valid, as it
                // needs at least one character.
                if (!rect || text->GetText().empty()) continue;
                const engine::Rect box = rect->GetRect();
                // One unit of tolerance for rounding: a box 40 high accepts a text that wants 41,
                // but not 42.
                EXPECT_LE(text->PreferredHeight(), box.height + 1)
                    << text->gameObject().Name() << " in " << where;
                EXPECT_GT(box.width, 0) << text->gameObject().Name();
                EXPECT_NE(text->GetText().front(), '(') << text->GetText() << " in " << where;
                EXPECT_GE(text->FontSize(), 16) << text->gameObject().Name();
            }
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(MissionEventScreenshotTest, theLeaderMissionOfChapterOneInEveryLanguage) {
    DataController& run = StartRun(GameSystemData::Chapter::Chapter1);
    // In the game the results scene has long replaced the menu the boot leaves open.
    if (engine::GameObject* menu = driver.Find("MenuScreenCanvas")) menu->SetActive(false);
    for (Language language : kEveryLanguage) {
        // Changed before the event starts, so that the scene is loaded with the language already
        // in place.
        Localisation::ChangeLanguage(language);
        driver.Step(2);
        ActionObject* mission = Mission(run, keys::ActionKey::FLYER_BOMB_BERLIN_DOME, 3);
        ASSERT_NE(mission, nullptr);
        handler->StartEvent(*mission);
        InkController* runner = ReadyRunner("LeaderMissions_Ch1");
        ASSERT_NE(runner, nullptr) << engine::Enum<Language>::Name(language);
        // Lets the scene run on for a while after the runner is ready, so the picture is not taken
        // on its first frames.
        driver.AdvanceSeconds(0.7);
        driver.Step(2);
        platform->DrawFrame();
        // Language and screen name are both in the file name, so no round overwrites the picture
        // of another.
        EXPECT_TRUE(platform->SavePng("mission_event_" + engine::Enum<Language>::Name(language) +
                                      "_" + GetParam().name + ".png"));
        ExpectTextsFit("LeaderMissions_Ch1", language);
        // Ends the event directly with a default result, without playing through the choices; the
        // outcome does not matter here.
        handler->EndEvent(MissionLeaderResult{});
        // The handler must have dropped this mission before it is destroyed and before the next
        // round starts another.
        ASSERT_TRUE(driver.RunUntil([&] { return !handler->currentMission; }, kFrameBudget));
        engine::Destroy(&mission->gameObject());
        driver.Step();
    }
    Localisation::ChangeLanguage(Language::English);
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionEventScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "desktop"},
                                           ScreenSize{720, 1560, "phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
