#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/audio/AudioCapture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "scenes/PersistentInterface.h"
#include "ui/MenuWidgets.h"
#include "ui/NewsText.h"
#include "ui/NewspaperManager.h"
#include "ui/NewspaperView.h"

namespace {

using State = NewspaperManager::PapersMoveState;

// The newspaper view on an overlay canvas, settled after its first frame.
class NewspaperTest : public ShellFixture {
protected:
    void SetUp() override {
        CreateSoundManager(Scene());
        canvas = MenuWidgets::Canvas("NewspaperCanvas", 10, Scene());
        manager = NewspaperView::Build(canvas->gameObject());
        driver.Step();
        left = manager->leftNewspaper.Get();
        center = manager->centerNewspaper.Get();
        right = manager->rightNewspaper.Get();
    }
    void Finish() { driver.AdvanceSeconds(NewspaperManager::PAPER_MOVE_DURATION + 0.05); }
    static float X(engine::RectTransform* page) { return page->AnchoredPosition().x; }
    void Touch(engine::TouchPhase phase, engine::Vector2 at) {
        driver.Platform().InjectInput([phase, at] { engine::Input::ReportTouch(0, phase, at); });
        driver.Step();
    }

    engine::RectTransform* canvas = nullptr;
    NewspaperManager* manager = nullptr;
    engine::RectTransform *left = nullptr, *center = nullptr, *right = nullptr;
};

TEST_F(NewspaperTest, theSidePagesWaitFarOutsideTheScreenOnBothSides) {
    const float x = 1920 * NewspaperManager::kSideDistance;
    EXPECT_FLOAT_EQ(manager->centerPosition.x, 0);
    EXPECT_FLOAT_EQ(X(left), -x);
    EXPECT_FLOAT_EQ(X(right), x);
    EXPECT_FLOAT_EQ(X(center), manager->centerPosition.x);
    EXPECT_FLOAT_EQ(manager->necessaryDragTriggerDistance, 192);
    EXPECT_EQ(manager->GetNextNewspaper(true), left);
    EXPECT_EQ(manager->GetNextNewspaper(false), right);
}

TEST_F(NewspaperTest, aSlideBringsTheSidePageToTheMiddleAndReordersTheSlots) {
    const float middle = manager->centerPosition.x;
    manager->SlideNewspapers(false);
    EXPECT_EQ(manager->papersMoveState, State::ENTERING_FROM_RIGHT);
    driver.AdvanceSeconds(NewspaperManager::PAPER_MOVE_DURATION / 2);
    EXPECT_LT(X(right), manager->rightPosition.x);
    EXPECT_GT(X(right), middle);
    manager->SlideNewspapers(true);
    EXPECT_EQ(manager->papersMoveState, State::ENTERING_FROM_RIGHT) << "ignored while sliding";
    Finish();
    EXPECT_EQ(manager->papersMoveState, State::STOP);
    EXPECT_FLOAT_EQ(X(right), middle);
    EXPECT_FLOAT_EQ(X(center), manager->leftPosition.x);
    EXPECT_EQ(manager->centerNewspaper.Get(), right);
    EXPECT_EQ(manager->newspaperOrder[0].Get(), center);
    EXPECT_EQ(manager->newspaperOrder[1].Get(), right);
    EXPECT_EQ(manager->newspaperOrder[2].Get(), left);

    // The page that moved from the left slot to the right one enters from its new side.
    manager->SlideNewspapers(false);
    Finish();
    EXPECT_FLOAT_EQ(X(left), middle);
    EXPECT_EQ(manager->newspaperOrder[0].Get(), right);
    EXPECT_EQ(manager->newspaperOrder[2].Get(), center);
    manager->SlideNewspapers(true);
    Finish();
    EXPECT_EQ(manager->centerNewspaper.Get(), right);
    EXPECT_EQ(manager->newspaperOrder[0].Get(), center);
    EXPECT_EQ(manager->newspaperOrder[2].Get(), left);
}

TEST_F(NewspaperTest, theArrowsClickAndSlideEvenWhenTheSlideIsRefused) {
    engine::AudioCapture capture;
    ASSERT_TRUE(driver.Click("NewspaperCanvas/Newspaper/RightArrow"));
    EXPECT_NE(manager->papersMoveState, State::STOP);
    ASSERT_TRUE(driver.Click("NewspaperCanvas/Newspaper/LeftArrow"));
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::PlayOneShot).size(), 2u)
        << "the click sounds for a refused slide too";
    Finish();
    EXPECT_EQ(manager->centerNewspaper.Get(), right) << "the right arrow shows the right page";
}

TEST_F(NewspaperTest, oneSwipeOfOneFingerTurnsOnePageTowardsTheFinger) {
    const engine::Vector2 start{960, 540};
    Touch(engine::TouchPhase::Began, start);
    ASSERT_TRUE(manager->fingerDown);
    Touch(engine::TouchPhase::Moved, start + engine::Vector2{150, 0});
    EXPECT_EQ(manager->papersMoveState, State::STOP) << "not yet far enough";
    Touch(engine::TouchPhase::Moved, start + engine::Vector2{260, 0});
    EXPECT_EQ(manager->papersMoveState, State::ENTERING_FROM_LEFT);
    Finish();
    Touch(engine::TouchPhase::Moved, start + engine::Vector2{600, 0});
    EXPECT_EQ(manager->papersMoveState, State::STOP) << "one slide per touch";
    Touch(engine::TouchPhase::Ended, start + engine::Vector2{600, 0});
    driver.Step();
    EXPECT_FALSE(manager->fingerDown);
    EXPECT_EQ(manager->centerNewspaper.Get(), left);
}

TEST_F(NewspaperTest, aPageShowsItsNewsHeadlineAndText) {
    NewspaperView::Fill(*center, {"Reichstag in flames", "Fire broke out in the evening."});
    auto* news = center->gameObject().GetComponent<NewsText>();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->newsData.newsHeadline, "Reichstag in flames");
    EXPECT_EQ(news->newsText->GetText(), "Fire broke out in the evening.");
    auto* headline =
        driver.FindComponent<engine::Text>("NewspaperCanvas/Newspaper/CenterPage/Headline/Text");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->GetText(), "Reichstag in flames");
}

}  // namespace
