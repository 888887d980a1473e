/*
 * Checks where a card is placed near the mouse. BorderFlip is tested alone with plain numbers: it
 * moves the position into the border and returns the pivot, turned where the card would stick out.
 * PlacementTest then runs the same rule through a real canvas, first by a direct call and then by
 * showing an item.
 */
#include <ostream>
#include <string>

#include "CardFixture.h"
#include "engine/input/Input.h"
#include "interface/TooltipNearMouse.h"

namespace {

// A card at a position on a 1000 x 600 canvas with a border of 30, and where it must end.
struct FlipCase {
    const char* name;
    engine::Vector3 position;
    engine::Vector2 size;
    engine::Vector2 pivot;
    engine::Vector2 clamped;
    engine::Vector2 expectedPivot;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

class BorderFlipTest : public ::testing::TestWithParam<FlipCase> {};

TEST_P(BorderFlipTest, clampsIntoTheBorderAndTurnsThePivotWhereTheCardWouldLeave) {
    const FlipCase& c = GetParam();
    // A copy, because BorderFlip changes the position it is given and the case is const.
    engine::Vector3 position = c.position;
    const engine::Vector2 pivot =
        TooltipNearMouse::BorderFlip(position, c.size, {1000, 600}, 30, c.pivot);
    EXPECT_FLOAT_EQ(position.x, c.clamped.x);
    EXPECT_FLOAT_EQ(position.y, c.clamped.y);
    EXPECT_FLOAT_EQ(pivot.x, c.expectedPivot.x);
    EXPECT_FLOAT_EQ(pivot.y, c.expectedPivot.y);
}

// With a border of 30, positions end within 30 to 970 across and 30 to 570 up. RightEdge would
// reach 900 + 200 = 1100, so its pivot turns to 1; ExactlyAtTheBorderStays reaches 770 + 200 =
// 970, which still fits. TooWideEitherWayFlipsOnce would stick out on either side and is not
// turned back. In OutsideIsClamped the pivot of 0.5 stays, although the card reaches 5 past the
// border.
INSTANTIATE_TEST_SUITE_P(
    Canvas1000x600, BorderFlipTest,
    ::testing::Values(
        FlipCase{"Middle", {500, 300, 0}, {200, 100}, {0, 1}, {500, 300}, {0, 1}},
        FlipCase{"LowerLeftCorner", {0, 0, 0}, {200, 100}, {1, 1}, {30, 30}, {0, 0}},
        FlipCase{"RightEdge", {900, 300, 0}, {200, 100}, {0, 1}, {900, 300}, {1, 1}},
        FlipCase{"TopEdge", {500, 580, 0}, {200, 100}, {0, 0}, {500, 570}, {0, 1}},
        FlipCase{"ExactlyAtTheBorderStays", {770, 300, 0}, {200, 100}, {0, 1}, {770, 300}, {0, 1}},
        FlipCase{
            "TooWideEitherWayFlipsOnce", {500, 300, 0}, {1200, 100}, {0, 1}, {500, 300}, {1, 1}},
        FlipCase{
            "OutsideIsClamped", {-50, 900, 5}, {10, 10}, {0.5f, 0.5f}, {30, 570}, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

using PlacementTest = CardFixture;

TEST_F(PlacementTest, theCardFollowsTheMouseAndTurnsAwayFromTheLowerLeftCorner) {
    engine::Input::ReportMousePosition({0, 0});
    auto* rect = card->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 100});
    TooltipNearMouse::SetToMousePosition(*canvas->GetComponent<engine::Canvas>(), *rect, {1, 1});
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 30);
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0);
    EXPECT_FLOAT_EQ(rect->Pivot().y, 0);

    // Here a 200 x 100 card fits on any side, so the pivot stays at the card's default.
    engine::Input::ReportMousePosition({500, 300});
    Tooltip::ShowItem(ItemData::ItemKey::MONEY);
    // No frame runs in between: showing the item places the card within the call.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 500);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(rect->Pivot().x, card->defaultPivot.x);
    EXPECT_FLOAT_EQ(rect->Pivot().y, card->defaultPivot.y);
}

}  // namespace
