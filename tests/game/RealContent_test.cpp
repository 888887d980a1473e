#include <gtest/gtest.h>

#include <set>

#include "ContentSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/AssetBundleManager.h"
#include "game/CSVHelper.h"
#include "game/DataController.h"
#include "game/GameIO.h"
#include "localisation/LanguageColumn.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/ProgressTracker.h"
#include "platform/AchivementManager.h"
#include "resolution/MissionDisruptionData.h"
#include "scenes/GameScenes.h"

namespace {

class RealContentTest : public ::testing::Test {
protected:
    engine::headless::TestDriver driver;
    engine::LogCapture log;

    void SetUp() override {
        engine::Log::SetEcho(false);
        BundleSource::Install(std::make_shared<ContentSource>());
        GameIO::SetString("Option_Language", "English");
        DataController::LoadFinished.Clear();
    }
    void TearDown() override {
        BundleSource::Install(nullptr);
        GameIO::DeleteKey("Option_Language");
        DataController::LoadFinished.Clear();
    }

    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const auto& e : log.Entries())
            if (e.level != engine::LogLevel::Info) problems.push_back(e.text);
        return problems;
    }
};

TEST_F(RealContentTest, PersistentReadsEveryTableWithoutAWarning) {
    bool finished = false;
    DataController::LoadFinished.Subscribe([&] { finished = true; });
    RegisterGameScenes();
    engine::SceneManager::LoadScene("Persistent");
    ASSERT_TRUE(driver.RunUntil([&] { return finished; }, 60)) << (ContentSource::Packed() ? "packed" : "folders");
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    DataController* controller = DataController::instance.Get();
    std::set<ItemData::ItemKey> keys;
    for (const ItemData& row : controller->allItemData) {
        EXPECT_TRUE(keys.insert(row.itemKey).second) << engine::Enum<ItemData::ItemKey>::Name(row.itemKey);
        if (row.itemKey != ItemData::ItemKey::NONE) {
            EXPECT_GT(row.maxStack, 0);
        }
    }
    EXPECT_EQ(keys.size(), engine::Enum<ItemData::ItemKey>::Count());

    MissionDisruptionData* disruptions = MissionDisruptionData::instance.Get();
    ASSERT_NE(disruptions, nullptr);
    EXPECT_EQ(disruptions->disruptions.size(), engine::Enum<MissionDisruptionData::DisruptionKey>::Count() - 1);
    EXPECT_FALSE(disruptions->defaults.empty());

    AchivementManager* achievements = AchivementManager::instance.Get();
    ASSERT_NE(achievements, nullptr);
    ASSERT_EQ(achievements->achievements.size(), 56u);
    for (int i = 0; i < 56; ++i) EXPECT_EQ(achievements->achievements[i].id, i);

    ProgressTracker* tracker = ProgressTracker::instance.Get();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->perkData.perkConditions.empty());
    EXPECT_FALSE(tracker->perkData.perkBonus.empty());
    for (const auto& [key, condition] : tracker->perkData.perkConditions)
        EXPECT_FALSE(condition->subConditions.empty()) << engine::Enum<keys::PerkKey>::Name(key);

    ASSERT_EQ(controller->GroupSize(), 3) << "the start group is made once the tables are read";
    for (const auto& member : controller->allMemberData) {
        ASSERT_TRUE(member);
        EXPECT_FALSE(member->portraitDataSVG.shape.empty());
        EXPECT_FALSE(member->portraitDataSVG.hair.empty());
    }
}

TEST_F(RealContentTest, EnglishInterfaceIsCompleteAndGermanCoversIt) {
    engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    AssetBundleManager* loader = AssetBundleManager::assetBundleManagerInstance.Get();
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::English));
    CSVHelper english = CSVHelper::CreateFromString(loader->GetContentOfFile_Loca("UI_en"), "\t");
    ASSERT_GT(english.Length(), 0);
    std::set<std::string> ids;
    for (const CSVHelper::Line line : english) {
        EXPECT_FALSE(line["English"].empty()) << line["ID"];
        ids.insert(std::string(line["ID"]));
    }
    ASSERT_TRUE(loader->LoadLanguageAssetBundle(Localisation::Language::German));
    CSVHelper german = CSVHelper::CreateFromString(loader->GetContentOfFile_Loca("UI_de"), "\t");
    EXPECT_EQ(LanguageColumn::For(german, Localisation::Language::German), "German");
    std::set<std::string> germanIds;
    for (const CSVHelper::Line line : german) {
        EXPECT_FALSE(line["German"].empty()) << line["ID"];
        germanIds.insert(std::string(line["ID"]));
    }
    EXPECT_EQ(germanIds, ids);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
