/*
 * Boots the game from its "Boot" scene under the phone or the desktop profile and checks which
 * managers exist, which settings the start changed and that both ways end in the menu. The fixture
 * moves the stored settings into a temporary folder and installs the video decoder; a case then
 * stores its settings, calls Boot and steps frames until a named scene is loaded. Settings have to
 * be stored before Boot, because the start acts on them. Profile and library path travel through
 * environment variables, which belong to the whole process, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/GameIO.h"
#include "engine/audio/StudioSystem.h"
#include "engine/backend/sdl/video/FfmpegVideoCodec.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Screen.h"
#include "interface/SwastikaToggle.h"
#include "platform/MobileAchievementManager.h"
#include "platform/MobileOnlineManager.h"
#include "platform/MobileSetup.h"
#include "platform/NativeLibrary.h"
#include "platform/PlatformManagerBase.h"
#include "platform/PlatformManagerStandalone.h"
#include "support/RealContentFixture.h"
#include "ui/IntroVideoController.h"

namespace {

constexpr int kFramesPerSecond = 30;

// The game started from its first scene in the profile the case names, with no platform
// library, so every platform step ends at once and the start order alone is seen. Its stored
// settings are the test's own.
class StartProfileTest : public RealContentFixture {
protected:
    // The game's own data, settings in a folder of the test's.
    std::optional<engine::TemporaryPaths> paths;

    void SetUp() override {
        // Read before SetOverrides replaces both paths and then handed back unchanged, so only the
        // persistent folder moves.
        const std::string data = engine::Paths::DataOverride();
        paths.emplace();
        engine::Paths::SetOverrides(paths->Root() + "/persistent", data);
        RealContentFixture::SetUp();
        setenv("GAME_PLATFORM_LIBRARY", "/nonexistent/libvexa_none.so", 1);
        // Comes after the setenv, so that a library or resolver left from an earlier test is let
        // go and the new path counts.
        Vexa::NativeLibrary::Reset();
        engine::Screen::ReportSize(1920, 1080);
        // The intro's real length comes from the decoder, as in the game.
        engine::sdl::FfmpegVideoCodec::InstallDefault();
    }
    void TearDown() override {
        engine::VideoCodec::Install(nullptr);
        unsetenv("GAME_PROFILE");
        unsetenv("GAME_PLATFORM_LIBRARY");
        RealContentFixture::TearDown();
    }
    void Boot(const char* profile) {
        // The profile has to be in the environment before the scenes are registered and loaded.
        // Callers then wait with WaitFor instead of expecting a scene at once.
        setenv("GAME_PROFILE", profile, 1);
        RegisterGameScenes();
        engine::SceneManager::LoadScene("Boot");
    }
    static bool Loaded(const char* name) {
        return engine::SceneManager::GetSceneByName(name).IsLoaded();
    }
    // The limit is counted in frames, not wall time: 2 seconds are 60 frames, and a part of a
    // frame is cut off. False means the limit ran out first.
    bool WaitFor(const char* name, double seconds) {
        return driver.RunUntil([name] { return Loaded(name); },
                               static_cast<int>(seconds * kFramesPerSecond));
    }
    // Past the logos, two presses close together leave the intro.
    bool SkipIntro() {
        if (!driver.RunUntil(
                [] {
                    // Looked up anew at each check; until the intro's scene is up there is no
                    // controller, and null counts as "not yet".
                    auto* intro = engine::FindObjectOfType<IntroVideoController>();
                    return intro && intro->logosEnded;
                },
                8 * kFramesPerSecond))
            return false;
        driver.ClickAt({960, 300});
        driver.AdvanceSeconds(0.4);
        driver.ClickAt({960, 300});
        return WaitFor("MenuScreen", 8);
    }
};

TEST_F(StartProfileTest, thePhoneStartSignsInBeforeTheIntroAndReachesTheMenu) {
    // Both values start opposite to what the phone start must leave: the option goes from 1 to 0
    // and multi-touch from on to off, so the checks below cannot pass by default.
    engine::PlayerPrefs::SetInt("Option_Swastikas", 1);
    engine::Input::SetMultiTouchEnabled(true);
    Boot("phone");
    ASSERT_TRUE(WaitFor("Intro", 2));
    EXPECT_NE(MobileOnlineManager::Instance(), nullptr);
    EXPECT_NE(MobileAchievementManager::Instance(), nullptr);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Option_Swastikas", -1), 0);
    EXPECT_TRUE(SwastikaToggle::NoSwastikas());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(engine::Application::TargetFrameRate(), MobileSetup::kFrameRate);
    EXPECT_EQ(engine::Application::VSyncCount(), 0);
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kNeverSleep);
    // "Persistent" waits behind the intro until the intro lets it go.
    driver.Step(10);
    EXPECT_FALSE(Loaded("Persistent"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Intro");

    ASSERT_TRUE(SkipIntro());
    // The phone's platform manager answers every hook with nothing; the glue does the work.
    ASSERT_NE(PlatformManagerBase::Instance.Get(), nullptr);
    // A cast of null is null too, so this shows another class only because the line above has
    // ruled out a missing manager.
    EXPECT_EQ(dynamic_cast<PlatformManagerStandalone*>(PlatformManagerBase::Instance.Get()),
              nullptr);
    EXPECT_NE(MobileOnlineManager::Instance(), nullptr);
}

TEST_F(StartProfileTest, theDesktopStartKeepsItsOwnWayAndReachesTheMenu) {
    // The same stored 1 as in the phone case, which here has to survive the start.
    engine::PlayerPrefs::SetInt("Option_Swastikas", 1);
    Boot("desktop");
    ASSERT_TRUE(WaitFor("Intro", 2));
    EXPECT_EQ(MobileOnlineManager::Instance(), nullptr);
    EXPECT_EQ(MobileAchievementManager::Instance(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Option_Swastikas", -1), 1);
    ASSERT_TRUE(SkipIntro());
    EXPECT_NE(dynamic_cast<PlatformManagerStandalone*>(PlatformManagerBase::Instance.Get()),
              nullptr);
}

// One start: an empty stored value means the key is never written, which differs from a stored 0.
struct VolumeCase {
    const char* name;
    std::optional<int> stored;
    float expected;
};

// GoogleTest finds this by the argument's type and shows the case name in failures instead of raw
// bytes.
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class MasterVolumeTest : public StartProfileTest,
                         public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MasterVolumeTest, thePhoneStartSetsTheMusicBusFromTheStoredMasterOnlyWhenStored) {
    const VolumeCase& c = GetParam();
    // Set before Boot and equal to no other expected volume, so 0.3 at the end means the start
    // left the bus alone.
    engine::StudioSystem::AddBus("bus:/MU")->SetVolume(0.3f);
    if (c.stored) engine::PlayerPrefs::SetInt("Volume_Master_User", *c.stored);
    Boot("phone");
    ASSERT_TRUE(WaitFor("Intro", 2));
    EXPECT_FLOAT_EQ(engine::StudioSystem::GetBus("bus:/MU")->Volume(), c.expected);
}

// The stored number is a percentage held between 0 and 100: 50 gives 0.5, 150 is cut to 1.0 and -5
// is raised to 0.0.
const VolumeCase kVolumes[] = {
    {"FirstStartLeavesTheBus", std::nullopt, 0.3f},
    {"AboveAHundredIsFull", 150, 1.0f},
    {"BelowNothingIsSilence", -5, 0.0f},
    {"HalfIsHalf", 50, 0.5f},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MasterVolumeTest, ::testing::ValuesIn(kVolumes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
