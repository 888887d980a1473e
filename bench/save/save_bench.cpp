#include <benchmark/benchmark.h>

#include <cstdio>

#include "AutosaveHold.h"
#include "SaveFixture.h"
#include "base/VOVER_Scene.h"
#include "save/SaveFileCheck.h"
#include "ui/LoadMenuController.h"

namespace {

// A late-chapter run: a full group, candidates, 30 planned and finished actions and all five
// persecuted lists filled (SaveFixture::FillLateChapterRun). The whole save, durable and
// followed through, whichever thread does each part.
void BM_SaveLateChapterRun(benchmark::State& state) {
    SaveFixture game;
    game.FillLateChapterRun(30);
    int minute = 0;
    for (auto _ : state) {
        game.SetClock(2025, 12, 17, 18, minute++ % 60);
        benchmark::DoNotOptimize(
            game.serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents) &&
            game.serialiser->WaitForPendingWrites());
    }
}
BENCHMARK(BM_SaveLateChapterRun)->Unit(benchmark::kMillisecond);

// The same save as the week's autosave makes it, timed as the main thread feels it: the call,
// then the frames (headless, next to nothing else in them) until the save is reported.
void BM_AutosaveHoldsTheMainThread(benchmark::State& state) {
    SaveFixture game;
    game.FillLateChapterRun(30);
    AutosaveHold hold;
    int minute = 0;
    for (auto _ : state) {
        game.SetClock(2025, 12, 17, 18, minute++ % 60);
        hold.Measure(state, [&] { game.driver.Step(); });
    }
    hold.Report(state);
}
BENCHMARK(BM_AutosaveHoldsTheMainThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadLateChapterRun(benchmark::State& state) {
    SaveFixture game;
    game.FillLateChapterRun(30);
    game.serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents);
    const std::string name = game.controller->LastSaveGame();
    for (auto _ : state) {
        state.PauseTiming();
        game.Restart(false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.serialiser->Load(name));
    }
}
BENCHMARK(BM_LoadLateChapterRun)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The saves of 5,000 runs, one group each (the index then has 5,000 entries), written as the
// game writes them; the index file is gone, as after a crash or a copy from another device.
void WriteManySmallSaves(SaveFixture& game, int count) {
    game.Run("Gruppe 0", GameSystemData::GameMode::History, 3);
    game.controller->gameSystemData.GameIdentifier = 1234;
    game.serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents);
    const std::string first = game.controller->LastSaveGame();
    const std::string text = *engine::Files::ReadText(game.Folder() + first);
    const std::string group = "groupName: Gruppe 0\n";
    const std::size_t at = text.find(group);
    for (int i = 1; i < count; ++i) {
        std::string copy = text.substr(0, at) + "groupName: Gruppe " + std::to_string(i) + "\n" +
                           text.substr(at + group.size());
        copy = copy.substr(0, copy.rfind(SaveFileCheck::kPrefix));
        SaveFileCheck::Seal(copy);
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%010ld", 2512170000L + i);
        engine::Files::WriteText(game.Folder() + "autosave_19330213_" + stamp + ".yaml", copy);
    }
    engine::Files::Delete(VOVER_File::DIR_SaveGames() + "header.yaml");
}

void BM_RebuildIndexOf5000Saves(benchmark::State& state) {
    SaveFixture game;
    WriteManySmallSaves(game, 5000);
    for (auto _ : state) {
        game.serialiser->GetSaveGamesData();
        benchmark::DoNotOptimize(game.serialiser->SaveGames().size());
    }
}
BENCHMARK(BM_RebuildIndexOf5000Saves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenLoadMenuOver5000Saves(benchmark::State& state) {
    SaveFixture game;
    WriteManySmallSaves(game, 5000);
    game.Restart();
    for (auto _ : state) {
        VOVER_Scene::Load_Additional("LoadingMenu");
        game.driver.RunUntil([] { return LoadMenuController::Instance.Get() != nullptr; }, 100);
        state.PauseTiming();
        if (LoadMenuController* menu = LoadMenuController::Instance.Get())
            engine::SceneManager::UnloadSceneAsync(menu->gameObject().scene());
        game.driver.RunUntil([] { return LoadMenuController::Instance.Get() == nullptr; }, 100);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLoadMenuOver5000Saves)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the open load menu over a profile of many saves, headless: what the list costs
// a frame whatever the renderer.
void BM_LoadMenuFrame(benchmark::State& state) {
    SaveFixture game;
    WriteManySmallSaves(game, static_cast<int>(state.range(0)));
    game.Restart();
    VOVER_Scene::Load_Additional("LoadingMenu");
    if (!game.driver.RunUntil([] { return LoadMenuController::Instance.Get() != nullptr; }, 100)) {
        state.SkipWithError("the load menu did not open");
        return;
    }
    game.driver.Step(3);
    for (auto _ : state) game.driver.Step();
}
BENCHMARK(BM_LoadMenuFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// What a save adds to keep "LastSaveGame" across a crash: one atomic write of the settings.
void BM_StoreTheLastSaveName(benchmark::State& state) {
    SaveFixture game;
    int n = 0;
    for (auto _ : state) {
        GameIO::SetString("LastSaveGame",
                          "autosave_19330213_25121718" + std::to_string(n++ % 60) + ".yaml");
        GameIO::Save();
    }
}
BENCHMARK(BM_StoreTheLastSaveName)->Unit(benchmark::kMillisecond);

}  // namespace
