#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "GameOnScreen.h"
#include "engine/core/Application.h"
#include "engine/core/Platform.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The game's own window loop on the main menu, paced as in a window, with nobody at the keys
// for two seconds: the cores it keeps busy meanwhile (all threads of the process).
void BM_IdleWindowOnTheMainMenu(benchmark::State& state) {
    GameOnScreen game;
    if (!game.MainMenu()) {
        state.SkipWithError("the main menu was not reached");
        return;
    }
    game.driver.Platform().SetRenderHook(nullptr);
    engine::Platform::Install(game.platform.get());
    engine::Application::SetTargetFrameRate(game.platform->FrameCap());
    double cores = 0;
    for (auto _ : state) {
        // SDL's event queue takes events from any thread; the loop hears this one as the
        // window being closed.
        std::thread closer([] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        engine::Application::RunLoop();
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        closer.join();
        cores = cpu / wall;
        state.PauseTiming();
        engine::Application::ResetForTests();
        engine::Application::SetTargetFrameRate(game.platform->FrameCap());
        state.ResumeTiming();
    }
    state.counters["cores"] = cores;
    engine::Application::ResetForTests();
    engine::Platform::Install(&game.driver.Platform());
}
BENCHMARK(BM_IdleWindowOnTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
