#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(engine::Rect a, engine::Rect b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 0.5f; };
    if (close(a.x, b.x) && close(a.y, b.y) && close(a.width, b.width) && close(a.height, b.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << ") want ("
           << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ")";
}

engine::Rect OnScreen(const RectTransform& rt) {
    return RectTransformUtility::ScreenRect(rt, nullptr);
}

}  // namespace

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchoredAndStretchedRectsFollowTheScreenUnderTheScaler) {
    // Top-right corner badge, a bottom bar stretched across with margins, a centred pivot-offset
    // box.
    auto* badge = Rect("Badge", {1, 1}, {1, 1}, {-20, -20}, {100, 50});
    badge->SetPivot({1, 1});
    auto* bar = Rect("Bar", {0, 0}, {1, 0}, {0, 40}, {-80, 60});
    auto* box = Rect("Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    box->SetPivot({0, 0});

    struct Case {
        int width, height;
        engine::Rect badge, bar, box;
    };
    // Width is matched (factor = width / 1920), so a 1280x1024 screen scales by 2/3.
    const Case cases[] = {
        {1920, 1080, {1800, 1010, 100, 50}, {40, 10, 1840, 60}, {960, 540, 200, 100}},
        {1280,
         1024,
         {1280 - 80, 1024 - 13.333f - 33.333f, 66.667f, 33.333f},
         {26.667f, 6.667f, 1226.667f, 40},
         {640, 512, 133.333f, 66.667f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::ReportSize(c.width, c.height);
        Canvas::UpdateAll();
        EXPECT_TRUE(Near(OnScreen(*badge), c.badge));
        EXPECT_TRUE(Near(OnScreen(*bar), c.bar));
        EXPECT_TRUE(Near(OnScreen(*box), c.box));
    }
}

TEST_F(LayoutTest, MovingThroughThePlainTransformMovesTheAnchoredPosition) {
    auto* rt = Rect("Moved", {0, 0}, {0, 0}, {100, 100}, {10, 10});
    rt->SetLocalPosition(rt->LocalPosition() + Vector3{5, -7, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{105, 93}));
    rt->SetPosition({500, 400, 0});
    Canvas::UpdateAll();
    EXPECT_TRUE(Near(OnScreen(*rt), {495, 395, 10, 10}));
}

TEST_F(LayoutTest, ScreenPointToLocalPointAccountsForPivotScaleAndRotation) {
    auto* rt = Rect("Turned", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    rt->SetLocalRotation(90);
    rt->SetLocalScale({2, 2, 1});
    Canvas::UpdateAll();
    // Local +x points up on screen after a quarter turn, twice as long.
    auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {960, 540 + 40}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 20, 1e-3);
    EXPECT_NEAR(local->y, 0, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {960, 540 + 190}, nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*rt, {960 + 190, 540}, nullptr));
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitterGrowsToThem) {
    auto* list = Rect("List", {0, 1}, {0, 1}, {0, 0}, {300, 0});
    list->SetPivot({0, 1});
    auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    list->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        auto* item =
            Rect("Item" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10}, list);
        item->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(20.f + 10 * i);
    }
    auto* ignored = Rect("Ignored", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 2}, {7, 7}, list);
    ignored->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::UpdateAll();

    EXPECT_FLOAT_EQ(list->GetRect().height, 5 + 20 + 4 + 30 + 4 + 40 + 5);
    EXPECT_TRUE(Near(OnScreen(*list->GetChild(0)->gameObject().GetComponent<RectTransform>()),
                     {10, 1080 - 25, 280, 20}));
    EXPECT_TRUE(Near(OnScreen(*list->GetChild(2)->gameObject().GetComponent<RectTransform>()),
                     {10, 1080 - 5 - 98, 280, 40}));
    EXPECT_EQ(ignored->AnchoredPosition(), (Vector2{1, 2}));
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibleSize) {
    auto* row = Rect("Row", {0, 0}, {0, 0}, {200, 50}, {400, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    auto* fixed = Rect("Fixed", {}, {}, {}, {}, row);
    fixed->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* stretchy = Rect("Stretchy", {}, {}, {}, {}, row);
    auto* e = stretchy->gameObject().AddComponent<LayoutElement>();
    e->SetPreferredWidth(50);
    e->SetFlexibleWidth(1);
    Canvas::UpdateAll();
    EXPECT_FLOAT_EQ(fixed->GetRect().width, 100);
    EXPECT_FLOAT_EQ(stretchy->GetRect().width, 300);
    EXPECT_FLOAT_EQ(stretchy->GetRect().height, 100);
}

TEST_F(LayoutTest, GridFillsRowsThenWraps) {
    auto* grid = Rect("Grid", {0, 0}, {0, 0}, {0, 0}, {250, 300});
    grid->SetPivot({0, 0});
    auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    for (int i = 0; i < 3; ++i) Rect("Cell" + std::to_string(i), {}, {}, {}, {}, grid);
    Canvas::UpdateAll();
    auto cell = [&](int i) {
        return OnScreen(*grid->GetChild(i)->gameObject().GetComponent<RectTransform>());
    };
    EXPECT_TRUE(Near(cell(0), {0, 250, 100, 50}));
    EXPECT_TRUE(Near(cell(1), {110, 250, 100, 50}));
    EXPECT_TRUE(Near(cell(2), {0, 195, 100, 50}));
}
