/*
 * Draws the member bar with an open bubble in each language and at two screen sizes, checks that
 * its texts fit their boxes and saves a picture of each combination. SetUp redirects the paths,
 * creates the offscreen platform and prepares a run; the test then gives one member a crowded
 * card, loads the chapter and walks to the map. For each language it switches, clicks that member,
 * measures the texts and only then draws, so the picture shows the state that was measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "scenes/MemberBarBuilder.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;

// The member bar with the stats panel and a bubble open, on the real content, drawn offscreen.
class BarScreenshotTest : public RealContentFixture,
                          public ::testing::WithParamInterface<ScreenSize> {
protected:
    void TearDown() override {
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }
    void SetUp() override {
        RealContentFixture::SetUp();
        // Pictures come from the built content; saves go to a folder of their own.
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        // Tutorials are switched off before the scene loads, so that they do not take part in the
        // clicks or the pictures.
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
    }
    bool SwitchTo(Language language) {
        // Returns early when the language is already set, so the function does not wait for an
        // update that a needless change might not raise.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribes before the change, so an update raised during ChangeLanguage itself is not
        // missed. The handler refers to a local variable and must therefore be unsubscribed before
        // the function returns, also when the wait gave up.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    // Compares the height a text wants with the height of its own box. One unit of slack absorbs
    // rounding: a box 40 high accepts a text of 41 but not of 42.
    void ExpectTextsFit(const engine::GameObject& root, Language language) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
            if (text->GetText().empty()) continue;
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << engine::Enum<Language>::Name(language) << " " << GetParam().name << " "
                << text->gameObject().Name() << ": \"" << text->GetText() << "\"";
        }
    }

    // Members are initialised in the order of declaration, so this is read before TemporaryPaths
    // is constructed and before SetUp overrides the paths. Moving it below paths could make it
    // pick up a temporary folder.
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    DataController* run = nullptr;
};

TEST_P(BarScreenshotTest, theBarAndItsStatsPanelFitInEveryLanguage) {
    ASSERT_GE(run->GroupSize(), 2);
    // Piles up what takes room on one card: the exhausted flag adds a second line to the name, and
    // a long double name widens the first. The values are set before the scene loads, so the bar
    // is built with them.
    MemberData& tired = *run->allMemberData[1];
    tired.exhausted = true;
    tired.status = MemberData::Status::injured;
    tired.individualHeat = 3;
    tired.surName = "Friederike-Luise";
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()));
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == "Game_Ch01"; }, 60));
    driver.Step(2);
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    ASSERT_NE(bar, nullptr);
    engine::GameObject& shownBar = *bar->deactivatedToHideAndShow.Get();
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        driver.Step();
        CM_MemberButtonData& shown = *bar->ButtonData(1);
        // A click toggles the bubble, and the one from the previous language is still open.
        // Clearing the flag first makes the click open it again, with its text in the new
        // language.
        shown.thisSpeechBubbleActive = false;
        bar->OnMemberClick(bar->allMemberButtons[1].Get());
        driver.Step();
        EXPECT_EQ(CharacterStatsDisplay::instance.Get()->StoredMember(), &shown);
        // The line break proves that the exhausted line is present; without it the fit check would
        // measure an easier card.
        EXPECT_NE(shown.memberNameText.Get()->GetText().find('\n'), std::string::npos);
        ExpectTextsFit(shownBar, language);
        driver.Step();
        platform->DrawFrame();
        // Language and size are both part of the name, as in "..._desktop.png", so no picture of a
        // run overwrites another.
        EXPECT_TRUE(platform->SavePng("memberbar_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
}

// One wide and one tall screen; the name of each size also becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Sizes, BarScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "desktop"},
                                           ScreenSize{720, 1560, "phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
