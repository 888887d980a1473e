/*
 * Draws the newspaper, the map and the end-turn question offscreen in each language and at two
 * screen sizes, and checks that their texts fit. The PNG files are written for viewing and are not
 * compared with anything; the checks read the text objects and the localisation tables. The test
 * goes through the languages twice, first on the paper and then on the map, with one keyboard
 * round in English between them. Within a round the language is switched first, then the view is
 * drawn and measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KeyboardPlayer.h"
#include "OffscreenScreens.h"
#include "TurnPlayFixture.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"

namespace {

using Language = Localisation::Language;

// The newspaper, the map's bars and calendar and the end-turn question of the real chapter
// scene, drawn offscreen in every language.
class TurnScreenshotTest : public TurnPlayFixture,
                           public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        TurnPlayFixture::SetUp();
        // The platform takes its size from the test parameter. If it cannot be made, the failed
        // assertion in SetUp keeps GoogleTest from running the test body, so the drawing code can
        // rely on it.
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    bool SwitchTo(Language language) {
        // A language already in use counts as success without waiting for an update event.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The subscription ends here because its callback writes to a local variable of this call.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        driver.Step(2);
        return done;
    }
    void Shoot(const std::string& what, Language language) {
        // The steps let pending changes of text and layout reach the frame that is drawn.
        driver.Step(2);
        platform->DrawFrame();
        // Language and screen size are part of the name, so the pictures of one run do not
        // overwrite each other; an example is turn_map_English_Desktop.png.
        EXPECT_TRUE(platform->SavePng("turn_" + what + "_" +
                                      engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    // Every shown text under the path lies within its box.
    void ExpectTextsFit(const std::string& path, Language language) {
        engine::GameObject* root = driver.Find(path);
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // next part and reports the missing path.
        ASSERT_NE(root, nullptr) << path;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            // The height is compared, with one unit of tolerance for rounding: in a box 40 high a
            // text of 41 passes and one of 41.5 fails. A translation that wraps into an extra line
            // shows up here.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << path << "/" << text->gameObject().Parent()->Name() << " in "
                << engine::Enum<Language>::Name(language) << ": \"" << text->GetText() << "\"";
            // A leading bracket is taken as the mark of a missing translation, so a real text may
            // not begin with one in these views.
            EXPECT_FALSE(text->GetText().starts_with("("))
                << "a placeholder in " << engine::Enum<Language>::Name(language);
        }
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(TurnScreenshotTest, thePaperTheBarsTheCalendarAndTheQuestionFitInEveryLanguage) {
    DataController& run = StartRun();
    run.spectacularAction = keys::ActionKey::FLYER_BOMB_BERLIN_DOME;
    // The week is set before the chapter is entered, so the paper and the map are built for it.
    run.week = 12;
    ASSERT_TRUE(EnterChapter());
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        Shoot("newspaper", language);
        ExpectTextsFit("ChapterCanvas/NewsPaper", language);
        // Both lines of the objective follow the language as soon as it has changed.
        const std::string objective = TextAt("ChapterCanvas/NewsPaper/Objective/Goals");
        // The goal is looked up inside the loop, because the table answers in the language that is
        // current at the time.
        const std::string goal = Localisation::texts().GetLoadingScreenText(run.Chapter(), 2);
        EXPECT_NE(objective.find(goal), std::string::npos)
            << engine::Enum<Language>::Name(language) << ": " << objective;
        // English is left out, since there the phrase is the correct text.
        if (language != Language::English) {
            EXPECT_EQ(objective.find("Optional: Gain"), std::string::npos)
                << engine::Enum<Language>::Name(language) << ": " << objective;
        }
    }
    // The loop ends in whichever language comes last, while the keyboard pictures below are
    // labelled English.
    ASSERT_TRUE(SwitchTo(Language::English));
    ASSERT_TRUE(ToMap());
    KeyboardPlayer keys(driver);
    // Tabbing moves the focus without pressing anything, so the picture shows the focused calendar
    // before Return opens the question.
    ASSERT_TRUE(keys.TabTo("ChapterCanvas/MapInterface/Calendar"));
    Shoot("calendarfocus", Language::English);
    keys.Key(engine::KeyCode::Return);
    ASSERT_TRUE(driver.Find("ChapterCanvas/EndTurn")->ActiveSelf());
    // The question is closed again so that the loop begins with a free map, where a click on the
    // calendar opens it.
    keys.Key(engine::KeyCode::Escape);
    ASSERT_FALSE(driver.Find("ChapterCanvas/EndTurn")->ActiveSelf());
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        Shoot("map", language);
        for (const char* part : {"MoraleBar", "SupporterBar", "Calendar", "WeeksLeft"})
            ExpectTextsFit(std::string("ChapterCanvas/MapInterface/") + part, language);
        EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/Calendar/EndPlanning"),
                  Localisation::ui().CityMapText(LocalisationUI::CityMap::EndPlanning));
        EXPECT_EQ(TextAt("ChapterCanvas/MapInterface/MoraleBar/Caption"),
                  Localisation::ui().CityMapText(LocalisationUI::CityMap::Moralebar));
        // The question is opened after the map's picture has been taken and its bars measured, so
        // the card does not cover them.
        ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar"));
        EXPECT_EQ(TextAt("ChapterCanvas/EndTurn/Card/Question"),
                  Localisation::texts().ShortUItext(VOVER::ShortUItext::EndPlanning_Confirm))
            << "the question is asked in " << engine::Enum<Language>::Name(language);
        Shoot("endturn", language);
        ExpectTextsFit("ChapterCanvas/EndTurn/Card", language);
        // Cancelling clears the way for the next language, whose map picture would otherwise show
        // the card.
        ASSERT_TRUE(driver.Click("ChapterCanvas/EndTurn/Card/Cancel"));
    }
}

// One landscape and one portrait screen put the same texts into differently shaped boxes. The
// names serve twice, as test suffixes and in the picture files.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, TurnScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
