#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// The chapter scene's numbers from "content/tuning/ChapterScene.yaml": camera framing, the
// map camera's speeds and bounds and the newspaper's headline limits. A value the file lacks, or a
// file that is missing or does not read, takes the default with a log line naming it.
struct ChapterSceneTuning {
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    float mapCameraX = kUnset, mapCameraY = kUnset, mapCameraZ = kUnset;
    float cameraSizeSummandMap = kUnset;
    float headquarterCameraX = kUnset, headquarterCameraY = kUnset, headquarterCameraZ = kUnset;
    float cameraSizeSummandHeadquarter = kUnset;
    float moveSpeed = kUnset;
    float doubleTapTime = kUnset;
    float zoomMin = kUnset;
    float zoomSpeed = kUnset;
    float mapBoundsMinX = kUnset, mapBoundsMinY = kUnset;
    float mapBoundsMaxX = kUnset, mapBoundsMaxY = kUnset;
    float maxHeadineLength = kUnset;
    float longestHeadlineWord = kUnset;

    template <class V>
    void Fields(V& v) {
        v("mapCameraX", mapCameraX);
        v("mapCameraY", mapCameraY);
        v("mapCameraZ", mapCameraZ);
        v("cameraSizeSummandMap", cameraSizeSummandMap);
        v("headquarterCameraX", headquarterCameraX);
        v("headquarterCameraY", headquarterCameraY);
        v("headquarterCameraZ", headquarterCameraZ);
        v("cameraSizeSummandHeadquarter", cameraSizeSummandHeadquarter);
        v("moveSpeed", moveSpeed);
        v("doubleTapTime", doubleTapTime);
        v("zoomMin", zoomMin);
        v("zoomSpeed", zoomSpeed);
        v("mapBoundsMinX", mapBoundsMinX);
        v("mapBoundsMinY", mapBoundsMinY);
        v("mapBoundsMaxX", mapBoundsMaxX);
        v("mapBoundsMaxY", mapBoundsMaxY);
        v("maxHeadineLength", maxHeadineLength);
        v("longestHeadlineWord", longestHeadlineWord);
    }

    static constexpr std::string_view kFileName = "ChapterScene.yaml";

    // Reads the text (empty when there is no file) and fills every gap with its default.
    static ChapterSceneTuning FromText(std::string_view text);
    static ChapterSceneTuning Load();
};
