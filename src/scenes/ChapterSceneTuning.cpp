#include "scenes/ChapterSceneTuning.h"

#include <cmath>
#include <optional>

#include "base/SceneTuning.h"
#include "citymap/MapCameraController.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/YamlReader.h"

namespace {

struct Defaults {
    template <class V>
    static void Fill(ChapterSceneTuning& t, V& v) {
        v("mapCameraX", t.mapCameraX, 0.0f);
        v("mapCameraY", t.mapCameraY, 4.0f);
        v("mapCameraZ", t.mapCameraZ, -10.0f);
        v("cameraSizeSummandMap", t.cameraSizeSummandMap, 0.0f);
        v("headquarterCameraX", t.headquarterCameraX, 0.0f);
        v("headquarterCameraY", t.headquarterCameraY, 4.0f);
        v("headquarterCameraZ", t.headquarterCameraZ, -10.0f);
        v("cameraSizeSummandHeadquarter", t.cameraSizeSummandHeadquarter, 0.0f);
        v("moveSpeed", t.moveSpeed, MapCameraController::kMoveSpeedDefault);
        v("doubleTapTime", t.doubleTapTime, MapCameraController::kDoubleTapTimeDefault);
        v("zoomMin", t.zoomMin, MapCameraController::kZoomMinDefault);
        v("zoomSpeed", t.zoomSpeed, 15.0f);
        v("mapBoundsMinX", t.mapBoundsMinX, MapCameraController::kMapBoundsMinDefault.x);
        v("mapBoundsMinY", t.mapBoundsMinY, MapCameraController::kMapBoundsMinDefault.y);
        v("mapBoundsMaxX", t.mapBoundsMaxX, MapCameraController::kMapBoundsMaxDefault.x);
        v("mapBoundsMaxY", t.mapBoundsMaxY, MapCameraController::kMapBoundsMaxDefault.y);
        v("maxHeadineLength", t.maxHeadineLength, 19.0f);
        v("longestHeadlineWord", t.longestHeadlineWord, 7.0f);
    }
};

}  // namespace

ChapterSceneTuning ChapterSceneTuning::FromText(std::string_view text) {
    ChapterSceneTuning tuning;
    if (!text.empty()) {
        engine::IoResult read = engine::YamlReader::Read(text, tuning);
        if (!read.ok) {
            engine::Log::Warning("Tuning\t" + std::string(kFileName) + " does not read (" +
                                 read.error + "); the defaults apply\n");
            tuning = ChapterSceneTuning{};
        }
    }
    auto fill = [](std::string_view name, float& value, float fallback) {
        if (!std::isnan(value)) return;
        engine::Log::Warning("Tuning\t" + std::string(kFileName) + " lacks " + std::string(name) +
                             "; it is " + std::to_string(fallback) + "\n");
        value = fallback;
    };
    Defaults::Fill(tuning, fill);
    return tuning;
}

ChapterSceneTuning ChapterSceneTuning::Load() {
    const std::string path = SceneTuning::PathOf("ChapterScene");
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) engine::Log::Warning("Tuning\tNo " + path + "; the defaults apply\n");
    return FromText(text ? *text : std::string());
}
