/*
 * Checks the order in which the camera visits missions, as returned by SortActions. Up to five
 * missions are compared with fixed orders; six to nine are scattered by a repeatable number
 * sequence and checked by rules. There the two missions farthest apart form the ends, the end
 * nearer the camera comes first, and the neighbours of both ends are the closest inner missions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RouteFixture.h"
#include "results/MissionsCameraPathSort.h"

namespace {

// The order holds indexes into places: {2, 0, 1} begins with the third place listed.
struct OrderCase {
    std::string name;
    std::vector<engine::Vector3> places;
    engine::Vector3 camera;
    std::vector<int> order;
};

// GoogleTest finds this overload by the argument's type and prints the name for a failing case
// instead of raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class MissionOrderTest : public ::testing::TestWithParam<OrderCase> {
protected:
    RouteWorld route;
};

TEST_P(MissionOrderTest, followsTheRouteRules) {
    const OrderCase& c = GetParam();
    for (engine::Vector3 place : c.places) route.Mission(place);
    std::vector<ActionObject*> sorted =
        MissionsCameraPathSort::SortActions(route.missions, c.camera);
    // Pointers become indexes for a readable comparison; a pointer not in the list would become
    // the list's size, which matches no expected index.
    std::vector<int> order;
    for (ActionObject* action : sorted)
        order.push_back(
            static_cast<int>(std::find(route.missions.begin(), route.missions.end(), action) -
                             route.missions.begin()));
    EXPECT_EQ(order, c.order);
}

// With five missions the second stop need not be the closest: from mission 3 at (0, 0) the route
// goes to mission 4 at (5, 3), while mission 2 at (1, 0) comes third.
INSTANTIATE_TEST_SUITE_P(
    UpToFive, MissionOrderTest,
    ::testing::Values(
        OrderCase{"none", {}, {0, 0, 0}, {}}, OrderCase{"one", {{3, 3, 0}}, {-9, 0, 0}, {0}},
        OrderCase{"twoNearerFirst", {{0, 0, 0}, {3, 0, 0}}, {3, 1, 0}, {1, 0}},
        OrderCase{"twoKeptWhenTheFirstIsNearer", {{0, 0, 0}, {3, 0, 0}}, {-1, 0, 0}, {0, 1}},
        OrderCase{"twoEvenlyFarStartAtTheHigher", {{0, 0, 0}, {2, 0, 0}}, {1, 5, 0}, {1, 0}},
        OrderCase{
            "streetCameraAtTheRightEnd", {{0, 0, 0}, {-4, 0, 0}, {4, 0, 0}}, {5, 0, 0}, {2, 0, 1}},
        OrderCase{"fourFromTheLeft",
                  {{0, 0, 0}, {10, 0, 0}, {8, 1, 0}, {2, 1, 0}},
                  {-1, 0, 0},
                  {0, 3, 2, 1}},
        OrderCase{"fourFromTheRight",
                  {{0, 0, 0}, {10, 0, 0}, {8, 1, 0}, {2, 1, 0}},
                  {11, 0, 0},
                  {1, 2, 3, 0}},
        OrderCase{"fiveWithTheMeanInTheMiddle",
                  {{6, -3, 0}, {10, 0, 0}, {1, 0, 0}, {0, 0, 0}, {5, 3, 0}},
                  {-2, 0, 0},
                  {3, 4, 2, 0, 1}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// Squared distances rank pairs just as real ones do, without a root.
float Squared(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

class LongRouteTest : public ::testing::TestWithParam<int> {
protected:
    RouteWorld route;
};

// Scattered missions on a fixed pseudo-random pattern: the ends, the second and the one before
// last keep to the rules, and every mission is visited exactly once.
TEST_P(LongRouteTest, keepsTheRuledStopsAndEveryMissionOnce) {
    const int count = GetParam();
    std::uint32_t seed = 2654435761u * static_cast<std::uint32_t>(count);
    auto next = [&] {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on each platform.
        // Results run from -10 to 9.99; a remainder of 1234 gives 2.34.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % 2000) / 100.0f - 10.0f;
    };
    for (int i = 0; i < count; ++i) route.Mission({next(), next(), 0});
    // The depth of -10 adds the same 100 to each squared distance from the camera, so it does not
    // affect which end is nearer.
    const engine::Vector3 camera{next(), next(), -10};
    std::vector<ActionObject*> sorted = MissionsCameraPathSort::SortActions(route.missions, camera);

    ASSERT_EQ(sorted.size(), route.missions.size());
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), route.missions.begin()));

    auto at = [](const ActionObject* a) { return a->cameraPosition.fixPosition; };
    // Starting below zero lets the first pair count even if both missions share a place.
    float farthest = -1;
    ActionObject *one = nullptr, *other = nullptr;
    for (size_t j = 0; j < route.missions.size(); ++j)
        for (size_t k = j + 1; k < route.missions.size(); ++k)
            if (Squared(at(route.missions[j]), at(route.missions[k])) > farthest) {
                farthest = Squared(at(route.missions[j]), at(route.missions[k]));
                one = route.missions[j];
                other = route.missions[k];
            }
    if (Squared(at(other), camera) < Squared(at(one), camera)) std::swap(one, other);
    EXPECT_EQ(sorted.front(), one);
    EXPECT_EQ(sorted.back(), other);

    std::vector<ActionObject*> inner(sorted.begin() + 1, sorted.end() - 1);
    for (ActionObject* candidate : inner)
        EXPECT_LE(Squared(at(sorted[1]), at(one)), Squared(at(candidate), at(one)));
    // Starts at the second inner stop, because the first is chosen by its closeness to the other
    // end and may be nearer to this one too. Six missions leave at least four inner stops.
    for (auto it = inner.begin() + 1; it != inner.end(); ++it)
        EXPECT_LE(Squared(at(inner.back()), at(other)), Squared(at(*it), at(other)));
}

// Range excludes its upper bound, so the counts are 6, 7, 8 and 9.
INSTANTIATE_TEST_SUITE_P(SixToNine, LongRouteTest, ::testing::Range(6, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Missions";
                         });

}  // namespace
