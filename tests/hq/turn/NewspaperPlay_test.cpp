/*
 * Checks that the newspaper follows its data while it is on screen: after a live change of
 * language and after the week's news shrink to one or two items. Both tests enter the chapter and
 * read texts and visibility back by object path. The language is global state, so the fixture
 * waits for its change to be announced and returns to English at the end, where a leftover
 * language would reach the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "TurnPlayFixture.h"
#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "hq/CM_NewsPaper.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"

namespace {

using Language = Localisation::Language;

constexpr const char* kPage = "ChapterCanvas/NewsPaper/Page/";

class NewspaperPlayTest : public TurnPlayFixture {
protected:
    void TearDown() override {
        // This comes before the base class is torn down, because the switch still needs the driver
        // to run frames.
        if (Localisation::CurrentLanguage() != Language::English) SwitchTo(Language::English);
        TurnPlayFixture::TearDown();
    }
    bool SwitchTo(Language language) {
        bool updated = false;
        // Subscribing comes before the change, so an event raised inside ChangeLanguage is not
        // missed. The callback refers to a local variable and therefore has to be removed before
        // the function returns.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        driver.Step(2);
        // False means that the update was not announced within the limit given to the driver.
        return done;
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = driver.Find(path);
        // A missing object counts as not shown, and so does one whose parent is hidden, even if it
        // is active itself.
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(NewspaperPlayTest, aLiveLanguageSwitchRedrawsThePaperAndTheGoalsInTheNewLanguage) {
    DataController& run = StartRun();
    ASSERT_TRUE(EnterChapter());
    const std::string english = TextAt(std::string(kPage) + "Lead/Headline");
    const std::string goals = TextAt("ChapterCanvas/NewsPaper/Objective/Goals");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(goals.empty());

    ASSERT_TRUE(SwitchTo(Language::German));
    // The week's data are asked for after the switch, since their headlines are expected to have
    // been read again in the new language.
    const WeekData& week = run.GetCurrentWeekData(run.week - 1);
    ASSERT_FALSE(week.news.empty());
    const std::string german = engine::TextTools::ToUpper(week.news[0].newsHeadline, "de");
    ASSERT_NE(german, english) << "the week's news were read again in German";
    EXPECT_EQ(TextAt(std::string(kPage) + "Lead/Headline"), german)
        << "the paper shows the news of the language it was switched to";
    const std::string shownGoals = TextAt("ChapterCanvas/NewsPaper/Objective/Goals");
    EXPECT_NE(shownGoals, goals);
    // The goals are checked from both sides: the label of the new language has to be there and the
    // English wording has to be gone, which catches a text that is half translated.
    EXPECT_NE(shownGoals.find(Localisation::ui().HQText(LocalisationUI::HQ::GoalChapter)),
              std::string::npos)
        << shownGoals;
    EXPECT_EQ(shownGoals.find("Gain "), std::string::npos)
        << "the supporters' goal stayed English: " << shownGoals;
}

// The two columns share one picture when a week brings only the lead story, captioned as a
// paper would; with news in one column the other keeps its own captioned picture.
TEST_F(NewspaperPlayTest, aWeekWithoutColumnNewsShowsThePictureOnceWithItsCaption) {
    DataController& run = StartRun();
    // Without a spectacular action the week's first item takes the lead, so the number of items
    // alone decides what is left for the columns.
    run.spectacularAction = keys::ActionKey::NONE;
    const std::string caption = Localisation::ui().HQText(LocalisationUI::HQ::NewsPictureCaption);
    ASSERT_FALSE(caption.empty());
    WeekData& week = run.allWeekData[static_cast<std::size_t>(run.week - 1)];
    ASSERT_FALSE(week.news.empty());
    // The two stories are copies of the first one, made before the list is cut; the number matters
    // here, not the wording.
    const std::vector<NewsData> all(2, week.news.front());
    week.news.resize(1);
    ASSERT_TRUE(EnterChapter());
    auto* paper = driver.FindComponent<CM_NewsPaper>("ChapterCanvas/NewsPaper");
    ASSERT_NE(paper, nullptr);
    for (const std::size_t kept : {1u, 2u}) {
        // With 1 item both columns are empty, so they share one picture and the rule between them
        // is hidden. With 2 the left column is filled, the right one shows its own picture and the
        // rule returns. Either way exactly one picture is visible.
        week.news.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept));
        paper->UpdateTexts();
        const bool shared = kept == 1;
        int pictures = 0;
        for (const char* place : {"ColumnLeft/Filler", "ColumnRight/Filler", "BothColumns/Filler"})
            if (Shown(std::string(kPage) + place)) {
                ++pictures;
                EXPECT_EQ(TextAt(std::string(kPage) + place + "/Caption"), caption) << place;
            }
        EXPECT_EQ(pictures, 1) << kept << " news";
        EXPECT_EQ(Shown(std::string(kPage) + "BothColumns/Filler"), shared) << kept << " news";
        EXPECT_EQ(Shown(std::string(kPage) + "RuleColumns"), !shared) << kept << " news";
    }
}

}  // namespace
