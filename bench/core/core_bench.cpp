#include <benchmark/benchmark.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

class Idle : public engine::Behaviour {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public engine::Behaviour {
public:
    engine::Routine ThreeWaits() {
        co_await engine::NextFrame();
        co_await engine::WaitForSeconds(0);
        co_await engine::NextFrame();
    }
};

// One frame over 10,000 active behaviours that each have an (empty) Update.
void BM_FrameOver10000Behaviours(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
    driver.Step();
    for (auto _ : state) driver.Step();
}
BENCHMARK(BM_FrameOver10000Behaviours)->Unit(benchmark::kMicrosecond);

// 100,000 coroutines started and run to their end through three waits each.
void BM_HundredThousandCoroutines(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    Waiter* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    driver.Step();
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) waiter->StartCoroutine(waiter->ThreeWaits());
        driver.Step(3);
    }
}
BENCHMARK(BM_HundredThousandCoroutines)->Unit(benchmark::kMillisecond);

}  // namespace
