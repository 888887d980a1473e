#include <gtest/gtest.h>

#include "base/CSVHelper.h"
#include "base/actions/ActionCategoryData.h"
#include "base/actions/ActionTextData.h"
#include "base/actions/BoniMaliHelper.h"
#include "engine/core/Log.h"

namespace {

using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;
using Quirk = keys::QuirkKey;
using Category = keys::CategoryKey;

class BoniMaliTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::LogCapture log;
};

}  // namespace

TEST_F(BoniMaliTest, TraitNamesSortIntoViewsJobsAndQuirks) {
    BoniMaliHelper::BoniMaliCollection collection;
    EXPECT_TRUE(BoniMaliHelper::CreateCollection("Communist;Worker;Calm", collection));
    EXPECT_EQ(collection.politics, std::vector<View>{View::Communist});
    EXPECT_EQ(collection.jobs, std::vector<Job>{Job::Worker});
    EXPECT_EQ(collection.quirks, std::vector<Quirk>{Quirk::Calm});
    EXPECT_EQ(collection.Length(), 3);

    MemberData communistWorker;
    communistWorker.politicalView = View::Communist;
    communistWorker.occupationCategory = Job::Worker;
    EXPECT_EQ(collection.Contains(communistWorker), 2);
    communistWorker.characterQuirk = Quirk::Calm;
    EXPECT_EQ(collection.Contains(communistWorker), 3);
}

TEST_F(BoniMaliTest, NamesThatAreNoTraitAreLeftOutAndReported) {
    struct Case {
        std::string cell;
        bool recognised;
        int length;
    };
    const Case cases[] = {
        {"Communist;;Nazi", false, 1},
        {"communist", false, 0},
        {"none", false, 0},
        {"NONE", false, 0},
        {"ChristianConservative", false, 0},
        {"", true, 0},
        {"You;Academic;Monarchist", true, 3},
    };
    for (const Case& c : cases) {
        BoniMaliHelper::BoniMaliCollection collection;
        EXPECT_EQ(BoniMaliHelper::CreateCollection(c.cell, collection), c.recognised) << c.cell;
        EXPECT_EQ(collection.Length(), c.length) << c.cell;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Boni/Mali\tUnknown Entry: 'Nazi'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Boni/Mali\tentries resulted in unexpected Cathegory NONE"));
}

TEST_F(BoniMaliTest, APersonWithoutQuirkNeverMatchesAQuirkEntry) {
    BoniMaliHelper::BoniMaliCollection collection;
    BoniMaliHelper::CreateCollection("Calm;Leader", collection);
    MemberData person;
    EXPECT_EQ(collection.Contains(person), 0);
}

TEST_F(BoniMaliTest, CategoriesGiveSkillsAndTraitsAndUnknownKeysReadAsNone) {
    auto table = CSVHelper::CreateFromString(
        "ActionCategory,Skill1,Skill2,Boni,Mali\n"
        "RECRUIT,empathy,empathy,Leader;Speaker,Doubtful_past\n"
        "WRITE,literacy,,Writer,\n"
        "SHOUTING,strength,strength,,\n"
        "WRITE,strength,conspiracy,,\n",
        ",");
    ActionCategoryData categories;
    categories.UpdateFromTable(table, "ActionCategoryData.csv");
    EXPECT_EQ(categories[Category::RECRUIT].skill_1, MemberData::Ability::empathy);
    EXPECT_EQ(categories[Category::RECRUIT].skill_2, MemberData::Ability::none);
    EXPECT_EQ(categories[Category::RECRUIT].boni.quirks,
              (std::vector<Quirk>{Quirk::Leader, Quirk::Speaker}));
    EXPECT_EQ(categories[Category::WRITE].skill_2, MemberData::Ability::none);
    EXPECT_EQ(categories[Category::WRITE].skill_1, MemberData::Ability::literacy)
        << "the first row stays";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Data\tWRITE: Unknown Skill/Ability '' inActionCategoryData.csv"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Data\t Unknown CategoryKey 'SHOUTING' inActionCategoryData.csv"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WRITE is listed twice"));
    EXPECT_EQ(categories[Category::SUPPLY].skill_1, MemberData::Ability::none);
    EXPECT_EQ(categories[Category::SUPPLY].boni.Length(), 0);
    EXPECT_EQ(categories.categories.size(), 3u);
}

TEST_F(BoniMaliTest, ActionTextsAreCleanedAndEmptyOnesShowTheirKey) {
    auto table = CSVHelper::CreateFromString(
        "ID\tFriendlyName\tDescription\tFinale\tSuccessText\tGroupStory\tUnlockStory\n"
        "HAVE_A_PARTY\t Party_time \t  One.\\nTwo.  \t\tWell done\t\t\n"
        "NOT_A_TEXT\t\t\t\t\t\t\n",
        "\t");
    ActionTextData text;
    text.SerializeFromCSV(table[0]);
    EXPECT_EQ(text.textID, keys::ActionTextID::HAVE_A_PARTY);
    EXPECT_EQ(text.friendlyName, " Party_time ");
    EXPECT_EQ(text.description, "One.\nTwo.");
    EXPECT_EQ(text.finale, "(HAVE_A_PARTY finale_text)");
    EXPECT_EQ(text.success, "Well done");
    EXPECT_EQ(text.group_story, "(HAVE_A_PARTY group_story_text)");

    ActionTextData old;
    old.SerializeFromCSV_OLD(table[0]);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No Action Key found"));
    EXPECT_EQ(old.actionKey, keys::ActionKey::HAVE_A_PARTY);
    EXPECT_EQ(old.friendlyName, " Party time ");

    ActionTextData unknown;
    unknown.SerializeFromCSV(table[1]);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Data\tUnknown ActionTextID 'NOT_A_TEXT'\n"));
    EXPECT_EQ(unknown.friendlyName, "(NONE name)");
    EXPECT_EQ(unknown.description, "");

    ActionTextData cleared;
    cleared.Clear(keys::ActionKey::PRINT_FLYER);
    EXPECT_EQ(cleared.finale, "(PRINT_FLYER finale)");
    EXPECT_EQ(cleared.description, "(PRINT_FLYER description)");
}
