#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/CSVHelper.h"
#include "base/GameIO.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "resolution/MissionDisruptionData.h"
#include "support/ContentSource.h"

namespace {

// Opens the data bundle and the English bundle from the real content and reads every table:
// the controller's own readers where they exist, a parse of the rest.
void BM_ReadAllTablesAndTheEnglishBundle(benchmark::State& state) {
    setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    BundleSource::Install(std::make_shared<ContentSource>());
    engine::GameObject::Create("Disruptions")->AddComponent<MissionDisruptionData>();
    engine::GameObject* object = engine::GameObject::Create("DataController");
    auto* controller = object->AddComponent<DataController>();
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<AssetBundleManager>();
    driver.Step(2);
    size_t tables = 0;
    for (auto _ : state) {
        BundleSource::Result english = BundleSource::Current()->Open(
            AssetBundleManager::LanguageBundlePath(Localisation::Language::English));
        BundleSource::Result tablesBundle =
            BundleSource::Current()->Open(GameIO::StreamingAssetsPath() + "/ab_datatables");
        loader->LoadedDataObjects.clear();
        for (auto& [name, text] : tablesBundle.texts) loader->LoadedDataObjects[name] = text;
        controller->LoadData();
        tables = 0;
        for (const auto* bundle : {&tablesBundle, &english})
            for (const auto& [name, text] : bundle->texts) {
                CSVHelper table = CSVHelper::CreateFromString(
                    text, name.find("GenderedTitles") == 0 ? "," : "\t");
                benchmark::DoNotOptimize(table.Length());
                ++tables;
            }
    }
    state.counters["tables"] = static_cast<double>(tables);
    BundleSource::Install(nullptr);
}
BENCHMARK(BM_ReadAllTablesAndTheEnglishBundle)->Unit(benchmark::kMillisecond);

}  // namespace
