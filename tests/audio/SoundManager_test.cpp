#include <cmath>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/StudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "scenes/BootScene.h"
#include "scenes/PersistentInterface.h"

using Channel = SoundManager::AudioMixerChannel;

namespace {

class SoundManagerTest : public ShellFixture {
protected:
    void Start() {
        CreateSoundManager(Scene());
        driver.Step();
        ASSERT_TRUE(SoundManager::instance);
    }
    // As a restart would: the stored settings are read again from the file.
    void Restart() {
        engine::PlayerPrefs::Save();
        engine::DestroyImmediate(&SoundManager::instance->gameObject());
        engine::PlayerPrefs::ResetForTests();
        Start();
    }
    float Decibels(Channel channel) {
        float db = 0;
        EXPECT_TRUE(SoundManager::instance->audioMixer->GetFloat(
            SoundManager::GetChannelName_User(channel), db));
        return db;
    }
};

struct VolumeCase {
    Channel channel;
    float level;
    float decibels;
    int stored;
};

}  // namespace

TEST_F(SoundManagerTest, volumesGoThroughTheMixerFormulaAndReadBackAsStored) {
    Start();
    const VolumeCase cases[] = {
        {Channel::Master, 1, 0, 100},
        {Channel::Music, 0.5f, -13.863f, 50},
        {Channel::Ambient, 0.37f, -19.885f, 37},
        {Channel::UI, 0.001f, -138.155f, 0},
        {Channel::Master, 0, -138.155f, 0},
        {Channel::Music, 1.5f, 0, 100},
        {Channel::UI, 0.125f, -41.589f, 12},
    };
    for (const VolumeCase& c : cases) {
        const std::string key = SoundManager::GetChannelName_User(c.channel);
        SoundManager::SetVolume_User(c.channel, c.level);
        EXPECT_NEAR(Decibels(c.channel), c.decibels, 0.01) << key << " " << c.level;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), c.stored) << key << " " << c.level;
        const float clamped = std::clamp(c.level, 0.001f, 1.f);
        EXPECT_NEAR(SoundManager::GetVolumeUser(c.channel), clamped, 1e-5) << key << " " << c.level;
    }
}

TEST_F(SoundManagerTest, theEffectsLevelCarriesTheInterfaceLevelWithIt) {
    Start();
    SoundManager::SetVolume_User(Channel::SFX, 0.37f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume_SFX_Code"), 37);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume_UI_Code"), 37);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::UI), 0.37f, 1e-5);
}

// Regression: start-up applied the stored levels through the effects setter, which also wrote
// the effects level over the player's stored interface level at every start.
TEST_F(SoundManagerTest, aStoredInterfaceLevelSurvivesTheStart) {
    engine::PlayerPrefs::SetInt("Volume_SFX_Code", 80);
    engine::PlayerPrefs::SetInt("Volume_UI_Code", 20);
    engine::PlayerPrefs::SetInt("Volume_Master_User", 0);
    Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume_UI_Code"), 20);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::UI), 0.2f, 1e-5);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::SFX), 0.8f, 1e-5);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::Master), 0.001f, 1e-6)
        << "a stored 0 comes back as the floor";
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Volume_UI_Code"), 20);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::UI), 0.2f, 1e-5);
}

TEST_F(SoundManagerTest, theMusicBusFollowsMasterTimesMusicExceptInVoicedScenes) {
    Start();
    SoundManager::SetVolume_User(Channel::Master, 0.8f);
    SoundManager::SetVolume_User(Channel::Music, 0.5f);
    auto bus = engine::StudioSystem::GetBus("bus:/MU");
    ASSERT_TRUE(bus);
    EXPECT_NEAR(bus->Volume(), 0.4f, 1e-5);
    SoundManager::SetFMod_VO();
    EXPECT_NEAR(bus->Volume(), 0.8f, 1e-5);
}

TEST_F(SoundManagerTest, anUndefinedChannelChangesNothing) {
    Start();
    engine::LogCapture capture;
    SoundManager::SetVolume_User(Channel::NONE, 0.3f);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "Get AudioMixer UserLevel undefined for NONE"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Tried setting Volume, but something was missing!"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UNDEFINED"));
}

TEST_F(SoundManagerTest, interfaceSoundsRotateOverTheSourcesStartingAtTheSecond) {
    Start();
    engine::AudioCapture capture;
    std::vector<int> sources;
    auto& list = SoundManager::instance->uiAudioSources;
    ASSERT_EQ(list.size(), 4u);
    for (int i = 0; i < 5; ++i) {
        SoundManager::Play(SoundManager::UI::MouseClick);
        sources.push_back(SoundManager::instance->nextUIsource);
        const float pitch = list[static_cast<size_t>(sources.back())]->Pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }
    EXPECT_EQ(sources, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::PlayOneShot).size(), 5u);
}

TEST_F(SoundManagerTest, counterTicksClampToTheTicksFound) {
    Start();
    engine::AudioCapture capture;
    for (int value : {0, 1, 25}) SoundManager::PlayCount(value);
    std::vector<std::string> clips;
    for (const auto& record : capture.Of(engine::AudioRecordKind::PlayOneShot))
        clips.push_back(record.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"Counter_01", "Counter_01", "Counter_10"}));
}

TEST_F(SoundManagerTest, everyBuiltInSoundIsFoundWithoutAWarning) {
    engine::LogCapture capture;
    Start();
    EXPECT_FALSE(capture.Contains("missing")) << "every interface sound and effect loads";
    EXPECT_FALSE(capture.Contains("SOUNDFILE not found"));
    EXPECT_FALSE(capture.Contains("Couldn't find"));
    EXPECT_EQ(SoundManager::instance->countAudioClips.size(), 10u);
}

TEST(SoundManagerNames, actionClipsAreNamedFromTheTypeAndFallBackByKind) {
    EXPECT_EQ(SoundManager::ActionClipName("BUY_RANDOM_ITEM"), "BuyRandomItem");
    EXPECT_EQ(SoundManager::ActionClipName("FREE_A_PERSON"), "FreeAPerson");
    EXPECT_EQ(SoundManager::ActionClipFallback("STEAL_AND_BUY"), "StealRandomItem");
    EXPECT_EQ(SoundManager::ActionClipFallback("SMUGGLE_BOOKS"), "Smuggle");
    EXPECT_EQ(SoundManager::ActionClipFallback("BUY_PAPER"), "BuyRandomItem");
    EXPECT_EQ(SoundManager::ActionClipFallback("HEAL"), "none");
}

TEST_F(SoundManagerTest, aFadeWithoutTimeSetsTheEndVolumeAtOnce) {
    Start();
    engine::AudioSource& source = *SoundManager::instance->sfxAudioSource;
    engine::Ref<engine::AudioSource> ref(&source);
    for (float fadeTime : {0.f, -1.f}) {
        source.SetVolume(0.5f);
        SoundManager::instance->StartCoroutine(SoundManager::FadeOutAudioSource(ref, fadeTime));
        EXPECT_EQ(source.Volume(), 0) << fadeTime;
        SoundManager::instance->StartCoroutine(SoundManager::FadeInAudioSource(ref, fadeTime));
        EXPECT_EQ(source.Volume(), 1) << fadeTime;
    }
}

TEST_F(SoundManagerTest, effectsShareOneSourceAndTheTypewriterLoopsUntilStopped) {
    Start();
    engine::AudioSource& source = *SoundManager::instance->sfxAudioSource;
    SoundManager::PlayContinous(SoundManager::SFX::TypeWriter);
    EXPECT_TRUE(source.Loop());
    EXPECT_TRUE(source.IsPlaying());
    SoundManager::Play(SoundManager::SFX::Phone);
    EXPECT_FALSE(source.Loop()) << "any effect cuts the looping one off";
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.Clip()->Name(), "sfx_phone");
    SoundManager::Play(keys::ActionType::HEAL);
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.Clip()->Name(), "Heal");
    SoundManager::StopSFXContinous();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundManagerTest, mutingTheMusicTwiceKeepsTheLevelOfTheFirstMute) {
    Start();
    auto& mixer = *SoundManager::instance->audioMixer;
    mixer.SetFloat("Volume_Music_Code", -6);
    SoundManager::useMusicChannel(false);
    SoundManager::useMusicChannel(false);
    float db = 0;
    mixer.GetFloat("Volume_Music_Code", db);
    EXPECT_FLOAT_EQ(db, -80);
    SoundManager::useMusicChannel(true);
    mixer.GetFloat("Volume_Music_Code", db);
    EXPECT_FLOAT_EQ(db, -6);
}

TEST_F(SoundManagerTest, aSecondManagerRemovesItself) {
    Start();
    SoundManager* first = SoundManager::instance.Get();
    CreateSoundManager(Scene());
    driver.Step();
    EXPECT_EQ(SoundManager::instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>(true).size(), 1u);
}

// Regression: a fade of time 0 divided by 0 and left the volume at infinity.
TEST_F(SoundManagerTest, aFadeOfNoTimeJumpsToItsEnd) {
    Start();
    engine::AudioSource* source = SoundManager::instance->sfxAudioSource.Get();
    source->SetClip(engine::AudioClip::Create("Tone", 10));
    SoundManager::instance->StartCoroutine(
        SoundManager::FadeInAudioSource(engine::Ref<engine::AudioSource>(source), 0));
    driver.Step();
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    SoundManager::instance->StartCoroutine(
        SoundManager::FadeOutAudioSource(engine::Ref<engine::AudioSource>(source), 0));
    driver.Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0);
}

// Regression: the players' instances outlived the manager's object, so the players that came
// with a fresh "Persistent" destroyed themselves as duplicates.
TEST_F(SoundManagerTest, theMusicAndAmbiencePlayersComeBackWithAFreshManager) {
    Start();
    ASSERT_TRUE(SoundManager::instance->music);
    ASSERT_TRUE(SoundManager::instance->athmo);
    engine::DestroyImmediate(&SoundManager::instance->gameObject());
    EXPECT_FALSE(MusicManager::instance);
    EXPECT_FALSE(AmbientManager::instance);
    Start();
    EXPECT_EQ(MusicManager::instance.Get(), SoundManager::instance->music.Get());
    EXPECT_EQ(AmbientManager::instance.Get(), SoundManager::instance->athmo.Get());
    EXPECT_TRUE(MusicManager::instance->IsActiveAndEnabled());
}

TEST_F(SoundManagerTest, theBootSetsTheMusicBusFromTheStoredMaster) {
    engine::PlayerPrefs::SetInt("Volume_Master_User", 40);
    BootScene::SetMusicBusFromStoredMaster();
    auto bus = engine::StudioSystem::GetBus("bus:/MU");
    ASSERT_TRUE(bus) << "the bus exists before any sound manager";
    EXPECT_NEAR(bus->Volume(), 0.4f, 1e-5);
}

TEST_F(SoundManagerTest, theSwapBetweenMapAndHeadquartersFadesToTheirPresets) {
    Start();
    MusicManager::TurnMusic_On();
    SoundManager::SwapFromHQToMap(true);
    driver.AdvanceSeconds(6);
    EXPECT_FLOAT_EQ(MusicManager::instance->currentMain->Volume(), 0.5f);
    SoundManager::SwapFromHQToMap(false);
    driver.AdvanceSeconds(6);
    EXPECT_FLOAT_EQ(MusicManager::instance->currentMain->Volume(), 1);
}
