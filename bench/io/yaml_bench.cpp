#include <benchmark/benchmark.h>

#include "engine/io/Yaml.h"

namespace {

#define BENCH_ITEM_VALUES(X) X(Bread, 0) X(Pamphlet, 1) X(Paint, 2) X(Radio, 3)
ENGINE_ENUM(BenchItem, int, BENCH_ITEM_VALUES)

struct BenchPerson {
    std::string firstName;
    std::string lastName;
    int age = 0;
    float motivation = 0;
    bool arrested = false;
    BenchItem favourite = BenchItem::Bread;
    std::vector<int> portraitParts;
    std::map<BenchItem, int> inventory;
    template <class V>
    void Fields(V& v) {
        v("firstName", firstName);
        v("lastName", lastName);
        v("age", age);
        v("motivation", motivation);
        v("arrested", arrested);
        v("favourite", favourite);
        v("portraitParts", portraitParts);
        v("inventory", inventory);
    }
};

struct BenchSave {
    int version = 1;
    std::string meetingOutcomes;
    std::vector<BenchPerson> members;
    std::vector<std::shared_ptr<BenchPerson>> supporters;
    std::map<std::string, bool> unlockedActions;
    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("meetingOutcomes", meetingOutcomes);
        v("members", members);
        v("supporters", supporters);
        v("unlockedActions", unlockedActions);
    }
};

// About 1 MB of YAML, shaped like a late-game save.
BenchSave SaveSized() {
    BenchSave save;
    save.meetingOutcomes = "Strike:yes;Leaflets:no";
    for (int i = 0; i < 4500; ++i) {
        BenchPerson p;
        p.firstName = "Name" + std::to_string(i);
        p.lastName = i % 7 == 0 ? "No" : "Müller-Schmidt";
        p.age = 18 + i % 50;
        p.motivation = 0.1f * static_cast<float>(i % 11);
        p.arrested = i % 5 == 0;
        p.favourite = static_cast<BenchItem>(i % 4);
        p.portraitParts = {i % 9, i % 13, i % 17, i % 5, 3, 1};
        p.inventory = {{BenchItem::Bread, i % 3}, {BenchItem::Radio, 1}};
        save.members.push_back(p);
    }
    for (int i = 0; i < 200; ++i) {
        auto shared = std::make_shared<BenchPerson>(save.members[static_cast<size_t>(i)]);
        save.supporters.push_back(shared);
        save.supporters.push_back(shared);
    }
    for (int i = 0; i < 400; ++i) save.unlockedActions["Action_" + std::to_string(i)] = i % 2 == 0;
    return save;
}

void YamlWriteAndReadSaveSized(benchmark::State& state) {
    const BenchSave save = SaveSized();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        engine::Yaml::Write(save, text);
        BenchSave back;
        auto result = engine::Yaml::Read(text, back);
        if (!result) state.SkipWithError(result.error.c_str());
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["yaml_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(YamlWriteAndReadSaveSized)->Unit(benchmark::kMillisecond);

void YamlWriteSaveSized(benchmark::State& state) {
    const BenchSave save = SaveSized();
    for (auto _ : state) {
        std::string text;
        engine::Yaml::Write(save, text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(YamlWriteSaveSized)->Unit(benchmark::kMillisecond);

void YamlReadSaveSized(benchmark::State& state) {
    std::string text;
    engine::Yaml::Write(SaveSized(), text);
    for (auto _ : state) {
        BenchSave back;
        engine::Yaml::Read(text, back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(YamlReadSaveSized)->Unit(benchmark::kMillisecond);

}  // namespace
