/*
 * Plays hiring inside the real chapter scene, where the member bar runs beside the hire screen.
 * Both fixtures start a run and enter the chapter; the tests then replace the candidates, attach a
 * hire screen to a results controller and open it through that controller. One test follows a
 * click to the new entry in the group and in the bar. The other examines the drawn frame for
 * covered controls and cut texts.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "recruitment/HireScreenBuilder.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "resolution/MissionController.h"
#include "support/ChapterPlayFixture.h"
#include "support/DrawnFrame.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

namespace {

// The first week of a new run in the real chapter scene, with a results controller beside it.
class HirePlayTest : public ChapterPlayFixture {
protected:
    DataController* run = nullptr;

    void SetUp() override {
        ChapterPlayFixture::SetUp();
        run = &StartRun();
        ASSERT_TRUE(EnterChapter());
    }
};

TEST_F(HirePlayTest, theCardScreenHiresAClickedCandidateWhoThenStandsInTheMemberBar) {
    // Starting from an empty list fixes the number of candidates at three, so index 2 exists and
    // belongs to Card2.
    run->memberCandidates.clear();
    run->AddCandidate(3);
    ASSERT_EQ(run->memberCandidates.size(), 3u);
    const int before = run->GroupSize();
    // With the group already at maxMember the button would stay on Cancel, and the hire below
    // couldn't happen.
    ASSERT_LT(before, run->maxMember);
    const auto chosen = run->memberCandidates[2];

    auto* results = engine::GameObject::Create("Results")->AddComponent<MissionController>();
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("HireCanvas", 60, engine::SceneManager::GetActiveScene());
    PickMemberScreenController_New* screen =
        HireScreenBuilder::Build(canvas->gameObject(), results);
    bool resumed = false;
    results->afterHireScreen = [&resumed] { resumed = true; };
    results->OpenHireScreen();
    // The cards are revealed one after the other, so time has to pass before Card2, the last of
    // the three, can be clicked.
    driver.AdvanceSeconds(1);
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->deactivatedToHideAndShow.Get()->ActiveInHierarchy())
        << "the bar shows beside the hire screen";

    ASSERT_TRUE(driver.Click("HireCanvas/HireScreen/Cards/Card2/Body"));
    driver.AdvanceSeconds(1);
    ASSERT_EQ(screen->choosenMember, chosen);
    ASSERT_TRUE(driver.Click("HireCanvas/HireScreen/ConfirmCancel"));
    driver.Step(2);

    EXPECT_TRUE(resumed);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    ASSERT_EQ(run->GroupSize(), before + 1);
    EXPECT_EQ(run->allMemberData.back(), chosen);
    // A new member is added at the end, so the old group size is the newcomer's index in the bar:
    // with 3 members before, it is entry 3, the fourth.
    CM_MemberButtonData* newcomer = bar->ButtonData(static_cast<std::size_t>(before));
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->memberData, chosen);
    EXPECT_TRUE(newcomer->gameObject().ActiveInHierarchy());
    // A find result of 0 means that the label begins with the name; more text may follow it.
    EXPECT_EQ(newcomer->memberNameText->GetText().find(chosen->fullName()), 0u);
}

// The hire screen over the chapter scene at each size a player's screen has, with the member
// bar it shows beside it.
class HireLayoutTest : public ChapterPlayFixture, public ::testing::WithParamInterface<LayoutSize> {
protected:
    void SetUp() override {
        ChapterPlayFixture::SetUp();
        // The size is reported before the run and the chapter start, so the scene is laid out for
        // it from the beginning.
        engine::Screen::ReportSize(GetParam().width, GetParam().height);
        run = &StartRun();
        ASSERT_TRUE(EnterChapter());
    }
    void TearDown() override {
        // The reported size doesn't belong to the fixture and would otherwise carry over into the
        // tests that follow.
        engine::Screen::Reset();
        ChapterPlayFixture::TearDown();
    }
    static std::string Listed(const std::vector<std::string>& problems) {
        std::string out;
        for (const std::string& p : problems) out += "\n  " + p;
        return out;
    }

    DataController* run = nullptr;
};

TEST_P(HireLayoutTest, theMemberBarLeavesTheCandidatesAndTheButtonsFree) {
    run->memberCandidates.clear();
    run->AddCandidate(3);
    auto* results = engine::GameObject::Create("Results")->AddComponent<MissionController>();
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("HireCanvas", 60, engine::SceneManager::GetActiveScene());
    HireScreenBuilder::Build(canvas->gameObject(), results);
    results->OpenHireScreen();
    driver.AdvanceSeconds(1);
    // The frame is examined twice, because a choice enlarges a card, can move it and changes the
    // button, and so may cover something that was free before.
    std::vector<std::string> covered = DrawnFrame::Capture().CoveredControls();
    EXPECT_TRUE(covered.empty()) << "before a choice:" << Listed(covered);
    ASSERT_TRUE(driver.Click("HireCanvas/HireScreen/Cards/Card1/Body"));
    driver.AdvanceSeconds(1);
    // One captured frame serves both checks, so covered controls and cut texts are judged on the
    // same picture.
    const DrawnFrame chosen = DrawnFrame::Capture();
    covered = chosen.CoveredControls();
    EXPECT_TRUE(covered.empty()) << "with a candidate chosen:" << Listed(covered);
    const std::vector<std::string> cut = chosen.ClippedTexts(0);
    EXPECT_TRUE(cut.empty()) << Listed(cut);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HireLayoutTest, ::testing::ValuesIn(kLayoutSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
