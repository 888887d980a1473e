#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "recruitment/HireScreenBuilder.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "resolution/MissionController.h"
#include "support/ChapterPlayFixture.h"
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
    run->memberCandidates.clear();
    run->AddCandidate(3);
    ASSERT_EQ(run->memberCandidates.size(), 3u);
    const int before = run->GroupSize();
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
    CM_MemberButtonData* newcomer = bar->ButtonData(static_cast<std::size_t>(before));
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->memberData, chosen);
    EXPECT_TRUE(newcomer->gameObject().ActiveInHierarchy());
    EXPECT_EQ(newcomer->memberNameText->GetText().find(chosen->fullName()), 0u);
}

}  // namespace
