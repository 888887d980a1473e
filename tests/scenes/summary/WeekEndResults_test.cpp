/*
 * Checks the summary at the end of a week: its figures and their colours, the way on to the
 * chapter, a change of language and a panel without a run. The tests of the figures set the
 * counters on the controller, open the scene and read the texts back by path. Opening the summary
 * shows the counters and then sets them to 0, so afterwards the figures are found only on the
 * panel. For that reason the counters have to be set before each opening that should show them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummaryFixture.h"
#include "base/GlobalEvent.h"
#include "citymap/CityMapController.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/io/TextTools.h"
#include "engine/ui/EventSystem.h"
#include "localisation/Localisation.h"
#include "ui/ShellLook.h"

namespace {

// row names a child of the card, text is the figure with its sign, a plus included, and negative
// is true for figures below zero, which take the panel's own colour.
struct Shown {
    const char* row;
    const char* text;
    bool negative;
};

// What SetWeek's changes show as, row by row.
const std::vector<Shown> kWeek = {
    {"MoraleWeeklyDecline", "-10", true}, {"MoraleMissions", "+12", false},
    {"MoraleEvents", "0", false},         {"MoraleArrests", "-3", true},
    {"MoraleDeaths", "-5", true},         {"MoraleReleases", "+2", false},
    {"MoraleTotal", "-4", true},          {"SupporterWeeklyDecline", "-6", true},
    {"SupporterMissions", "+9", false},   {"SupporterEvents", "0", false},
    {"SupporterTotal", "+3", false},
};

class WeekEndResultsTest : public SummaryFixture {};

}  // namespace

TEST_F(WeekEndResultsTest, theWeeksChangesShowByReasonWithTheirTotalsOnceAndAreThenCleared) {
    DataController& run = StartThirdWeek();
    SetWeek(run);
    ASSERT_TRUE(OpenSummary());
    auto* summary = driver.FindComponent<WeeklySummary>(WeekEndResults::kCanvas);
    ASSERT_NE(summary, nullptr);
    // If the two colours were equal, the colour check in the loop would pass whatever the panel
    // did.
    ASSERT_NE(summary->negativeNumberColor, ShellLook::kInk);
    EXPECT_FALSE(run.GetCurrentDate().empty());
    EXPECT_EQ(TextAt(Card() + "/Date"), run.GetCurrentDate());
    for (const Shown& row : kWeek) {
        engine::Text* number = Number(row.row);
        ASSERT_NE(number, nullptr) << row.row;
        EXPECT_EQ(number->GetText(), row.text) << row.row;
        EXPECT_EQ(number->GetColor(), row.negative ? summary->negativeNumberColor : ShellLook::kInk)
            << row.row;
    }
    // These are the run's own counters, already at 0 while the panel still shows the old figures.
    for (int counter : {run.moraleChange_WeeklyDecline, run.moraleChange_Mission,
                        run.moraleChange_InkEvent, run.moraleChange_Arrest, run.moraleChange_Deaths,
                        run.moraleChange_Releases, run.supporterChange_WeeklyDecline,
                        run.supporterChange_Mission, run.supporterChange_InkEvent})
        EXPECT_EQ(counter, 0) << "the next week counts from zero";

    // Shown again before anything changed, the week reads as nothing.
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Week_End_Results));
    // The scene is already called WeekEndResults, so waiting for that name would prove nothing;
    // three steps give the reload time to happen.
    driver.Step(3);
    ASSERT_EQ(Scene(), "WeekEndResults");
    for (const Shown& row : kWeek) {
        engine::Text* number = Number(row.row);
        ASSERT_NE(number, nullptr) << row.row;
        EXPECT_EQ(number->GetText(), "0") << row.row;
        EXPECT_EQ(number->GetColor(), ShellLook::kInk) << row.row;
    }
}

TEST_F(WeekEndResultsTest, continueByClickTapReturnOrSpaceOpensTheChapterOnTheWeeksNewspaper) {
    DataController& run = StartThirdWeek();
    // With no spectacular action the lead story expected below is the week's first piece of news.
    run.spectacularAction = keys::ActionKey::NONE;
    enum class Way { Click, Tap, Return, Space };
    struct Case {
        Way way;
        const char* name;
    };
    // One run goes through all four ways; each round after the first opens the summary from the
    // chapter the last one reached.
    for (const auto& [way, name] : {Case{Way::Click, "click"}, Case{Way::Tap, "tap"},
                                    Case{Way::Return, "Return"}, Case{Way::Space, "Space"}}) {
        ASSERT_TRUE(OpenSummary()) << name;
        engine::EventSystem* events = engine::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        ASSERT_EQ(events->CurrentSelectedGameObject(), driver.Find(Continue()))
            << "the keys find the continue button without a search";
        switch (way) {
            case Way::Click:
                ASSERT_TRUE(driver.Click(Continue()));
                break;
            case Way::Tap:
                ASSERT_TRUE(driver.Tap(Continue()));
                break;
            case Way::Return:
                driver.PressKey(engine::KeyCode::Return);
                break;
            case Way::Space:
                driver.PressKey(engine::KeyCode::Space);
                break;
        }
        ASSERT_TRUE(ReachScene("Game_Ch01")) << name;
        driver.Step(2);
        ASSERT_TRUE(CityMapController::instance) << name;
        EXPECT_TRUE(CityMapController::instance->newsPaperVisible) << name;
        // Weeks are counted from 1 and this lookup from 0, so week 3 is read with 2.
        const WeekData& week = run.GetCurrentWeekData(run.week - 1);
        ASSERT_FALSE(week.news.empty());
        const std::string page = "ChapterCanvas/NewsPaper/Page/";
        EXPECT_EQ(TextAt(page + "Date"), run.GetCurrentDate()) << name;
        EXPECT_EQ(TextAt(page + "Lead/Headline"),
                  engine::TextTools::ToUpper(week.news[0].newsHeadline, "en"))
            << name;
    }
}

TEST_F(WeekEndResultsTest, aLanguageChosenOverTheSummaryRewritesItsWordsAndKeepsItsNumbers) {
    DataController& run = StartThirdWeek();
    SetWeek(run);
    ASSERT_TRUE(OpenSummary());
    // Read before the switch, to show later that the date was written anew.
    const std::string englishDate = TextAt(Card() + "/Date");
    ASSERT_EQ(TextAt(Card() + "/MoraleHeading"), "Morale");
    bool updated = false;
    GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
    Localisation::ChangeLanguage(Localisation::Language::German);
    ASSERT_TRUE(driver.RunUntil([&updated] { return updated; }, 300));
    // One more step after the event lets the labels take their new texts.
    driver.Step();
    struct Case {
        const char* path;
        const char* german;
    };
    for (const Case& c :
         {Case{"/Title", "Die Woche im Rückblick"}, Case{"/MoraleHeading", "Moral"},
          Case{"/SupporterHeading", "Unterstützer"},
          Case{"/MoraleWeeklyDecline/Caption", "Wöchentlicher Rückgang"},
          Case{"/SupporterTotal/Caption", "Gesamt"}, Case{"/ContinueButton", "Weiter"}})
        EXPECT_EQ(TextAt(Card() + c.path), c.german) << c.path;
    EXPECT_EQ(TextAt(Card() + "/Date"), run.GetCurrentDate());
    EXPECT_NE(TextAt(Card() + "/Date"), englishDate) << "the month is named in German";
    ASSERT_NE(Number("MoraleWeeklyDecline"), nullptr);
    // The run's counter is 0 by now, so a panel that read it again on the language change would
    // show 0 in place of -10.
    EXPECT_EQ(Number("MoraleWeeklyDecline")->GetText(), "-10") << "the week's numbers stay";
}

// Without a run to read (a scene opened by a developer tool, a run torn down) the panel says
// so and shows an empty week instead of reading a missing controller.
TEST(WeeklySummaryWithoutARun, logsTheMissingRunAndShowsZeros) {
    engine::headless::TestDriver driver;
    engine::LogCapture log;
    // The case needs that no controller is left over from an earlier test.
    ASSERT_EQ(DataController::instance.Get(), nullptr);
    engine::GameObject* object = engine::GameObject::Create("Summary");
    auto* summary = object->AddComponent<WeeklySummary>();
    auto* total = engine::GameObject::Create("Total", object)->AddComponent<engine::Text>();
    // A text the panel would not write itself, so the 0 at the end proves that it filled the
    // label.
    total->SetText("(unset)");
    summary->moraleTotalNumber = engine::Ref<engine::Text>(total);
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No run to sum up the week of"));
    EXPECT_EQ(total->GetText(), "0");
}
