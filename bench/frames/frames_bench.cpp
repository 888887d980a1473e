#include <benchmark/benchmark.h>

#include "../save/AutosaveHold.h"
#include "GameOnScreen.h"
#include "base/actions/ActionObject.h"
#include "citymap/MapCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/ResultsPlayer.h"

using namespace engine;

namespace {

// One iteration is one frame of a screen nobody touches, stepped, drawn whole and presented, as
// if something on it had changed.
template <class Reach>
void StillScreen(benchmark::State& state, Reach reach) {
    GameOnScreen game;
    game.drawEveryFrame = true;
    if (!reach(game)) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    game.driver.Step(2);
    game.meter.Start();
    for (auto _ : state) game.driver.Step();
    game.meter.Report(state);
}

void BM_MainMenuFrame(benchmark::State& state) {
    StillScreen(state, [](GameOnScreen& g) { return g.MainMenu(); });
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

void BM_HeadquartersFrame(benchmark::State& state) {
    StillScreen(state, [](GameOnScreen& g) { return g.Headquarters(); });
}
BENCHMARK(BM_HeadquartersFrame)->Unit(benchmark::kMillisecond);

// The week's autosave made in the headquarters, each frame around it drawn and presented: the
// longest wall time the player waits for one frame because of the save.
void BM_HeadquartersAutosave(benchmark::State& state) {
    GameOnScreen game;
    game.drawEveryFrame = true;
    if (!game.Headquarters()) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    game.driver.Step(2);
    AutosaveHold hold;
    for (auto _ : state) hold.Measure(state, [&] { game.driver.Step(); });
    hold.Report(state);
}
BENCHMARK(BM_HeadquartersAutosave)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CityMapIdleFrame(benchmark::State& state) {
    StillScreen(state, [](GameOnScreen& g) { return g.CityMap(); });
}
BENCHMARK(BM_CityMapIdleFrame)->Unit(benchmark::kMillisecond);

// One iteration is a full zoom in and back out over the chapter scene's map. Reports what the
// picture cache holds afterwards and how many vector pictures were rasterised after the first
// cycle, which a cache that keeps every needed scale holds at zero.
void BM_CityMapZoomInAndOut(benchmark::State& state) {
    GameOnScreen game;
    MapCameraController* camera = game.CityMap() ? MapCameraController::Instance.Get() : nullptr;
    if (!camera) {
        state.SkipWithError("no map camera");
        return;
    }
    auto cycle = [&] {
        for (auto target :
             {MapCameraController::State::ZOOM_TO_MIN, MapCameraController::State::ZOOM_TO_MAX}) {
            camera->state = target;
            for (int guard = 0; guard < 200 && camera->state != MapCameraController::State::IDLE;
                 ++guard)
                game.driver.Step();
        }
    };
    cycle();
    const std::size_t rasterisedInFirstCycle = game.platform->VectorRasterisations();
    game.meter.Start();
    for (auto _ : state) cycle();
    game.meter.Report(state);
    state.counters["rasterised_later"] =
        static_cast<double>(game.platform->VectorRasterisations() - rasterisedInFirstCycle);
    state.counters["cached_textures"] = static_cast<double>(game.platform->CachedTextureCount());
    state.counters["cached_MB"] =
        static_cast<double>(game.platform->CachedTextureBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CityMapZoomInAndOut)->Unit(benchmark::kMillisecond)->Iterations(3);

// Missions of the chapter's own rows that need no one, each at a place of its own on the map.
void PlanMissions(DataController& run, int count) {
    int planned = 0;
    for (const ActionData::Ref& row : run.allActionData) {
        if (planned == count) break;
        if (!row || row->missionType != ActionData::MissionType::Normal) continue;
        auto* action =
            GameObject::Create("Planned", &run.gameObject())->AddComponent<ActionObject>();
        action->actionKey = row->actionKey;
        action->actionData = row;
        action->duration = 1;
        action->minMember = 0;
        action->cameraPosition.distance = keys::CameraDistance::Near;
        action->cameraPosition.fixPosition = {-6.0f + 2.5f * static_cast<float>(planned),
                                              1.0f + static_cast<float>(planned % 2), 0};
        ++planned;
    }
}

// The week's results with three missions, played through by a player who presses on as soon as
// a button is offered: the frames of the tally, the camera moves, fades and value steps.
void BM_ResultsScenePlayedThrough(benchmark::State& state) {
    GameOnScreen game;
    if (!game.CityMap()) {
        state.SkipWithError("the city map was not reached");
        return;
    }
    PlanMissions(*DataController::instance.Get(), 3);
    VOVER_Scene::Load(VOVER_Scene::Mission_Results);
    game.driver.RunUntil([&] { return game.Scene() == "MapMissionResults"; }, 30);
    game.meter.Start();
    for (auto _ : state)
        if (!PlayResultsThrough(game.driver)) state.SkipWithError("the week did not end");
    game.meter.Report(state);
}
BENCHMARK(BM_ResultsScenePlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a Tab press adds to its frame on the city map with 50 controls to choose from (the map's
// own and a band of buttons over its lower edge): finding the reachable controls and the next
// one. Drawing does not take part.
void BM_TabPressOnTheMap(benchmark::State& state) {
    GameOnScreen game;
    if (!game.CityMap()) {
        state.SkipWithError("the city map was not reached");
        return;
    }
    game.driver.Platform().SetRenderHook(nullptr);
    auto* band = RectTransform::CreateObject("Band", nullptr);
    band->gameObject().AddComponent<Canvas>()->SetSortingOrder(100);
    band->gameObject().AddComponent<CanvasScaler>();
    const int more = 50 - static_cast<int>(FindObjectsOfType<Selectable>(false).size());
    for (int i = 0; i < more; ++i) {
        auto* cell = RectTransform::CreateObject("Button" + std::to_string(i), &band->gameObject());
        cell->SetAnchors({0, 0}, {0, 0});
        cell->SetAnchoredPosition({20.f + static_cast<float>(i % 25) * 70, 20.f + (i / 25) * 40.f});
        cell->SetSizeDelta({60, 30});
        cell->gameObject().AddComponent<Image>();
        cell->gameObject().AddComponent<Button>();
    }
    game.driver.Step(2);
    Selectable* current = nullptr;
    std::size_t reachable = 0;
    for (auto _ : state) {
        const auto candidates = KeyboardNavigation::Candidates();
        current = KeyboardNavigation::Step(candidates, current, false);
        reachable = candidates.size();
        benchmark::DoNotOptimize(current);
    }
    state.counters["reachable"] = static_cast<double>(reachable);
    state.counters["selectables"] =
        static_cast<double>(FindObjectsOfType<Selectable>(false).size());
}
BENCHMARK(BM_TabPressOnTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
