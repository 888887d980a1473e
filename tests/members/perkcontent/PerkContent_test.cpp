#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "support/RealContentFixture.h"

namespace {

using Perk = keys::PerkKey;
using Type = keys::PerkConditionType;
using Bonus = keys::PerkBonusType;

class PerkContentTest : public RealContentFixture {
protected:
    ProgressTracker& Tracker() { return *ProgressTracker::instance.Get(); }
};

TEST_F(PerkContentTest, everyContactIsReadWithoutAWarningAndNamesRealActions) {
    ASSERT_TRUE(StartPersistent());
    ASSERT_TRUE(ProgressTracker::instance.Get());
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.level != engine::LogLevel::Info && entry.text.starts_with("Perk"))
            << entry.text;

    const PerksData& perks = Tracker().perkData;
    DataController& run = *DataController::instance.Get();
    std::set<Type> kinds;
    for (const auto& [perk, condition] : perks.perkConditions) {
        SCOPED_TRACE(engine::Enum<Perk>::Name(perk));
        EXPECT_EQ(perks.perkBonus.count(perk), 1u) << "a contact to win";
        ASSERT_FALSE(condition->subConditions.empty());
        for (const auto& sub : condition->subConditions) {
            EXPECT_GT(sub->requiredAmount, 0);
            for (const PerkTypeAndID& counted : sub->Counted()) {
                kinds.insert(counted.condition);
                if (counted.condition == Type::ActionSuccess) {
                    EXPECT_TRUE(
                        run.FindActionData(static_cast<keys::ActionKey>(counted.appliedID)));
                }
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<Type>{Type::ActionSuccess, Type::Category, Type::GainedItem,
                                     Type::ActionType}));

    std::set<Bonus> types;
    for (const auto& [perk, bonus] : perks.perkBonus) {
        SCOPED_TRACE(engine::Enum<Perk>::Name(perk));
        types.insert(bonus->bonusType);
        for (keys::ActionKey token : bonus->actionToken) EXPECT_TRUE(run.FindActionData(token));
        EXPECT_EQ(bonus->contactSurName.empty(), !bonus->HasFixedContact());
    }
    // Gains and hideout supplies have no effect a contact could be spent on, so none offers them.
    EXPECT_EQ(types, (std::set<Bonus>{Bonus::Item, Bonus::Action, Bonus::Finish,
                                      Bonus::FinishContact, Bonus::HeatDistrict, Bonus::HeatWarning,
                                      Bonus::HeatClear, Bonus::MoraleBoost}));
}

TEST_F(PerkContentTest, everyLanguageTitlesAndDescribesEveryContactInItsOwnWords) {
    ASSERT_TRUE(StartPersistent());
    AssetBundleManager& bundles = *AssetBundleManager::assetBundleManagerInstance.Get();
    PerksData& perks = Tracker().perkData;
    ASSERT_TRUE(bundles.LoadLanguageAssetBundle(keys::Language::English));
    perks.UpdateTexts(keys::Language::English);
    std::map<Perk, std::string> english;
    for (const auto& [perk, bonus] : perks.perkBonus) english[perk] = bonus->description;

    for (keys::Language language :
         {keys::Language::English, keys::Language::German, keys::Language::French,
          keys::Language::Spanish, keys::Language::Russian, keys::Language::Japanese,
          keys::Language::SimplifiedChinese}) {
        SCOPED_TRACE(engine::Enum<keys::Language>::Name(language));
        ASSERT_TRUE(bundles.LoadLanguageAssetBundle(language));
        log.Clear();
        for (auto& [perk, bonus] : perks.perkBonus) bonus->description.clear();
        perks.UpdateTexts(language);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
        for (const auto& [perk, bonus] : perks.perkBonus) {
            SCOPED_TRACE(engine::Enum<Perk>::Name(perk));
            EXPECT_FALSE(bonus->titleMale.empty());
            EXPECT_FALSE(bonus->titleFemale.empty());
            ASSERT_FALSE(bonus->description.empty());
            if (language != keys::Language::English)
                EXPECT_NE(bonus->description, english[perk]) << "not English standing in";
            else if (!bonus->HasFixedContact()) {
                EXPECT_NE(bonus->description.find("e1}"), std::string::npos)
                    << "a generated contact is described for either gender";
            }
        }
    }
}

TEST_F(PerkContentTest, theOverallRecordSurvivesAReturnToTheMainMenu) {
    ASSERT_TRUE(StartPersistent());
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    ASSERT_TRUE(tracker);
    EXPECT_FALSE(tracker->gameObject().GetComponent<DataController>());
    ProgressTracker::Track(ItemData::ItemKey::PAPER, 7);

    bool reloaded = false;
    DataController::LoadFinished.Subscribe([&reloaded] { reloaded = true; });
    VOVER_Scene::Load_Persistent_DeleteDataController();
    ASSERT_TRUE(driver.RunUntil([&] { return reloaded; }, 120));
    ASSERT_EQ(ProgressTracker::instance.Get(), tracker);
    EXPECT_EQ(tracker->overallProgress.itemsGained.at(ItemData::ItemKey::PAPER), 7);
    EXPECT_EQ(tracker->playthroughProgress.itemsGained.count(ItemData::ItemKey::PAPER), 0u)
        << "the run's record starts afresh";
}

}  // namespace
