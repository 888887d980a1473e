// Loading and playing the long generated story (bench/ink/long_story.ink, about 1 MB
// compiled). The choice policy, choice k = turn mod count, is the one play-inkjs.js uses,
// so compare-with-inkjs can put both runtimes side by side.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

namespace {

const std::string& StoryJson() {
    static const std::string json = [] {
        std::ifstream in(INK_BENCH_STORY, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }();
    return json;
}

size_t PlayThrough(engine::ink::Story& story) {
    size_t chars = 0;
    int turn = 0;
    while (story.CanContinue() || !story.CurrentChoices().empty()) {
        const auto& choices = story.CurrentChoices();
        if (!choices.empty()) {
            for (const auto& c : choices) chars += c.text.size();
            story.ChooseChoiceIndex(turn % static_cast<int>(choices.size()));
            ++turn;
        }
        while (story.CanContinue()) {
            chars += story.Continue().size();
            chars += story.CurrentTags().size();
        }
    }
    return chars;
}

void BM_LoadLongStory(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string& json = StoryJson();
    for (auto _ : state) {
        auto story = engine::ink::Story::FromJson(json);
        benchmark::DoNotOptimize(story.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_LoadLongStory)->Unit(benchmark::kMillisecond);

void BM_LoadAndPlayLongStory(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string& json = StoryJson();
    for (auto _ : state) {
        auto story = engine::ink::Story::FromJson(json);
        benchmark::DoNotOptimize(PlayThrough(*story));
        if (story->HasError()) state.SkipWithError(story->Errors()[0].c_str());
    }
}
BENCHMARK(BM_LoadAndPlayLongStory)->Unit(benchmark::kMillisecond);

void BM_PlayLongStory(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string& json = StoryJson();
    for (auto _ : state) {
        state.PauseTiming();
        auto story = engine::ink::Story::FromJson(json);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayThrough(*story));
    }
}
BENCHMARK(BM_PlayLongStory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
