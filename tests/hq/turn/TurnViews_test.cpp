/*
 * Tests the views of a turn one by one, without loading the chapter scene. The two bars are put
 * together by hand from new game objects, while the newspaper and the objective come from
 * NewspaperBuilder on a test canvas. A test changes fields of the run, triggers the view by a
 * setter, a refresh or a change of morale or support, and compares fill, colour, text and
 * visibility with expected values. The views read the same DataController instance as the tests,
 * so the run's fields have to be set before the trigger.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "hq/CM_MoraleBar.h"
#include "hq/CM_NewsPaper.h"
#include "hq/CM_Objective.h"
#include "hq/CM_SupporterBar.h"
#include "hq/NewspaperBuilder.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"

namespace {

// What matters about the two colours is that they differ, so a comparison tells which one the bar
// has chosen.
constexpr engine::Color kCalm{0, 0.5f, 0, 1};
constexpr engine::Color kAlarm{0.7f, 0, 0, 1};

class TurnViewsTest : public RealContentFixture {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        // The persistent objects have to start first, because the DataController instance fetched
        // next comes from them.
        ASSERT_TRUE(StartPersistent());
        run = DataController::instance.Get();
        ASSERT_NE(run, nullptr);
        run->PrepareChapter(GameSystemData::Chapter::Chapter1);
        run->SetFirstAsFounder();
    }
    engine::GameObject& Holder(const std::string& name) {
        return *engine::GameObject::Create(name, engine::SceneManager::GetActiveScene());
    }
    engine::Image* NewImage(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent)->AddComponent<engine::Image>();
    }
    engine::Text* NewText(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent)->AddComponent<engine::Text>();
    }
    void SetSupport(int count) {
        // The run takes a difference and not a target: to reach 35 from 20 it is given 15.
        run->ChangeSupportValue(count - RunState::Support(), false, false,
                                RunState::supporterChangeReason::NONE);
    }

    DataController* run = nullptr;
};

TEST_F(TurnViewsTest, theMoraleBarFillsBetweenTheBoundsAndWarnsFromTheThresholdDown) {
    engine::GameObject& holder = Holder("Morale");
    // The holder is inactive while its references and colours are assigned, so the bar is switched
    // on with all its parts in place.
    holder.SetActive(false);
    auto* bar = holder.AddComponent<CM_MoraleBar>();
    bar->moraleBar = engine::Ref<engine::Image>(NewImage(holder, "Bar"));
    bar->moraleIconStatus = engine::Ref<engine::Image>(NewImage(holder, "Icon"));
    bar->moraleNumber = engine::Ref<engine::Text>(NewText(holder, "Number"));
    bar->defaultBarColor = bar->defaultIconColor = kCalm;
    bar->criticalBarColor = bar->criticalIconColor = kAlarm;
    holder.SetActive(true);
    // Bounds of 10 and 110 give a span of 100, so the fill is easy to follow: 30 gives (30 - 10) /
    // 100 = 0.2 and 31 gives 0.21.
    run->minMorale = 10;
    run->maxMorale = 110;
    run->MoraleThreshold = 30;
    struct Case {
        int morale;
        float fill;
        bool critical;
    };
    // The threshold itself counts as critical, so 30 warns and 31 does not. Values outside the
    // bounds keep the fill at its end: 4 stays at 0 and 125 at 1.
    for (const Case& c : {Case{30, 0.2f, true}, Case{31, 0.21f, false}, Case{10, 0, true},
                          Case{4, 0, true}, Case{110, 1, false}, Case{125, 1, false}}) {
        bar->SetMorale(c.morale);
        EXPECT_NEAR(bar->moraleBar->FillAmount(), c.fill, 1e-5f) << c.morale;
        EXPECT_EQ(bar->moraleBar->GetColor(), c.critical ? kAlarm : kCalm) << c.morale;
        EXPECT_EQ(bar->moraleIconStatus->GetColor(), c.critical ? kAlarm : kCalm) << c.morale;
        // The number is not held within the bounds as the fill is; for 4 and 125 it shows the real
        // morale.
        EXPECT_EQ(bar->moraleNumber->GetText(), std::to_string(c.morale));
    }
    // SetMorale is not called here, so the new number can only come from the bar listening to the
    // run.
    run->ChangeMoraleValue(45 - run->GetMoraleValue(), false, RunState::moraleChangeReason::NONE);
    EXPECT_EQ(bar->moraleNumber->GetText(), std::to_string(run->GetMoraleValue()))
        << "the bar follows the run's morale while it is shown";
}

// A run may lower its floor as far as an int goes (the chapter play tests do); the bar's span
// between the bounds must not overflow for it.
TEST_F(TurnViewsTest, theMoraleBarFillsForBoundsAsFarApartAsTheyGo) {
    engine::GameObject& holder = Holder("Morale");
    auto* bar = holder.AddComponent<CM_MoraleBar>();
    // The icon and the number are left unset, so SetMorale also has to work with the fill image
    // alone.
    bar->moraleBar = engine::Ref<engine::Image>(NewImage(holder, "Bar"));
    // The span is 100 + 2147483648 = 2147483748, which is 101 more than the largest 32-bit int.
    // Calculated in int, the difference would overflow.
    run->minMorale = std::numeric_limits<int>::min();
    run->maxMorale = 100;
    bar->SetMorale(100);
    EXPECT_NEAR(bar->moraleBar->FillAmount(), 1.0f, 1e-5f);
    // The fill is 2147483648 / 2147483748, about 0.00000005 below 1, which lies well within the
    // tolerance.
    bar->SetMorale(0);
    EXPECT_NEAR(bar->moraleBar->FillAmount(), 1.0f, 1e-6f) << "0 lies near the top of such a span";
    bar->SetMorale(std::numeric_limits<int>::min());
    EXPECT_EQ(bar->moraleBar->FillAmount(), 0.0f);
}

TEST_F(TurnViewsTest, theSupporterBarRunsFromTheLastMilestoneToTheNext) {
    engine::GameObject& holder = Holder("Supporters");
    holder.SetActive(false);
    auto* bar = holder.AddComponent<CM_SupporterBar>();
    bar->supporterBar = engine::Ref<engine::Image>(NewImage(holder, "Bar"));
    bar->supporterValue = engine::Ref<engine::Text>(NewText(holder, "Value"));
    // The goal's text sits in an object of its own, because the bar hides that object when there
    // is no goal left to show.
    engine::GameObject* goal = engine::GameObject::Create("Goal", &holder);
    bar->supporterGoalText = engine::Ref<engine::Text>(NewText(*goal, "Text"));
    holder.SetActive(true);
    struct Case {
        std::set<int> milestones;
        int supporters;
        float fill;
        const char* goal;  // empty: hidden
    };
    // Between two milestones the fill starts at a tenth: 35 lies halfway from 20 to 50, so 0.1 +
    // 0.9 * 0.5 = 0.55, and reaching 20 drops it to 0.1 with 50 as the new goal. No supporters at
    // all means an empty bar. Exactly at the last milestone the bar is full and the goal stays;
    // beyond it, as with 60, the goal is hidden. Without milestones the goal is 0 and the same
    // rule holds: 0 shows it, 5 hides it.
    const std::vector<Case> cases = {
        {{}, 5, 1.0f, ""},           {{}, 0, 0.0f, "0"},         {{20, 50}, 0, 0.0f, "20"},
        {{20, 50}, 10, 0.55f, "20"}, {{20, 50}, 20, 0.1f, "50"}, {{20, 50}, 35, 0.55f, "50"},
        {{20, 50}, 50, 1.0f, "50"},  {{20, 50}, 60, 1.0f, ""},
    };
    for (const Case& c : cases) {
        // The run is shared by all rows, so the milestones of the previous row are cleared first.
        // They are then worked out from the new set and the new support, before the bar is set.
        run->lastSupportMilestone = run->nextSupportMilestone = 0;
        run->supportUnlockValues = c.milestones;
        SetSupport(c.supporters);
        run->CheckSupportMilestone();
        bar->SetSupporter(c.supporters);
        const std::string name = std::to_string(c.supporters) + " of " +
                                 std::to_string(c.milestones.size()) + " milestones";
        EXPECT_NEAR(bar->supporterBar->FillAmount(), c.fill, 1e-5f) << name;
        EXPECT_EQ(bar->supporterValue->GetText(), std::to_string(c.supporters)) << name;
        EXPECT_EQ(goal->ActiveSelf(), *c.goal != '\0') << name;
        // The text of a hidden goal does not matter, so it is compared when the goal is shown.
        if (*c.goal) {
            EXPECT_EQ(bar->supporterGoalText->GetText(), c.goal) << name;
        }
    }
}

// The headline limits count letters, not the bytes a letter takes in UTF-8.
TEST_F(TurnViewsTest, aHeadlineShrinksByItsCharactersAndItsLongestWord) {
    CM_NewsPaper paper;
    struct Case {
        const char* headline;
        bool shrinks;
    };
    // The rows lie close to both limits. For the whole headline 19 letters pass ("Prices rise in
    // June") and 20 shrink ("Prices rise in April"). For a single word 7 letters pass and 8
    // shrink: "Gebäude" has 7 letters but 8 bytes, so counting bytes would wrongly shrink it,
    // while "Бедность" has 8 letters. Chinese text without spaces counts as one word, so 4
    // characters pass and 10 shrink.
    for (const Case& c : {
             Case{"Short news", false},
             Case{"Prices rise in June", false},
             Case{"Prices rise in April", true},
             Case{"A longerword", true},
             Case{"Neue Gebäude", false},
             Case{"Löhne für Bäcker", false},
             Case{"Налоги растут снова", false},
             Case{"Бедность растёт", true},
             Case{"工人罢工", false},
             Case{"工人们今天再次罢工了", true},
         }) {
        EXPECT_EQ(paper.Shrinks(c.headline), c.shrinks) << c.headline;
    }
}

// Adds a built newspaper to the run. The tests write into the week's news and refresh the paper,
// which reads them from there.
class NewspaperTest : public TurnViewsTest {
protected:
    void SetUp() override {
        TurnViewsTest::SetUp();
        engine::RectTransform* canvas =
            MenuWidgets::Canvas("TestCanvas", 0, engine::SceneManager::GetActiveScene());
        engine::RectTransform* view = MenuWidgets::Stretched("NewsPaper", canvas->gameObject());
        built = NewspaperBuilder::Build(*view, nullptr, nullptr, nullptr, {19, 7});
        ASSERT_NE(built.newspaper, nullptr);
        // Place 0 is the lead and places 1 and 2 are the columns; the tests and Shown rely on this
        // order.
        ASSERT_EQ(built.newspaper->news.size(), 3u);
        driver.Step(2);
    }
    CM_NewsPaper& Paper() { return *built.newspaper; }
    // This returns a reference into the run's own data, so an assignment through it changes what
    // the paper prints. A week outside the list makes at() throw.
    WeekData& Week() { return run->allWeekData.at(static_cast<size_t>(run->week - 1)); }
    // The headline of each place, or "-" where its picture shows: its own, or for the two
    // columns the one they share when neither has news.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        const bool shared = Paper().bothColumnsPicture->ActiveSelf();
        for (std::size_t i = 0; i < Paper().news.size(); ++i) {
            const CM_NewsPaper::News& place = Paper().news[i];
            const bool filled = place.headline->gameObject().ActiveSelf();
            // A place shows either its headline or a picture, not both and not neither. The shared
            // picture counts for the columns alone, so an empty lead would need its own.
            EXPECT_NE(filled, place.image->ActiveSelf() || (i > 0 && shared));
            if (shared) {
                EXPECT_FALSE(place.image->ActiveSelf() && i > 0) << "the same picture twice";
            }
            // Headline and body text appear and disappear together, so no body is left standing
            // under a picture.
            EXPECT_EQ(filled, place.text->gameObject().ActiveSelf());
            shown.push_back(filled ? place.headline->GetText() : "-");
        }
        return shown;
    }

    NewspaperBuilder::Built built;
};

TEST_F(NewspaperTest, theSpectacularHeadlineLeadsAndTheWeeksNewsFillThePlacesThatRemain) {
    const NewsData lead =
        *Localisation::texts().ActionHeadline(keys::ActionKey::FLYER_BOMB_BERLIN_DOME);
    const std::string leadShown = engine::TextTools::ToUpper(lead.newsHeadline, "en");
    struct Case {
        keys::ActionKey spectacular;
        std::vector<NewsData> week;
        std::vector<std::string> shown;
    };
    // A spectacular headline moves the week's news down one place: Rain, Fog and Snow become lead,
    // RAIN and FOG, and Snow finds no place. Unused places show a dash.
    const std::vector<Case> cases = {
        {keys::ActionKey::NONE, {{"Rain", "a"}}, {"RAIN", "-", "-"}},
        {keys::ActionKey::NONE,
         {{"Rain", "a"}, {"Fog", "b"}, {"Snow", "c"}},
         {"RAIN", "FOG", "SNOW"}},
        {keys::ActionKey::FLYER_BOMB_BERLIN_DOME, {{"Rain", "a"}}, {leadShown, "RAIN", "-"}},
        {keys::ActionKey::FLYER_BOMB_BERLIN_DOME,
         {{"Rain", "a"}, {"Fog", "b"}, {"Snow", "c"}},
         {leadShown, "RAIN", "FOG"}},
    };
    for (const Case& c : cases) {
        run->spectacularAction = c.spectacular;
        Week().news = c.week;
        Paper().UpdateTexts();
        EXPECT_EQ(Shown(), c.shown) << c.week.size() << " items";
    }
    // These checks read the paper as the last row left it, with the spectacular story in the lead
    // and Rain, whose text is "a", in the first column.
    EXPECT_EQ(Paper().news[0].text->GetText(), lead.newsText);
    EXPECT_EQ(Paper().news[1].text->GetText(), "a");
}

TEST_F(NewspaperTest, aLongHeadlineBelowTheLeadShrinksOnceHoweverOftenTheLanguageChanges) {
    run->spectacularAction = keys::ActionKey::NONE;
    Week().news = {{"An uncommonly long lead headline", "a"},
                   {"An uncommonly long column headline", "b"},
                   {"Short", "c"}};
    // The sizes are read before the long headlines are drawn, so they serve as the full sizes for
    // the comparisons below.
    const float lead = Paper().news[0].headline->FontSize();
    const float column = Paper().news[1].headline->FontSize();
    // Three changes are enough to expose a size that is multiplied again each time: it would end
    // at the cube of kShrink instead of kShrink itself.
    for (int change = 0; change < 3; ++change) {
        Paper().UpdateLanguage(change % 2 ? keys::Language::German : keys::Language::English);
        EXPECT_FLOAT_EQ(Paper().news[0].headline->FontSize(), lead) << "the lead keeps its size";
        EXPECT_FLOAT_EQ(Paper().news[1].headline->FontSize(), column * CM_NewsPaper::kShrink)
            << "after change " << change;
        // The second column is compared with the size of the first, so both columns have to share
        // one full size.
        EXPECT_FLOAT_EQ(Paper().news[2].headline->FontSize(), column);
    }
    Week().news[1].newsHeadline = "Short again";
    Paper().UpdateTexts();
    EXPECT_FLOAT_EQ(Paper().news[1].headline->FontSize(), column)
        << "a short headline in a place that held a long one is set at full size";
}

TEST_F(NewspaperTest, theObjectiveNamesTheChapterGoalAndTheNextMilestone) {
    ASSERT_NE(built.objective, nullptr);
    run->nextSupportMilestone = 40;
    // Writing the milestone does not redraw the objective; the change of support that follows
    // makes it write its text with the 40.
    SetSupport(3);
    const std::string goal = Localisation::texts().GetLoadingScreenText(run->Chapter(), 2);
    EXPECT_EQ(
        built.objective->goalText->GetText(),
        "1. Chapter Goal: " + goal + "\n2. Optional: Gain 40 supporters to unlock new missions\n");
    // Switching the object off has to end its subscription. The next change of support, now with
    // 90 as the milestone, must then leave the stored second goal as it was.
    built.objective->gameObject().SetActive(false);
    EXPECT_FALSE(built.objective->connected);
    run->nextSupportMilestone = 90;
    SetSupport(4);
    EXPECT_EQ(built.objective->goals[1].find("90"), std::string::npos)
        << "a hidden objective no longer listens";
}

}  // namespace
