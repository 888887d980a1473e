#include <benchmark/benchmark.h>

#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "scenes/ChapterScene.h"

using namespace engine;

namespace {

// One iteration is a full zoom in and back out over the chapter scene's map, drawn every frame
// by SDL's software renderer at 1920x1080. Reports the time per frame and what the picture
// cache holds afterwards.
void BM_CityMapZoomInAndOut(benchmark::State& state) {
    Log::SetEcho(false);
    headless::TestDriver driver;
    sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 1920;
    options.height = 1080;
    auto platform = sdl::SdlPlatform::Create(options);
    if (!platform) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    ChapterScene::ConnectServices();
    SceneManager::Register("Game_Ch01", [](Scene scene) {
        ChapterScene::Build(scene, GameSystemData::Chapter::Chapter1);
    });
    SceneManager::LoadScene("Game_Ch01");
    driver.Step(2);
    CityMapController* controller = CityMapController::instance.Get();
    if (!controller) {
        state.SkipWithError("no chapter scene");
        return;
    }
    controller->CityMap->SetActive(true);
    controller->StartCityMap();
    driver.Step(2);
    MapCameraController* camera = MapCameraController::Instance.Get();
    if (!camera) {
        state.SkipWithError("no map camera");
        return;
    }
    platform->DrawFrame();
    long frames = 0;
    for (auto _ : state) {
        for (auto target :
             {MapCameraController::State::ZOOM_TO_MIN, MapCameraController::State::ZOOM_TO_MAX}) {
            camera->state = target;
            for (int guard = 0; guard < 200 && camera->state != MapCameraController::State::IDLE;
                 ++guard) {
                platform->DrawFrame();
                driver.Step();
                ++frames;
            }
        }
    }
    state.counters["frame_ms"] =
        benchmark::Counter(static_cast<double>(frames) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cached_textures"] = static_cast<double>(platform->CachedTextureCount());
    state.counters["cached_MB"] =
        static_cast<double>(platform->CachedTextureBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CityMapZoomInAndOut)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
