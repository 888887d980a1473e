#include <gtest/gtest.h>

#include <string>

#include "HeadquarterFixture.h"
#include "KeyboardPlayer.h"
#include "citymap/CityMapController.h"
#include "engine/ui/RectTransform.h"
#include "hq/HQ_ClickOpenMenus.h"
#include "hq/HQ_ClickablesController.h"
#include "hq/HQ_SceneBuilder.h"
#include "hq/Phone.h"
#include "interface/Tooltip.h"
#include "recruitment/PickMemberScreenController.h"

namespace {

// The week opened without a meeting, the player in the headquarters.
class HeadquarterInputTest : public HeadquarterFixture {
protected:
    int hiringOpened = 0;

    void SetUp() override {
        HeadquarterFixture::SetUp();
        HQ_SceneBuilder::OpenHiring = [this] { ++hiringOpened; };
    }
    void TearDown() override {
        HQ_SceneBuilder::OpenHiring = nullptr;
        HeadquarterFixture::TearDown();
    }
    bool InHeadquarter(bool meeting) {
        StartRun(2, meeting);
        return EnterChapterScene() && ToHeadquarter();
    }
    engine::Vector2 Centre(const std::string& path) {
        auto* rect = driver.FindComponent<engine::RectTransform>(path);
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static bool LabelShown(int label) {
        return HQ_ClickablesController::instance &&
               HQ_ClickablesController::instance->LabelShown(label);
    }
    static bool Active(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(HeadquarterInputTest, thePointerRestingOnAFigureShowsItsNameAndAClickOnTheMapOpensIt) {
    ASSERT_TRUE(InHeadquarter(false));
    const std::string figure = "ChapterCanvas/Headquarter/Figures/Figure_1";
    ASSERT_TRUE(Active(driver.Find(figure)));
    driver.MoveMouse(Centre(figure));
    driver.Step(2);
    EXPECT_TRUE(LabelShown(1));
    driver.MoveMouse({2, 2});
    driver.Step(2);
    EXPECT_FALSE(LabelShown(1));

    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/HireMember"));
    EXPECT_EQ(hiringOpened, 1);
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    EXPECT_TRUE(CityMapController::MapVisible());
    EXPECT_FALSE(Active(driver.Find("ChapterCanvas/Headquarter")));
}

TEST_F(HeadquarterInputTest, aTapOnAFigureShowsItsNameAndATapOnTheNewsOpensThem) {
    ASSERT_TRUE(InHeadquarter(false));
    const std::string figure = "ChapterCanvas/Headquarter/Figures/Figure_2";
    driver.TapAt(Centre(figure));
    driver.Step(2);
    EXPECT_TRUE(LabelShown(2));
    driver.TapAt(Centre(figure));
    driver.Step(2);
    EXPECT_FALSE(LabelShown(2));

    ASSERT_TRUE(driver.Tap("ChapterCanvas/Headquarter/ReadNews"));
    driver.Step(2);
    EXPECT_TRUE(Active(driver.Find("ChapterCanvas/NewsPaper")));
    EXPECT_TRUE(CityMapController::instance->newsPaperVisible);
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    driver.Step(2);
    EXPECT_TRUE(Active(driver.Find("ChapterCanvas/Headquarter")));
    EXPECT_EQ(SavesWritten(), 1) << "coming back from the news is a later visit";
}

TEST_F(HeadquarterInputTest, tabWalksTheRoomsObjectsAndReturnOpensTheMap) {
    ASSERT_TRUE(InHeadquarter(false));
    KeyboardPlayer keys(driver);
    EXPECT_TRUE(keys.TabTo("ChapterCanvas/Headquarter/ReadNews"));
    EXPECT_TRUE(keys.TabTo("ChapterCanvas/Headquarter/HireMember"));
    ASSERT_TRUE(keys.Use("ChapterCanvas/Headquarter/ToCityMap"));
    EXPECT_TRUE(CityMapController::MapVisible());
}

TEST_F(HeadquarterInputTest, theHiringObjectAndTheRingingTelephoneOpenTheCandidates) {
    HQ_SceneBuilder::OpenHiring = nullptr;
    StartRun(2, false);
    DataController& run = *DataController::instance.Get();
    run.memberCandidates.push_back(
        run.GeneratePerson(MemberData::Gender::male, 40, 0, MemberData::SexualOrientation::none));
    ASSERT_TRUE(EnterChapterScene() && ToHeadquarter());
    ASSERT_TRUE(PickMemberScreenController::instance);
    engine::GameObject& candidates = PickMemberScreenController::instance->gameObject();
    EXPECT_FALSE(candidates.ActiveSelf());
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/HireMember"));
    EXPECT_TRUE(candidates.ActiveSelf());
    candidates.SetActive(false);
    driver.Step();
    ASSERT_TRUE(Phone::instance && Phone::instance->Ringing());
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/Phone"));
    EXPECT_TRUE(candidates.ActiveSelf());
    candidates.SetActive(false);

    const int newcomer = run.GroupSize();
    const std::string figure =
        "ChapterCanvas/Headquarter/Figures/Figure_" + std::to_string(newcomer);
    ASSERT_FALSE(Active(driver.Find(figure)));
    ASSERT_TRUE(run.HireNewMember(static_cast<int>(run.memberCandidates.size()) - 1));
    driver.Step();
    EXPECT_TRUE(Active(driver.Find(figure))) << "the newcomer joins the room at once";
}

TEST_F(HeadquarterInputTest, whileTheMeetingPlaysTheRoomsObjectsAndFiguresDoNothing) {
    ASSERT_TRUE(InHeadquarter(true));
    ASSERT_TRUE(Headquarter()->InkActive());
    EXPECT_FALSE(Active(driver.Find("ChapterCanvas/Headquarter/ReadNews")));
    EXPECT_FALSE(Active(driver.Find("ChapterCanvas/Headquarter/ToCityMap")));
    auto* hire = driver.FindComponent<HQ_ClickOpenMenus>("ChapterCanvas/Headquarter/HireMember");
    ASSERT_NE(hire, nullptr);
    EXPECT_FALSE(hire->Open());
    EXPECT_EQ(hiringOpened, 0);
    const auto& trio = Headquarter()->memberEvent.characters;
    ASSERT_TRUE(trio.one);
    const int label = HQ_ClickablesController::MemberIDtoSlot(trio.one->charID) +
                      DataController::instance->maxMember;
    EXPECT_TRUE(LabelShown(label)) << "the first role's meeting label";
    const int hover = label - DataController::instance->maxMember;
    driver.MoveMouse(Centre("ChapterCanvas/Headquarter/Figures/Figure_" + std::to_string(hover)));
    driver.Step(2);
    EXPECT_FALSE(LabelShown(hover)) << "hovering shows no label during the meeting";

    ASSERT_TRUE(PlayMeetingThrough());
    EXPECT_FALSE(LabelShown(label));
    EXPECT_TRUE(Active(driver.Find("ChapterCanvas/Headquarter/ToCityMap")));
    EXPECT_TRUE(hire->Open());
    EXPECT_EQ(hiringOpened, 1);
}

// In a week with nobody waiting the telephone is silent and the table holds nothing new; the
// pointer on them says what they are for instead of meeting no answer at all, and a click on
// the silent telephone still opens nothing.
TEST_F(HeadquarterInputTest, thePointerOnTheSilentTelephoneOrTheTableSaysWhatTheyAreFor) {
    ASSERT_TRUE(InHeadquarter(false));
    ASSERT_NE(Phone::instance.Get(), nullptr);
    ASSERT_FALSE(Phone::instance->Ringing());
    for (const auto& [path, term] :
         {std::pair{"ChapterCanvas/Headquarter/Phone", Tooltip::Unsorted::Telephone},
          std::pair{"ChapterCanvas/Headquarter/Table", Tooltip::Unsorted::MeetingTable}}) {
        driver.MoveMouse(Centre(path));
        driver.AdvanceSeconds(Tooltip::delayToShow + 0.2);
        Tooltip* card = Tooltip::instance.Get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->Visible()) << path;
        EXPECT_EQ(card->descriptionID, "Unsorted_" + engine::Enum<Tooltip::Unsorted>::Name(term));
        driver.MoveMouse({2, 2});
        driver.Step(2);
        EXPECT_FALSE(card->Visible()) << path;
    }
    driver.Click("ChapterCanvas/Headquarter/Phone");
    EXPECT_EQ(hiringOpened, 0);
}
