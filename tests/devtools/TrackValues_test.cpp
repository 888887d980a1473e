#include "devtools/TrackValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/VOVER_File.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/TestWorld.h"

namespace {

using Rows = std::vector<TrackValues::Row>;

class TrackValuesTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;

    std::string Folder() const { return VOVER_File::DIR_DataTable_Tracked(); }
    std::string Read(const std::string& file) const {
        return engine::Files::ReadText(Folder() + file).value_or("(none)");
    }
};

TEST_F(TrackValuesTest, TheFileNameCarriesTheVersionUnlessTheNameHasAnEnding) {
    EXPECT_EQ(TrackValues::FileName("Missions", "1.2_3"), "Missions_1.23.csv");
    EXPECT_EQ(TrackValues::FileName("Missions", "VOVER_1.2_3"), "Missions_1.23.csv");
    EXPECT_EQ(TrackValues::FileName("Weeks.tsv", "1.2_3"), "Weeks.tsv");
}

TEST_F(TrackValuesTest, EachWriteAppendsALineBreakAndItsRowsWithoutAHeader) {
    ASSERT_TRUE(
        TrackValues::Write("Runs.csv", Rows{{"a", " b "}, {}, {"c", "d"}}, {"x", "y"}, ","));
    ASSERT_TRUE(TrackValues::Write("Runs.csv", Rows{{"e", "f"}}, {}, ";"));
    EXPECT_EQ(Read("Runs.csv"), "\na,b\nc,d\ne;f");
}

TEST_F(TrackValuesTest, ASingleRowStartsWithThePlayerAndTheWeek) {
    DataController* controller = world.AddController([](DataController& c) { c.startMember = 1; });
    auto player = std::make_shared<MemberData>();
    player->surName = "Hedwig";
    player->lastName = "Kranz";
    controller->SetPlayer(player);
    controller->week = 7;
    std::vector<std::string> row{"42"};
    EXPECT_EQ(TrackValues::VOVER_Extend(row, {"Money"}),
              (std::vector<std::string>{"Player", "Week", "Money"}));
    EXPECT_EQ(row, (std::vector<std::string>{"Hedwig K.", "7", "42"}));
    ASSERT_TRUE(TrackValues::Write("Money.csv", std::vector<std::string>{"42"}, {"Money"}, ","));
    EXPECT_EQ(Read("Money.csv"), "\nHedwig K.,7,42");
}

TEST_F(TrackValuesTest, WithoutARunTheRowStaysAsItIs) {
    std::vector<std::string> row{"1", "2"};
    EXPECT_EQ(TrackValues::VOVER_Extend(row, {"a", "b"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(row, (std::vector<std::string>{"1", "2"}));
}

TEST_F(TrackValuesTest, NamesThatLeaveTheTrackedFolderAreRefused) {
    const std::string outside = engine::Paths::PersistentDataPath() + "/prefs-copy.csv";
    for (const char* name : {"../../prefs-copy.csv", "/tmp/escape.csv", "sub/table.csv", "..",
                             ".hidden", "back\\slash.csv", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TrackValues::Write(name, Rows{{"x"}}, {}, ","));
    }
    EXPECT_FALSE(engine::Files::Exists(outside));
    EXPECT_FALSE(engine::Files::Exists("/tmp/escape.csv"));
    EXPECT_FALSE(engine::Files::DirectoryExists(Folder() + "sub"));
}

TEST_F(TrackValuesTest, ADamagedTableKeepsWhatItHeldAndTakesTheNewRowsBehindIt) {
    ASSERT_TRUE(engine::Files::CreateDirectory(Folder()));
    const std::string damaged = std::string("week,mon", 8) + std::string(1, '\0') + "\xff\xfe";
    ASSERT_TRUE(engine::Files::WriteText(Folder() + "Broken.csv", damaged));
    ASSERT_TRUE(TrackValues::Write("Broken.csv", Rows{{"1", "2"}}, {}, ","));
    EXPECT_EQ(Read("Broken.csv"), damaged + "\n1,2");
}

TEST_F(TrackValuesTest, ATableThatCannotBeWrittenIsReportedNotLost) {
    // A folder where the table should be: nothing can be appended to it.
    ASSERT_TRUE(engine::Files::CreateDirectory(Folder() + "Blocked.csv"));
    EXPECT_FALSE(TrackValues::Write("Blocked.csv", Rows{{"1"}}, {}, ","));
    EXPECT_TRUE(engine::Files::DirectoryExists(Folder() + "Blocked.csv"));
    bool logged = false;
    for (const auto& entry : log.Entries())
        logged = logged || entry.text.find("cannot be written to") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
