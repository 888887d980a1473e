/*
 * Walks the epilogue scene from the chapter-end pages through the life stories to the summary,
 * once for each entry of kEveryLanguage and again at each of three screen sizes. The fixture draws
 * through an offscreen platform of the size given; Check judges the texts of a page and Shoot
 * saves its picture. One run serves all languages of a test, so each pass sets chapter and ending
 * anew before it loads the scene. The steps within a pass depend on each other: a page is reached
 * by the click or wait that ends the one before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../ui/OffscreenScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "narrative/EpilogueSceneServices.h"
#include "narrative/New_EpilogueController.h"
#include "support/ChapterPlayFixture.h"
#include "support/DrawnTextSize.h"

namespace {

using Language = Localisation::Language;
using ID = keys::StoryID;
// Serves both as the scene name to wait for and as the root of object paths such as
// EpilogueScene/ChapterEnd1/Continue.
constexpr const char* kScene = "EpilogueScene";

// Every page of the chapter's and the run's end in every language, drawn offscreen: the four
// chapter-end pages with each way a chapter ends, the life stories and the summary.
class EpilogueScreenshotTest : public ChapterPlayFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        ChapterPlayFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        // A fatal failure in the set-up keeps the test body from running, so the body can draw
        // through the platform without asking for null.
        ASSERT_TRUE(platform);
    }
    // Page, language and size together make the file name, so no two pictures of a run overwrite
    // each other. The step before drawing lets the latest change reach the frame.
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("epilogue_" + what + "_" +
                                      engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    // The page's texts read well, and none of them is a key in brackets standing for a text.
    void Check(const std::string& page, Language language) {
        // Matches a bracket holding one unbroken word that starts with a capital, such as
        // "(ChapterEnd_ch1)". A remark of several words does not match, because the pattern allows
        // no space.
        static const std::regex bracketedKey(R"(\([A-Z][A-Za-z0-9_]*\))");
        for (engine::Text* text : driver.Find(page)->GetComponentsInChildren<engine::Text>()) {
            const std::string problem = DrawnTextProblem(*text, 16);
            EXPECT_TRUE(problem.empty())
                << problem << " in " << engine::Enum<Language>::Name(language);
            EXPECT_FALSE(std::regex_search(text->GetText(), bracketedKey))
                << text->GetText() << " in " << engine::Enum<Language>::Name(language);
        }
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(EpilogueScreenshotTest, everyPageReadsWellInEveryLanguage) {
    DataController& run = StartRun();
    run.gameSystemData.groupName = "Die Zuversicht";
    run.gameSystemData.peopleSaved = 12;
    run.gameSystemData.mostMembersHad = 6;
    run.gameSystemData.mostSupportHad = 230;
    for (Language language : kEveryLanguage) {
        SCOPED_TRACE(engine::Enum<Language>::Name(language));
        ASSERT_TRUE(SwitchLanguage(driver, language));
        run.gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
        run.SetEnding(keys::Ending::GameOver_Failure);
        VOVER_Scene::Load(VOVER_Scene::Epilogue);
        ASSERT_TRUE(ReachScene(kScene));
        driver.Step(2);
        // Taken again in every pass, after the scene is reached, so that no reference is carried
        // over from the scene of the previous language.
        New_EpilogueController& controller = *New_EpilogueController::instance;
        for (int c = 0; c < 4; ++c) {
            const std::string page = std::string(kScene) + "/ChapterEnd" + std::to_string(c + 1);
            for (int other = 0; other < 4; ++other)
                controller.chapterEndScreens[static_cast<size_t>(other)]->SetActive(other == c);
            engine::Text& field = *controller.chapterEndTexts[static_cast<size_t>(c)];
            // The story IDs are reached by counting, so their order in the enum matters. Each
            // chapter takes three IDs in a row: its end and two continuations. For c = 2 the end
            // lies 6 past ChapterEnd_ch1 and the continuations 7 and 8 past it. The two game-over
            // groups hold one ID per chapter, hence plain + c.
            const ID end = static_cast<ID>(static_cast<int>(ID::ChapterEnd_ch1) + 3 * c);
            const std::vector<ID> seconds = {
                static_cast<ID>(static_cast<int>(end) + 1),
                static_cast<ID>(static_cast<int>(end) + 2),
                static_cast<ID>(static_cast<int>(ID::GameOver_LowMorale_ch1) + c),
                static_cast<ID>(static_cast<int>(ID::GameOver_PlayerArrest_ch1) + c)};
            for (ID second : seconds) {
                const std::string text =
                    ChapterTexts::GetGroupStory(end) + "\n\n" +
                    Localisation::ReplaceMemberOne(ChapterTexts::GetGroupStory(second),
                                                   run.Player().get());
                // Typing is started and finished at once, so the check reads the whole text
                // without waiting for it to appear letter by letter.
                controller.services->Type(field, text);
                controller.services->FinishTyping(field);
                driver.Step();
                Check(page, language);
            }
            EXPECT_FALSE(TextAt(page + "/Title").empty()) << "the page names its chapter";
            // Taken after the inner loop, so the picture shows the last of the four endings, the
            // player's arrest.
            Shoot("chapterend" + std::to_string(c + 1), language);
        }
        // The loop left the fourth page showing. The first one has to be active again, since its
        // Continue button is the one clicked below.
        for (int other = 0; other < 4; ++other)
            controller.chapterEndScreens[static_cast<size_t>(other)]->SetActive(other == 0);
        if (language == Language::English) {
            // The keys take the lead: the focused button wears its mark.
            driver.PressKey(engine::KeyCode::Tab);
            Shoot("chapterend1_keyboard", language);
        }
        ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
        // The pages are numbered from 1, one for each member of the group.
        for (int page = 1; page <= run.GroupSize(); ++page) {
            const std::string path =
                std::string(kScene) + "/LifeStories/Page" + std::to_string(page);
            ASSERT_TRUE(driver.RunUntil(
                [&] {
                    // Looked up afresh at each try, because the page may not be there yet; a
                    // missing object counts as not ready.
                    engine::GameObject* o = driver.Find(path);
                    return o && o->ActiveInHierarchy();
                },
                3000));
            driver.PressKey(engine::KeyCode::Return);
            driver.Step(2);
            Check(path, language);
            if (page == 1) Shoot("lifestory", language);
        }
        const std::string toSummary = std::string(kScene) + "/LifeStories/ToSummary";
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                engine::GameObject* o = driver.Find(toSummary);
                return o && o->ActiveInHierarchy();
            },
            300));
        Check(std::string(kScene) + "/LifeStories", language);
        Shoot("lifestories_done", language);
        ASSERT_TRUE(driver.Click(toSummary));
        driver.AdvanceSeconds(3.5);
        controller.services->FinishTyping(*controller.groupEpilogueText);
        Check(std::string(kScene) + "/Summary", language);
        Shoot("summary", language);
    }
}

// Each size becomes a test of its own. Its name ends up in the test name and in the picture's file
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, EpilogueScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"},
                                           ScreenSize{1280, 720, "SmallDesktop"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
