/*
 * Builds a visiting order by greedy nearest picks between two fixed ends. The overload without a
 * position finds a viewpoint and passes it to the other, which does the ordering and touches no
 * shared state. Placed missions leave a shrinking list, so each input entry, null ones too,
 * appears in the route exactly once.
 */
#include "results/MissionsCameraPathSort.h"

#include <cstddef>

#include "base/actions/ActionObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "results/Mission_CameraController.h"

namespace {

// Left squared because the results are only compared with one another; points 3 and 4 apart on two
// axes give 25, not 5.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A null entry counts as standing at the origin, so it is ordered like the rest instead of being
// dropped.
engine::Vector3 Place(const ActionObject* action) {
    return action ? action->cameraPosition.fixPosition : engine::Vector3{};
}

// The index into `candidates` of the one nearest to `to`; the first found wins a tie.
size_t Nearest(const std::vector<ActionObject*>& candidates, engine::Vector3 to) {
    // The list must not be empty: entry 0 is read before the loop begins.
    size_t best = 0;
    float bestDistance = SquaredDistance(Place(candidates[0]), to);
    for (size_t i = 1; i < candidates.size(); ++i) {
        float d = SquaredDistance(Place(candidates[i]), to);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Erasing keeps the order of those left, so later ties still go to the earlier input.
ActionObject* TakeNearest(std::vector<ActionObject*>& candidates, engine::Vector3 to) {
    size_t index = Nearest(candidates, to);
    ActionObject* taken = candidates[index];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace

std::vector<ActionObject*> MissionsCameraPathSort::SortActions(
    std::span<ActionObject* const> actions) {
    engine::Camera* camera = nullptr;
    if (Mission_CameraController* controller = Mission_CameraController::instance.Get())
        camera = controller->myCamera.Get();
    if (!camera) camera = engine::Camera::Main();
    if (!camera && actions.size() > 1)
        engine::Log::Warning("MissionsCameraPathSort\tNo camera; the route starts at the origin\n");
    engine::Vector3 from = camera ? camera->transform().Position() : engine::Vector3{};
    return SortActions(actions, from);
}

std::vector<ActionObject*> MissionsCameraPathSort::SortActions(
    std::span<ActionObject* const> actions, engine::Vector3 cameraPosition) {
    const size_t count = actions.size();
    if (count <= 1) return {actions.begin(), actions.end()};

    // Only a strictly greater distance replaces the pair, so the ends stay two different entries
    // even when all missions share one place.
    size_t a = 0, b = 1;
    float farthest = SquaredDistance(Place(actions[0]), Place(actions[1]));
    for (size_t j = 0; j < count; ++j)
        for (size_t k = j + 1; k < count; ++k) {
            float d = SquaredDistance(Place(actions[j]), Place(actions[k]));
            if (d > farthest) {
                farthest = d;
                a = j;
                b = k;
            }
        }

    std::vector<ActionObject*> others;
    for (size_t i = 0; i < count; ++i)
        if (i != a && i != b) others.push_back(actions[i]);

    ActionObject* middle = nullptr;
    // With five missions, the centre stop is reserved before the neighbours are picked. For places
    // 0, 1, 5, 6 and 10 on a line, the three between average 4, so 5 becomes the middle and 1 and
    // 6 go on either side.
    if (count == 5) {
        engine::Vector3 mean;
        for (ActionObject* other : others) mean += Place(other);
        mean = mean / static_cast<float>(others.size());
        middle = TakeNearest(others, mean);
    }

    // At equal distances the comparison is false and `b` goes first.
    bool aFirst = SquaredDistance(Place(actions[a]), cameraPosition) <
                  SquaredDistance(Place(actions[b]), cameraPosition);
    ActionObject* first = aFirst ? actions[a] : actions[b];
    ActionObject* last = aFirst ? actions[b] : actions[a];

    std::vector<ActionObject*> route{first};
    if (count == 3) {
        route.push_back(others[0]);
    } else if (count == 4 || count == 5) {
        ActionObject* second = TakeNearest(others, Place(first));
        route.push_back(second);
        if (middle) route.push_back(middle);
        route.push_back(others[0]);
    } else if (count > 5) {
        ActionObject* second = TakeNearest(others, Place(first));
        // Taken before the chain below, which would otherwise use it up and leave a long final
        // leg. Six missions leave two for the chain.
        ActionObject* beforeLast = TakeNearest(others, Place(last));
        route.push_back(second);
        engine::Vector3 at = Place(second);
        while (!others.empty()) {
            ActionObject* next = TakeNearest(others, at);
            at = Place(next);
            route.push_back(next);
        }
        route.push_back(beforeLast);
    }
    route.push_back(last);
    return route;
}
