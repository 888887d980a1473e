#include <benchmark/benchmark.h>

#include "engine/io/AssetBundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"

namespace {

// 2 MB of tables in the shape of ours: a few dozen files of tab-separated rows.
std::string TwoMegabytesOfTables() {
    engine::BundleWriter writer;
    for (int file = 0; file < 40; ++file) {
        std::string table = "ID\tName\tChapter\tText\n";
        int row = 0;
        while (table.size() < 50 * 1024) {
            table += std::to_string(row) + "\tAction_" + std::to_string(row * 7 % 1000) + "\t" +
                     std::to_string(row % 4 + 1) +
                     "\tWorkers gather by the gate at dawn; leaflets pass from hand to hand (" +
                     std::to_string(row) + ")\n";
            ++row;
        }
        writer.Add("table_" + std::to_string(file) + (file % 2 ? ".csv" : ".tsv"),
                   std::move(table));
    }
    return writer.Finish().value_or("");
}

void OpenDataBundleAndReadAllTables(benchmark::State& state) {
    engine::TemporaryPaths paths;
    const std::string path = engine::Paths::StreamingAssetsPath() + "/ab_datatables";
    engine::Files::WriteAtomic(path, TwoMegabytesOfTables());
    size_t total = 0;
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(path);
        total = 0;
        for (const auto& asset : bundle->LoadAllAssets<engine::TextAsset>())
            total += asset->Text().size();
        bundle->Unload(false);
    }
    state.counters["text_bytes"] = static_cast<double>(total);
}
BENCHMARK(OpenDataBundleAndReadAllTables)->Unit(benchmark::kMillisecond);

// Whatever the build packed from content/ today.
void OpenPackedDataBundle(benchmark::State& state) {
    const std::string path = engine::Paths::StreamingAssetsPath() + "/ab_datatables";
    size_t total = 0;
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(path);
        if (!bundle) {
            state.SkipWithError("no packed data bundle");
            break;
        }
        total = 0;
        for (const auto& asset : bundle->LoadAllAssets<engine::TextAsset>())
            total += asset->Text().size();
    }
    state.counters["text_bytes"] = static_cast<double>(total);
}
BENCHMARK(OpenPackedDataBundle)->Unit(benchmark::kMillisecond);

}  // namespace
