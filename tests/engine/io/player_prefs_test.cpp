#include <gtest/gtest.h>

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

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults) {
    const std::string file = PlayerPrefs::FilePath();
    const char* damaged[] = {"ints: {a: 1\n", "ints:\n  a: lots\n", "colour: blue\n",
                             "\x01\x02\x03"};
    for (const char* text : damaged) {
        ASSERT_TRUE(engine::Files::WriteText(file, text));
        PlayerPrefs::ResetForTests();
        engine::LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged settings file")) << text;
        EXPECT_FALSE(engine::Files::Exists(file)) << text;
        EXPECT_EQ(engine::Files::ReadText(file + ".damaged"), text);
        PlayerPrefs::SetInt("a", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::ResetForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    }
}

}  // namespace
