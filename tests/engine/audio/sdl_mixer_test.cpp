#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/audio/SdlMixerBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// SDL's dummy driver mixes without a sound card, so the channel bookkeeping is real.
class SdlMixerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!mixer.Open()) GTEST_SKIP() << "no SDL audio driver";
        source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::FromFile(TestAsset("tone.ogg")));
        driver.Step();
    }

    engine::headless::TestDriver driver;
    engine::sdl::SdlMixerBackend mixer;
    engine::AudioSource* source = nullptr;
};

TEST_F(SdlMixerTest, EachVoiceGetsAChannelUntilItStops) {
    source->Play();
    source->PlayOneShot(engine::AudioClip::FromFile(TestAsset("click.wav")));
    EXPECT_EQ(mixer.PlayingVoices(), 2);
    source->SetTime(0.25f);
    source->SetVolume(0.5f);
    EXPECT_EQ(mixer.PlayingVoices(), 2) << "seeking restarts on a channel, not beside it";
    source->Stop();
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}

TEST_F(SdlMixerTest, ClosingSilencesAndUninstalls) {
    source->SetLoop(true);
    source->Play();
    mixer.Close();
    EXPECT_FALSE(mixer.IsOpen());
    EXPECT_NE(&engine::AudioBackend::Current(), &mixer);
    source->Stop();
}

}  // namespace
