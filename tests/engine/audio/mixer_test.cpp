#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

std::shared_ptr<engine::AudioMixer> GameMixer() {
    auto mixer = std::make_shared<engine::AudioMixer>("Main");
    auto music = mixer->AddGroup("Music");
    mixer->AddGroup("MusicCode", music);
    mixer->AddGroup("SFX");
    mixer->ExposeVolume("Volume_Master_User", "Master");
    mixer->ExposeVolume("Volume_Music_User", "Music");
    mixer->ExposeVolume("Volume_Music_Code", "MusicCode");
    mixer->ExposeVolume("Volume_SFX_Code", "SFX");
    return mixer;
}

class MixerRoundTrip : public testing::TestWithParam<float> {};

TEST_P(MixerRoundTrip, ValuesReadBackExactly) {
    auto mixer = GameMixer();
    ASSERT_TRUE(mixer->SetFloat("Volume_Music_User", GetParam()));
    float read = 1234;
    ASSERT_TRUE(mixer->GetFloat("Volume_Music_User", read));
    EXPECT_EQ(read, GetParam());
    EXPECT_NEAR(std::exp(read / 20), std::exp(GetParam() / 20), 0)
        << "a level stored as 20 ln(x) comes back as x";
}

// 1, 0.5, 0.37 and 0.001 as 20 ln(level), the mute, and both ends of the usual range.
INSTANTIATE_TEST_SUITE_P(Decibels, MixerRoundTrip,
                         testing::Values(0.f, 20 * std::log(0.5f), 20 * std::log(0.37f),
                                         20 * std::log(0.001f), -80.f, 20.f));

TEST(MixerTest, UnknownParametersAreRefusedAndClearRestores) {
    auto mixer = GameMixer();
    float value = 7;
    EXPECT_FALSE(mixer->SetFloat("Volume_Nothing", -3));
    EXPECT_FALSE(mixer->GetFloat("Volume_Nothing", value));
    EXPECT_EQ(value, 7);
    mixer->SetFloat("Volume_SFX_Code", -20);
    EXPECT_TRUE(mixer->ClearFloat("Volume_SFX_Code"));
    mixer->GetFloat("Volume_SFX_Code", value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 2u);
    EXPECT_EQ(mixer->FindGroup("MusicCode")->Path(), "Master/Music/MusicCode");
}

TEST(MixerTest, GroupVolumesMultiplyDownTheTreeAndReachTheBackend) {
    engine::Log::SetEcho(false);
    engine::headless::TestDriver driver;
    FakeAudioBackend backend;
    auto mixer = GameMixer();
    auto tone = engine::AudioClip::FromFile(TestAsset("tone.wav"));
    auto* source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
    source->SetOutputAudioMixerGroup(mixer->FindGroup("MusicCode"));
    source->SetClip(tone);
    source->SetVolume(0.8f);
    source->Play();

    const float half = 20 * std::log10(0.5f);
    mixer->SetFloat("Volume_Master_User", half);
    mixer->SetFloat("Volume_Music_User", half);
    EXPECT_NEAR(source->EffectiveVolume(), 0.8f * 0.25f, 1e-5);
    driver.Step();
    ASSERT_EQ(backend.GainsOf("tone").size(), 1u);
    EXPECT_NEAR(backend.GainsOf("tone")[0], 0.2f, 1e-5);

    mixer->SetFloat("Volume_Music_Code", -80);
    driver.Step();
    EXPECT_EQ(backend.GainsOf("tone")[0], 0) << "-80 dB mutes";
    mixer->SetFloat("Volume_Music_Code", 20 * std::log(0.001f));
    EXPECT_EQ(source->EffectiveVolume(), 0);
}

}  // namespace
