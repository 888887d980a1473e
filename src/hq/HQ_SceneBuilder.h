#pragma once

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class HQ_HeadQuarterController;

// Builds the headquarters view of the chapter scene: the room with its figures and labels,
// the objects that lead to the news, the map and hiring, the telephone, and the meeting's
// narrative view over the room.
struct HQ_SceneBuilder {
    struct Views {
        engine::GameObject* newspaper = nullptr;
        engine::GameObject* mapInterface = nullptr;
        // The scene's own bookkeeping once a room object opened its view.
        std::function<void()> readNews;
        std::function<void()> planMissions;
    };

    // What the hiring object and the telephone open in place of the candidate screen, when
    // set.
    static inline std::function<void()> OpenHiring;

    // The headquarters under `canvas`, inactive; it runs the week's opening when first shown.
    static engine::GameObject* Build(engine::RectTransform& canvas, const Views& views);
    // Entering the city map: put on the map's interface, which is shown for every entry.
    static void AttachCityMap(engine::GameObject& mapInterface);
};
