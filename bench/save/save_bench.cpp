#include <benchmark/benchmark.h>

#include "SaveFixture.h"

namespace {

// A late-chapter run: a full group, candidates, 30 planned and finished actions and all five
// persecuted lists filled (SaveFixture::FillLateChapterRun).
void BM_SaveLateChapterRun(benchmark::State& state) {
    SaveFixture game;
    game.FillLateChapterRun(30);
    int minute = 0;
    for (auto _ : state) {
        game.SetClock(2025, 12, 17, 18, minute++ % 60);
        benchmark::DoNotOptimize(
            game.serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents));
    }
}
BENCHMARK(BM_SaveLateChapterRun)->Unit(benchmark::kMillisecond);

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
