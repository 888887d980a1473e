#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 50;
constexpr float kSpacing = 10;
constexpr float kViewHeight = 200;

// A list of buttons in a masked view 400x200 at the screen's centre (y 440..640 on screen), a
// vertical bar beside it; the list's height follows its rows.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = Panel("View", {0, 0}, {400, kViewHeight})->rectTransform();
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = Rect("Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, view);
        content->SetPivot({0.5f, 1});
        auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(kSpacing);
        column->SetChildForceExpandHeight(false);
        auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);

        RectTransform* track = Panel("Bar", {220, 0}, {20, kViewHeight})->rectTransform();
        bar = track->gameObject().AddComponent<Scrollbar>();
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        bar->SetHandleRect(Rect("Handle", {0, 0}, {1, 1}, {}, {}, track));
        scroll->SetVerticalScrollbar(bar);
        driver.Step();
    }

    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Row" + std::to_string(rows.size());
            Image* row = Panel(name, {}, {400, kRowHeight}, content);
            row->gameObject().AddComponent<LayoutElement>()->SetMinHeight(kRowHeight);
            auto* button = row->gameObject().AddComponent<Button>();
            button->onClick.AddListener([this, name] { clicks.push_back(name); });
            rows.push_back(button);
        }
    }
    static float Height(int rowCount) { return rowCount * kRowHeight + (rowCount - 1) * kSpacing; }
    float ContentY() const { return content->AnchoredPosition().y; }
    // The row's top and bottom as distances below the view's top edge.
    std::pair<float, float> Below(int row) const {
        Vector3 corners[4];
        rows[static_cast<size_t>(row)]->GetComponent<RectTransform>()->GetWorldCorners(corners);
        const float viewTop = 540 + kViewHeight / 2;
        return {viewTop - corners[1].y, viewTop - corners[0].y};
    }
    static std::string Selected() {
        GameObject* s = EventSystem::Current()->CurrentSelectedGameObject();
        return s ? s->Name() : "(none)";
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<Button*> rows;
    std::vector<std::string> clicks;
};

TEST_F(ScrollViewTest, aListThatFitsHasNothingToScrollAndAGrownOneIsScrolledByItsNewHeight) {
    AddRows(3);
    driver.Step();
    EXPECT_FLOAT_EQ(bar->Size(), 1) << "the handle fills the track while everything shows";
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 0) << "nothing to scroll: the list does not move";
    driver.Step(2);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f) << "the bar keeps the value it was given";

    AddRows(5);
    // No frame in between: the list's new height is laid out before it is placed.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), Height(8) - kViewHeight, 1e-3);
    driver.Step();
    EXPECT_NEAR(bar->Size(), kViewHeight / Height(8), 1e-4);
    EXPECT_NEAR(bar->Value(), 0, 1e-4);
    for (float value : {1.f, 0.3f, 0.7f}) {
        bar->SetValue(value);
        EXPECT_NEAR(ContentY(), (1 - value) * (Height(8) - kViewHeight), 1e-3);
        driver.Step();
        EXPECT_FLOAT_EQ(bar->Value(), value) << "the bar reads back the place it moved the list to";
    }
    bar->SetValue(1);

    driver.MoveMouse(*driver.ScreenPointOf("Canvas/View/Content/Row1"));
    driver.Scroll({0, -1});
    EXPECT_GT(ContentY(), 0) << "the wheel over a row scrolls the list it sits in";
}

TEST_F(ScrollViewTest, theKeysWalkTheWholeListAndBringEachRowIntoViewWithItsNeighbour) {
    AddRows(8);
    scroll->SetSelectionPadding(kRowHeight + kSpacing);
    driver.Step();
    ASSERT_EQ(Below(3).second, 230) << "the fourth row starts in view and ends out of it";
    std::vector<std::string> walk;
    for (int i = 0; i < 20 && Selected() != "Row7"; ++i) {
        driver.PressKey(KeyCode::Tab);
        if (Selected().rfind("Row", 0) != 0) continue;
        walk.push_back(Selected());
        const auto [top, bottom] = Below(std::stoi(Selected().substr(3)));
        EXPECT_TRUE(top >= 0 && bottom <= kViewHeight)
            << Selected() << " shows whole: " << top << ".." << bottom;
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4", "Row5",
                                              "Row6", "Row7"}));
    EXPECT_NEAR(ContentY(), Height(8) - kViewHeight, 1e-3) << "the last row sits at the bottom";

    driver.HoldKey(KeyCode::LeftShift, true);
    for (int i = 0; i < 20 && Selected() != "Row0"; ++i) driver.PressKey(KeyCode::Tab);
    driver.HoldKey(KeyCode::LeftShift, false);
    EXPECT_EQ(Selected(), "Row0");
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    driver.PressKey(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row0"}));
}

TEST_F(ScrollViewTest, aRowThePointerSelectsStaysWhereItIs) {
    AddRows(8);
    scroll->SetSelectionPadding(kRowHeight + kSpacing);
    driver.Step();
    ASSERT_TRUE(driver.Click("Canvas/View/Content/Row2"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row2"}));
    EXPECT_EQ(Selected(), "Row2");
    driver.Step(2);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

}  // namespace
