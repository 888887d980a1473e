#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"

namespace {
using engine::AssetBundle;
using engine::TextAsset;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::string PackedTables() {
    engine::BundleWriter writer;
    writer.Add("itemdata.csv", "Key,Price\nBread,2\n");
    writer.Add("ActionText/ActionText_ch1_en.tsv", "ID\tText\n1\tStrike\n");
    writer.Add("Story/GroupStory_de.tsv", "\xEF\xBB\xBFID\tText\n");
    writer.Add("UI_de.tsv", "");
    auto bytes = writer.Finish();
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

// Steps frames until the worker thread has finished and the main thread has seen it.
bool WaitFor(engine::headless::TestDriver& driver,
             const std::shared_ptr<engine::AsyncOperation>& op) {
    for (int i = 0; i < 5000 && !op->IsDone(); ++i) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return op->IsDone();
}

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::TemporaryPaths paths;
};

TEST_F(AssetBundleTest, AssetsAreNamedByFileNameWithoutFolderOrEnding) {
    auto bundle = AssetBundle::LoadFromMemory("ab_datatables", PackedTables());
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->GetAllAssetNames(),
                UnorderedElementsAre("itemdata", "ActionText_ch1_en", "GroupStory_de", "UI_de"));
    auto item = bundle->LoadAsset<TextAsset>("itemdata");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Name(), "itemdata");
    EXPECT_EQ(item->Text(), "Key,Price\nBread,2\n");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("GroupStory_de")->Text(), "ID\tText\n");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("UI_de")->Text(), "");
    engine::LogCapture log;
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("itemdata.csv"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("ItemData"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ItemData"));
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 4u);
}

TEST_F(AssetBundleTest, AssetNamesMatchWhatTheTableReadersAskFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"ActionText/ActionText_ch1_en.tsv", "ActionText_ch1_en"},
        {"itemdata.csv", "itemdata"},
        {"Story/GroupStory_de.tsv", "GroupStory_de"},
        {"a/b/c.tsv", "c"},
        {"Vexa_en.tsv", "Vexa_en"},
        {"noending", "noending"},
        {"two.dots.csv", "two.dots"},
    };
    for (auto [path, name] : cases) EXPECT_EQ(AssetBundle::AssetNameOf(path), name) << path;
}

TEST_F(AssetBundleTest, TwoFilesWithOneAssetNameAreRefusedWhenPacking) {
    engine::BundleWriter writer;
    writer.Add("News/News_ch1_en.tsv", "a");
    writer.Add("Old/News_ch1_en.csv", "b");
    engine::LogCapture log;
    EXPECT_FALSE(writer.Finish());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "News_ch1_en"));
}

TEST_F(AssetBundleTest, AnEmptyBundleOpensWithNoAssets) {
    auto bytes = engine::BundleWriter().Finish();
    ASSERT_TRUE(bytes);
    auto bundle = AssetBundle::LoadFromMemory("localisation_ja", *bytes);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->LoadAllAssets<TextAsset>().empty());
}

TEST_F(AssetBundleTest, MissingOrDamagedBundlesAreErrorsNotCrashes) {
    const std::string folder = engine::Paths::StreamingAssetsPath();
    std::string good = PackedTables();
    engine::Files::WriteText(folder + "/garbage", "this is no archive");
    engine::Files::WriteText(folder + "/empty", "");
    engine::Files::WriteText(folder + "/truncated", good.substr(0, good.size() / 2));
    // One byte of the first entry's data flipped, past its local header, so the directory
    // stays intact and only that entry is damaged.
    const auto byteAt = [&](size_t i) {
        return static_cast<size_t>(static_cast<unsigned char>(good[i]));
    };
    const size_t nameLength = byteAt(26) | byteAt(27) << 8;
    const size_t data = 30 + nameLength + (byteAt(28) | byteAt(29) << 8);
    ASSERT_LT(data, good.size());
    const std::string firstEntry = good.substr(30, nameLength);
    std::string damaged = good;
    damaged[data] ^= 0x55;
    engine::Files::WriteText(folder + "/damaged", damaged);
    for (const char* name : {"missing", "garbage", "empty", "truncated"}) {
        engine::LogCapture log;
        EXPECT_EQ(AssetBundle::LoadFromFile(folder + "/" + name), nullptr) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, name)) << name;
    }
    // Damage inside an entry shows when it is read: that asset is left out with an error and
    // the others still come.
    engine::LogCapture log;
    auto bundle = AssetBundle::LoadFromFile(folder + "/damaged");
    ASSERT_NE(bundle, nullptr);
    std::vector<std::string> names;
    for (const auto& asset : bundle->LoadAllAssets<TextAsset>()) names.push_back(asset->Name());
    std::vector<std::string> intact;
    for (const char* path : {"itemdata.csv", "ActionText/ActionText_ch1_en.tsv",
                             "Story/GroupStory_de.tsv", "UI_de.tsv"})
        if (path != firstEntry) intact.push_back(AssetBundle::AssetNameOf(path));
    ASSERT_EQ(intact.size(), 3u) << "the first entry is " << firstEntry;
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(intact));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read " + firstEntry));
}

TEST_F(AssetBundleTest, UnloadingWithObjectsEmptiesWhatTheBundleHandedOut) {
    auto bundle = AssetBundle::LoadFromMemory("b", PackedTables());
    auto kept = bundle->LoadAsset<TextAsset>("itemdata");
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(kept->Text(), "Key,Price\nBread,2\n");
    engine::LogCapture log;
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("itemdata"), nullptr);

    auto second = AssetBundle::LoadFromMemory("b", PackedTables());
    auto dropped = second->LoadAsset<TextAsset>("itemdata");
    second->Unload(true);
    EXPECT_EQ(dropped->Text(), "");
}

class BundleAwaiter : public engine::Behaviour {
public:
    std::shared_ptr<AssetBundle> bundle;
    bool finished = false;
    engine::Routine Load(std::string path) {
        auto request = AssetBundle::LoadFromFileAsync(path);
        co_await request;
        bundle = request->AssetBundle();
        finished = true;
    }
};

TEST_F(AssetBundleTest, AsyncLoadCompletesOnTheMainThreadForACoroutine) {
    engine::headless::TestDriver driver;
    const std::string path = engine::Paths::StreamingAssetsPath() + "/ab_datatables";
    ASSERT_TRUE(engine::Files::WriteText(path, PackedTables()));
    auto* awaiter = engine::GameObject::Create("Loader")->AddComponent<BundleAwaiter>();
    awaiter->StartCoroutine(awaiter->Load(path));
    EXPECT_FALSE(awaiter->finished) << "never done before a frame has run";
    for (int i = 0; i < 5000 && !awaiter->finished; ++i) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(awaiter->finished);
    ASSERT_TRUE(awaiter->bundle);
    EXPECT_EQ(awaiter->bundle->Name(), "ab_datatables");
    EXPECT_EQ(awaiter->bundle->LoadAllAssets<TextAsset>().size(), 4u);
}

TEST_F(AssetBundleTest, AsyncLoadOfAMissingBundleCompletesWithNothing) {
    engine::headless::TestDriver driver;
    engine::LogCapture log;
    auto request =
        AssetBundle::LoadFromFileAsync(engine::Paths::StreamingAssetsPath() + "/localisation/none");
    ASSERT_TRUE(WaitFor(driver, request));
    EXPECT_EQ(request->AssetBundle(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "localisation/none"));
}

// The bundles the build packed from content/ into the game's own data folder, whatever tables
// they hold today.
TEST(PackedContent, EveryBuiltBundleOpensSynchronouslyAndAsynchronously) {
    engine::Log::SetEcho(false);
    const std::string streaming = engine::Paths::StreamingAssetsPath();
    std::vector<std::string> bundles = {streaming + "/ab_datatables"};
    for (const char* language : {"en", "de", "fr", "sp", "ru", "ja", "sch"})
        bundles.push_back(streaming + "/localisation/localisation_" + language);
    engine::headless::TestDriver driver;
    for (const auto& path : bundles) {
        engine::LogCapture log;
        auto bundle = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(bundle) << path;
        auto names = bundle->GetAllAssetNames();
        auto assets = bundle->LoadAllAssets<TextAsset>();
        ASSERT_EQ(assets.size(), names.size()) << path;
        for (size_t i = 0; i < assets.size(); ++i) EXPECT_EQ(assets[i]->Name(), names[i]);
        auto request = AssetBundle::LoadFromFileAsync(path);
        ASSERT_TRUE(WaitFor(driver, request)) << path;
        ASSERT_TRUE(request->AssetBundle()) << path;
        EXPECT_EQ(request->AssetBundle()->GetAllAssetNames(), names);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
    }
}

}  // namespace
