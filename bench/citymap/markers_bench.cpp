#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "base/GameIO.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "resolution/MissionDisruptionData.h"
#include "support/ContentSource.h"

namespace {

// Builds the first chapter's markers (the largest chapter) on the real tables and runs the
// scene load's rewiring, first visibility pass and pin pass, headless. Budget: under 20 ms.
void BM_BuildLargestChapterMarkersWithFirstPass(benchmark::State& state) {
    setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    BundleSource::Install(std::make_shared<ContentSource>());
    engine::GameObject::Create("Disruptions")->AddComponent<MissionDisruptionData>();
    auto* controller = engine::GameObject::Create("DataController")->AddComponent<DataController>();
    engine::GameObject::Create("Loader")->AddComponent<AssetBundleManager>();
    driver.Step(2);
    controller->PrepareChapter(GameSystemData::Chapter::Chapter1);
    engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
    driver.Step();
    size_t markers = 0;
    for (auto _ : state) {
        engine::GameObject* root = engine::GameObject::Create("ActionMarkers");
        auto built = ActionMarkerBuilder::BuildChapter(*root, GameSystemData::Chapter::Chapter1);
        driver.Step(3);
        markers = built.size();
        state.PauseTiming();
        engine::DestroyImmediate(root);
        driver.Step();
        state.ResumeTiming();
    }
    if (markers == 0) state.SkipWithError("no markers were placed");
    state.counters["markers"] = static_cast<double>(markers);
    BundleSource::Install(nullptr);
}
BENCHMARK(BM_BuildLargestChapterMarkersWithFirstPass)->Unit(benchmark::kMillisecond);

}  // namespace
