#include "base/VOVER_File.h"

#include <gtest/gtest.h>

#include "base/VOVER_Const.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "resolution/MissionDisruptionChoice.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;
using ID = VOVER_File::LocaID;

TEST(VOVER_FileTest, AssetNamesDropTheEndingAndTheFirstFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"ActionText/ActionText_ch1_en.tsv", "ActionText_ch1_en"},
        {"itemdata.csv", "itemdata"},
        {"Story/GroupStory_de.tsv", "GroupStory_de"},
        {"a/b/c.tsv", "b/c"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(VOVER_File::RemovePathAndEnding(path), name) << path;
}

TEST(VOVER_FileTest, LanguageSubstitution) {
    EXPECT_EQ(VOVER_File::TextIDtoFile(ID::GenderTextToken, Language::German),
              "GenderTextTokens_de.tsv");
    EXPECT_EQ(VOVER_File::TextIDtoFile(ID::GenderTextToken, Language::NONE),
              "GenderTextTokens_{language}.tsv");
    EXPECT_EQ(VOVER_File::TextIDtoFile(ID::News_Ch3, Language::SimplifiedChinese),
              "News/News_ch3_sch.tsv");
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    EXPECT_EQ(VOVER_File::TextIDtoFile(static_cast<ID>(28), Language::English), "UNDEFINED");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "File\tName undefined for TextFileID: 28\n"));
}

TEST(VOVER_FileTest, ChapterNamesAndTheirFallbacks) {
    using Chapter = GameSystemData::Chapter;
    EXPECT_EQ(VOVER_File::Data_Dates(Chapter::Chapter3), "datedata_ch3.tsv");
    EXPECT_EQ(VOVER_File::Data_Action(Chapter::Chapter1), "actiondata_ch1.csv");
    EXPECT_EQ(VOVER_File::Data_Action(static_cast<Chapter>(7)), "MISSING Data_Action 7");
    TestWorld world;
    DataController* controller = world.AddController();
    controller->debugMode.Demo = true;
    EXPECT_EQ(VOVER_File::Data_Action(Chapter::Chapter1), "expodemo_actiondata_ch1.csv");
    EXPECT_EQ(VOVER_File::Data_Action(Chapter::Chapter2), "actiondata_ch2.csv");
    EXPECT_EQ(VOVER_File::ShortPath("/x/Assets/y.tsv"), "y.tsv");
    EXPECT_EQ(VOVER_File::ShortPath("/x/y.tsv"), "/x/y.tsv");
}

TEST(VOVER_FileTest, QuirkTextsFallBackToTheDataTableInEnglishOnly) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    std::string english = VOVER_File::Path(ID::Quirk, Language::English, true);
    EXPECT_EQ(english, VOVER_File::DIR_DataTable_Universal() + "quirkdata.tsv");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loca\tDATA used for Quirk\n\t"));
    EXPECT_EQ(VOVER_File::Path(ID::Quirk, Language::French, true),
              VOVER_File::DIR_LocaTable_Universal() + "French/Quirks_fr.tsv");
}

TEST(VOVER_ConstTest, DerivedNames) {
    engine::Log::SetEcho(false);
    EXPECT_EQ(VOVER_Const::TABLE_Gendered(Language::German, MemberData::Gender::female),
              "German(f)");
    EXPECT_EQ(VOVER_Const::TABLE_Gendered(Language::SimplifiedChinese, MemberData::Gender::male),
              "SimplifiedChinese(m)");
    EXPECT_EQ(VOVER_Const::TABLE_Gendered(Language::English, MemberData::Gender::none),
              "UNDEFINED");
    EXPECT_EQ(VOVER_Const::MissionEventChance(MissionDisruptionChoice::Type::HIDE, 1),
              "HIDE_CHANCE1");
    EXPECT_EQ(VOVER_Const::MissionEventResult(MissionDisruptionChoice::Type::ENFORCE, 3),
              "ENFORCE_SUCCESS3");
    EXPECT_EQ(VOVER_Const::ActionDataColumn(VOVER_Const::eActionDataColumn::Chapter_ProducedTokens),
              "ProducedToken");
    EXPECT_EQ(VOVER_Const::ActionDataColumn(VOVER_Const::eActionDataColumn::Mali), "Mali");
    VOVER_Const names;
    std::string found;
    EXPECT_TRUE(names.FixedCharacter("Meet {character_otto} today", found));
    EXPECT_EQ(found, "otto");
    EXPECT_FALSE(names.FixedCharacter("{character_}", found));
}

}  // namespace
