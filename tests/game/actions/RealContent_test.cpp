#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "base/VOVER_File.h"
#include "game/DataController.h"
#include "resolution/MissionResultCalculator.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path ContentDir() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// Every data table of the real content, served as the packed bundle would serve it.
class ActionTablesRealContentTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;

    void SetUp() override {
        for (const auto& file : std::filesystem::directory_iterator(ContentDir() / "datatables"))
            world.PutDataTable(VOVER_File::RemovePathAndEnding(file.path().filename().string()),
                               ReadFile(file.path()));
        world.AddLoader();
        controller = world.AddController();
        world.driver.Step(3);
    }

    // Warnings and errors of the load; the progress tracker is not part of this world.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> found;
        for (const auto& entry : log.Entries())
            if (entry.level != engine::LogLevel::Info && !entry.text.starts_with("Progress\t"))
                found.push_back(entry.text);
        return found;
    }
};

}  // namespace

TEST_F(ActionTablesRealContentTest, EveryTableReadsWithoutAWarning) {
    ASSERT_TRUE(controller->fullyLoaded);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
    const size_t sizes[] = {controller->allActionData.size(),
                            controller->actionPics.size(),
                            controller->allWeekData.size(),
                            controller->allQuirks.size(),
                            controller->availableQuirkKeys.size(),
                            controller->allStatementData.size(),
                            DataController::actionCategories.categories.size()};
    controller->LoadData();
    const size_t again[] = {controller->allActionData.size(),
                            controller->actionPics.size(),
                            controller->allWeekData.size(),
                            controller->allQuirks.size(),
                            controller->availableQuirkKeys.size(),
                            controller->allStatementData.size(),
                            DataController::actionCategories.categories.size()};
    EXPECT_TRUE(std::equal(std::begin(sizes), std::end(sizes), std::begin(again)));
    EXPECT_EQ(DataController::actionCategories.categories.size(), 32u);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Rows that share their texts are one action to the player, such as the release missions
// offered once for each arrested member.
TEST_F(ActionTablesRealContentTest, EachChapterHasItsActionsWeeksAndLeaderMission) {
    std::map<int, std::set<std::string>> perChapter;
    std::map<int, int> leaders;
    for (const auto& row : controller->allActionData) {
        int chapter = static_cast<int>(row->actionKey) / 1000;
        perChapter[chapter].insert(
            row->usedActionTexts.empty()
                ? engine::Enum<keys::ActionKey>::Name(row->actionKey)
                : engine::Enum<ActionTextData::ActionTextID>::Name(row->usedActionTexts.front()));
        if (row->missionType == keys::MissionType::Leader) ++leaders[chapter];
    }
    for (int chapter = 0; chapter < 4; ++chapter) {
        EXPECT_GE(perChapter[chapter].size(), 15u) << chapter;
        EXPECT_LE(perChapter[chapter].size(), 30u) << chapter;
        EXPECT_EQ(leaders[chapter], 1) << chapter;
        controller->LoadDateData(static_cast<GameSystemData::Chapter>(chapter));
        // The last chapter ends with a historic scene after its twentieth week, so its table
        // holds the week after as well.
        EXPECT_EQ(controller->allWeekData.size(), chapter == 3 ? 21u : 20u);
        if (chapter == 3) {
            EXPECT_FALSE(controller->allWeekData.back().historicInkEvent.empty());
        }
        for (const WeekData& week : controller->allWeekData)
            EXPECT_NE(week.date.month, VOVER::Month::NONE);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(ActionTablesRealContentTest, EveryRequirementKindAppearsAndEveryTokenCanBeEarned) {
    bool items = false, derivedAmount = false, secondItem = false, tokens = false, useUp = false,
         support = false, weeks = false, window = false, building = false, oneShot = false,
         recreational = false, disruptions = false, ownBoni = false, effectivity = false,
         members = false;
    std::set<Key> produced;
    for (const auto& row : controller->allActionData)
        for (Key token : row->producedTokenChapter) produced.insert(token);
    for (const auto& row : controller->allActionData) {
        items |= !row->requiredItems.empty();
        secondItem |= row->requiredItems.size() == 2;
        tokens |= !row->requiredTokenChapter.empty();
        useUp |= row->useUpRequiredToken;
        support |= row->supportToUnlockData > 0;
        weeks |= row->weekToUnlock > 0;
        window |= row->availableForWeeks > 0;
        building |= !row->requiredBuilding.empty();
        oneShot |= row->oneShotEvent == keys::OneShotEvent::YES_NOT_FIRED;
        recreational |= row->missionType == keys::MissionType::Recreational;
        disruptions |= !row->additionalDisruptions.empty();
        ownBoni |= row->boni.Length() > 0;
        effectivity |= row->Effectivity(ItemData::ItemKey::BICYCLE,
                                        MissionResultCalculator::ItemModifier::SUCCESS) > 0;
        members |= row->minMember > 1;
        for (Key token : row->requiredTokenChapter) {
            const std::string name = engine::Enum<Key>::Name(token);
            // Member and historic events hand out their own tokens.
            bool fromEvent = name.starts_with("ME_") || name.starts_with("HE_");
            EXPECT_TRUE(fromEvent || produced.contains(token)) << name << " is never produced";
        }
    }
    for (const auto& row : controller->allActionData)
        derivedAmount |= row->actionKey == Key::BUY_PAPER && !row->requiredItems.empty();
    EXPECT_TRUE(items && derivedAmount && secondItem && tokens && useUp && support && weeks &&
                window && building && oneShot && recreational && disruptions && ownBoni &&
                effectivity && members);
}

TEST_F(ActionTablesRealContentTest, EveryTextIdHasItsTextsAndPicture) {
    auto texts = CSVHelper::CreateFromString(
        ReadFile(ContentDir() / "localisation/en/ActionText/ActionText_en.tsv"), "\t");
    std::set<keys::ActionTextID> written;
    for (CSVHelper::Line line : texts) {
        ActionTextData text;
        text.SerializeFromCSV(line);
        written.insert(text.textID);
        EXPECT_EQ(text.finale.find("finale_text)"), std::string::npos) << line["ID"];
        EXPECT_FALSE(text.description.empty()) << line["ID"];
    }
    for (const auto& row : controller->allActionData)
        for (keys::ActionTextID id : row->usedActionTexts) {
            EXPECT_TRUE(written.contains(id)) << engine::Enum<keys::ActionTextID>::Name(id);
            EXPECT_TRUE(controller->actionPics.contains(id))
                << engine::Enum<keys::ActionTextID>::Name(id);
        }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(ActionTablesRealContentTest, QuirksAndStatementsCoverWhatTheMemberCardsAsk) {
    EXPECT_EQ(controller->allQuirks.size(), engine::Enum<keys::QuirkKey>::Count() - 1);
    EXPECT_EQ(controller->availableQuirkKeys.size(), engine::Enum<keys::QuirkKey>::Count() - 2);
    for (std::string rating : {"poor", "okay", "good", "very_good", "excellent"})
        EXPECT_GE(controller
                      ->GetListOfStatements(false, -1, HeatLevel::any, rating,
                                            MemberData::PoliticalView::NONE)
                      .size(),
                  3u)
            << "several lines, so a member's bubble varies: " << rating;
    for (HeatLevel heat : {HeatLevel::very_low, HeatLevel::low, HeatLevel::medium, HeatLevel::high,
                           HeatLevel::very_high})
        EXPECT_GE(
            controller->GetListOfStatements(false, -1, heat, "any", MemberData::PoliticalView::NONE)
                .size(),
            3u)
            << engine::Enum<HeatLevel>::Name(heat);
    for (MemberData::PoliticalView view : engine::Enum<MemberData::PoliticalView>::Values())
        EXPECT_FALSE(controller->GetListOfStatements(true, -1, HeatLevel::any, "any", view).empty())
            << engine::Enum<MemberData::PoliticalView>::Name(view);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}
