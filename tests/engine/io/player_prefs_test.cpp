#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryPaths.h"

namespace {
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    engine::TemporaryPaths paths;
};

TEST_F(PlayerPrefsTest, ValuesHaveDefaultsAndOneTypePerKey) {
    EXPECT_EQ(PlayerPrefs::GetInt("Option_Tutorial", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Option_Language", "en"), "en");
    EXPECT_FALSE(PlayerPrefs::HasKey("Option_Tutorial"));
    PlayerPrefs::SetInt("Option_Tutorial", 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Option_Tutorial", 1), 0);
    PlayerPrefs::SetFloat("Option_Tutorial", 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Option_Tutorial", 7), 7) << "a float is not read as an int";
    EXPECT_EQ(PlayerPrefs::GetFloat("Option_Tutorial"), 0.5f);
    PlayerPrefs::DeleteKey("Option_Tutorial");
    EXPECT_FALSE(PlayerPrefs::HasKey("Option_Tutorial"));
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::SetString("b", "y");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SavedSettingsSurviveARestartExactly) {
    PlayerPrefs::SetInt("Option_CurrentProfileID", -3);
    PlayerPrefs::SetFloat("Volume_Master", 0.1f);
    PlayerPrefs::SetFloat("Volume_Music", -80.0f);
    PlayerPrefs::SetString("LastSaveGame", "autosave_19330130_2512171830.yaml");
    PlayerPrefs::SetString("Odd", "yes: \"no\"\n~");
    PlayerPrefs::SetString("Empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("Unsaved", 1);

    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("Option_CurrentProfileID"), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume_Master"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume_Music"), -80.0f);
    EXPECT_EQ(PlayerPrefs::GetString("LastSaveGame"), "autosave_19330130_2512171830.yaml");
    EXPECT_EQ(PlayerPrefs::GetString("Odd"), "yes: \"no\"\n~");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

struct DamagedPrefs {
    const char* name;
    const char* text;
    int a;           // what "a" reads as afterwards (5 is its default)
    float b;         // what "b" reads as afterwards (0.5 is its default)
    bool keptAside;  // the file broke off or was no settings file at all
};

void PrintTo(const DamagedPrefs& c, std::ostream* os) { *os << c.name; }

class DamagedPrefsFile : public PlayerPrefsTest,
                         public ::testing::WithParamInterface<DamagedPrefs> {};

TEST_P(DamagedPrefsFile, keepsEveryReadableValueAndLogsTheRest) {
    const DamagedPrefs& c = GetParam();
    const std::string file = PlayerPrefs::FilePath();
    ASSERT_TRUE(engine::Files::WriteText(file, c.text));
    PlayerPrefs::ResetForTests();
    engine::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), c.a);
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 0.5f), c.b);
    EXPECT_EQ(PlayerPrefs::GetString("s", "-"), std::string(c.name) == "binary" ? "-" : "kept");
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "damaged settings file"), c.keptAside);
    if (c.keptAside) {
        EXPECT_FALSE(engine::Files::Exists(file));
        EXPECT_EQ(engine::Files::ReadText(file + ".damaged"), c.text);
    } else {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerPrefs: the")) << "logged";
    }
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("b", 0.5f), c.b);
}

INSTANTIATE_TEST_SUITE_P(
    EachDamage, DamagedPrefsFile,
    ::testing::Values(
        DamagedPrefs{"floatOutOfRange", "strings: {s: kept}\nints: {a: 3}\nfloats: {b: 1e309}\n", 3,
                     0.5f, false},
        DamagedPrefs{"intOutOfRange",
                     "strings: {s: kept}\nints: {a: 99999999999}\nfloats: {b: 2.5}\n", 5, 2.5f,
                     false},
        DamagedPrefs{"wordForAnInt", "strings:\n  s: kept\nints:\n  a: lots\nfloats:\n  b: 2.5\n",
                     5, 2.5f, false},
        DamagedPrefs{"nestedValue", "strings: {s: kept}\nints: {a: [1, 2]}\nfloats: {b: 2.5}\n", 5,
                     2.5f, false},
        DamagedPrefs{"foreignSection", "colour: blue\nstrings: {s: kept}\nints: {a: 3}\n", 3, 0.5f,
                     false},
        DamagedPrefs{"cutShort", "strings:\n  s: kept\nints:\n  a: 3\nfloats: {b: ", 3, 0.5f, true},
        DamagedPrefs{"cutInTheNextName",
                     "strings:\n  s: kept\nfloats:\n  b: 2.5\nints:\n  a: 3\n  z", 3, 2.5f, true},
        DamagedPrefs{"cutInsideTheLastValue",
                     "strings:\n  s: kept\nfloats:\n  b: 2.5\nints:\n  a: 31", 5, 2.5f, true},
        DamagedPrefs{"binary", "\x01\x02\x03", 5, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
