#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::AudioRecordKind;
using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        tone = engine::AudioClip::FromFile(TestAsset("tone.wav"));
        click = engine::AudioClip::FromFile(TestAsset("click.wav"));
        ASSERT_TRUE(tone && click);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(tone);
        driver.Step();
    }

    std::vector<AudioRecordKind> Kinds() const {
        std::vector<AudioRecordKind> kinds;
        for (const auto& r : capture.Records()) kinds.push_back(r.kind);
        return kinds;
    }

    engine::headless::TestDriver driver;
    engine::AudioCapture capture;
    FakeAudioBackend backend;
    std::shared_ptr<engine::AudioClip> tone, click;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TimeReadsZeroAfterTheClipEndsByItself) {
    source->Play();
    driver.Step(9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3, 1e-4);
    driver.Step(7);
    EXPECT_FALSE(source->IsPlaying()) << "0.5 s clip still playing at 0.53 s";
    EXPECT_EQ(source->Time(), 0);
    EXPECT_THAT(Kinds(), testing::ElementsAre(AudioRecordKind::Play, AudioRecordKind::End));
    EXPECT_EQ(capture.Records()[1].clip, "tone");
    EXPECT_NEAR(capture.Records()[1].time - capture.Records()[0].time, 0.5, 1.0 / 30);
    EXPECT_THAT(backend.calls, testing::ElementsAre("Start tone", "Stop tone"));
}

TEST_F(AudioSourceTest, LoopWrapsPauseHoldsAndStopRewinds) {
    source->SetLoop(true);
    source->Play();
    driver.Step(21);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2, 1e-4);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    driver.Step(30);
    EXPECT_NEAR(source->Time(), 0.2, 1e-4);
    source->UnPause();
    driver.Step(3);
    EXPECT_NEAR(source->Time(), 0.3, 1e-4);
    source->Stop();
    EXPECT_EQ(source->Time(), 0);
    EXPECT_THAT(Kinds(), testing::ElementsAre(AudioRecordKind::Play, AudioRecordKind::Pause,
                                              AudioRecordKind::UnPause, AudioRecordKind::Stop));
}

TEST_F(AudioSourceTest, PitchSpeedsTheClockAndATimeSetWhileStoppedIsWherePlayStarts) {
    source->SetTime(0.4f);
    source->SetPitch(2);
    source->Play();
    EXPECT_NEAR(source->Time(), 0.4, 1e-4);
    driver.Step(1);
    EXPECT_NEAR(source->Time(), 0.4 + 2.0 / 30, 1e-4);
    driver.Step(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(source->Time(), 0) << "the next Play starts from the beginning again";
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
    source->Play();
    source->PlayOneShot(tone, 0.5f);
    driver.Step(3);
    source->PlayOneShot(tone);
    source->PlayOneShot(click);
    EXPECT_EQ(source->OneShotCount(), 3);
    EXPECT_THAT(backend.GainsOf("tone"), testing::UnorderedElementsAre(1.f, 0.5f, 1.f));
    driver.Step(3);
    EXPECT_EQ(source->OneShotCount(), 2) << "the click is over";
    driver.Step(10);
    EXPECT_EQ(source->OneShotCount(), 1) << "the first one-shot ended with the main clip at 0.5 s";
    EXPECT_TRUE(source->IsPlaying());
    driver.Step(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);

    source->PlayOneShot(tone);
    EXPECT_TRUE(source->IsPlaying()) << "a one-shot alone counts as playing";
    EXPECT_EQ(source->Time(), 0) << "one-shots do not move the main clip's time";
    source->Stop();
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_EQ(capture.Of(AudioRecordKind::PlayOneShot).size(), 4u);
}

TEST_F(AudioSourceTest, PlayOnAwakeDisableAndMissingClips) {
    GameObject* o = GameObject::Create("Ambience");
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(tone);
    o->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying()) << "a disabled source is silent";

    engine::LogCapture log;
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

}  // namespace
