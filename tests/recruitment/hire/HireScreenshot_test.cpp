/*
 * Draws two hire screens offscreen in each language and size, measures whether their texts fit and
 * saves the pictures. SetUp prepares a run with exactly three candidates and a canvas with a plain
 * ground. A test builds its screen once and then loops: switch the language, open, click a
 * candidate, check the texts, save the picture, close. The language is switched first, so that the
 * screen is filled with the new texts when it opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "recruitment/CandidateScreenBuilder.h"
#include "recruitment/HireScreenBuilder.h"
#include "recruitment/PickMemberScreenController.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;

// Both hire screens on the real content, drawn offscreen in every language.
class HireScreenshotTest : public RealContentFixture,
                           public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        ASSERT_NE(run, nullptr);
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
        run->memberCandidates.clear();
        // The fixed seed comes right before the candidates are added, so that random choices made
        // there repeat and pictures of different languages and sizes show the same people.
        engine::Random::InitState(1936);
        run->AddCandidate(3);
        ASSERT_EQ(run->memberCandidates.size(), 3u);
        canvas = MenuWidgets::Canvas("HireCanvas", 60, engine::SceneManager::GetActiveScene());
        MenuWidgets::Fill(MenuWidgets::Stretched("Ground", canvas->gameObject()),
                          {0.16f, 0.17f, 0.15f, 1});
    }
    // The frame is stepped before it is drawn, so the picture shows the screen's latest state.
    // File names join screen, language and size, and end in _Desktop.png or _PhonePortrait.png.
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    // Every shown text of the screen stays inside its box.
    static void ExpectAllFit(engine::GameObject& screen, Language language) {
        for (engine::Text* text : screen.GetComponentsInChildren<engine::Text>(false)) {
            if (text->GetText().empty()) continue;
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            // One unit of slack allows for rounding: a box 40 high accepts a text of up to 41.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Name() << " \"" << text->GetText() << "\" overflows in "
                << engine::Enum<Language>::Name(language);
            // The search is anchored at position 0, so only a text that starts with a bracket
            // counts as a placeholder. A name followed by the age, such as "Anna (34)", gives npos
            // and passes.
            EXPECT_EQ(text->GetText().rfind("(", 0), std::string::npos)
                << text->GetText() << " is a placeholder in "
                << engine::Enum<Language>::Name(language);
        }
    }
    // Returns true once the update event has come, or false if RunUntil reaches its limit first.
    // If the language is already current, there is no change to wait for, so the wait is skipped.
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribed before the change, so that an update raised during the call isn't missed.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The handler refers to a local variable, so it has to be removed before the function
        // returns, also when the wait has failed.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    DataController* run = nullptr;
    engine::RectTransform* canvas = nullptr;
};

TEST_P(HireScreenshotTest, theCardScreenFitsWithACardChosenInEveryLanguage) {
    PickMemberScreenController_New* screen = HireScreenBuilder::Build(canvas->gameObject());
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        screen->gameObject().SetActive(true);
        driver.AdvanceSeconds(1);
        ASSERT_EQ(screen->DealtCards(), 3);
        ASSERT_TRUE(driver.Click("HireCanvas/HireScreen/Cards/Card0/Body"));
        driver.AdvanceSeconds(1);
        ASSERT_TRUE(screen->confirmButtonConfirms);
        ExpectAllFit(screen->gameObject(), language);
        Shoot("hirecards", language);
        // Closing the screen lets the next pass open it afresh and deal the cards again in the
        // next language.
        screen->gameObject().SetActive(false);
    }
}

TEST_P(HireScreenshotTest, theCandidateScreenFitsWithABubbleAndAnEmptyPlaceInEveryLanguage) {
    // Takes one of the three candidates away, so that the screen has an empty place whose text is
    // measured and drawn too.
    run->memberCandidates.pop_back();
    PickMemberScreenController* screen = CandidateScreenBuilder::Build(canvas->gameObject());
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        PickMemberScreenController::Open();
        driver.Step(2);
        ASSERT_TRUE(driver.Click("HireCanvas/CandidateScreen/Card/Candidates/Candidate0"));
        driver.Step(2);
        ExpectAllFit(screen->gameObject(), language);
        Shoot("hirecandidates", language);
        screen->gameObject().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, HireScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
