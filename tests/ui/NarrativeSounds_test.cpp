#include "ui/NarrativeSounds.h"

#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/StudioSystem.h"
#include "narrative/InkController.h"
#include "narrative/SoundEffectManager.h"
#include "narrative/VOVER_AudioTagCommander.h"
#include "scenes/PersistentInterface.h"

namespace {

class NarrativeSoundsTest : public ShellFixture {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("NarrativeView");
        runner = engine::GameObject::Create("Story", root)->AddComponent<InkController>();
        sounds = NarrativeSounds::Attach(*root, *runner);
        driver.Step();
    }
    static std::string ClipName(const char* path) {
        auto clip = engine::StudioSystem::LoadClip(path);
        return clip ? clip->Name() : std::string();
    }

    InkController* runner = nullptr;
    NarrativeSounds* sounds = nullptr;
};

TEST_F(NarrativeSoundsTest, theViewGetsEveryClipRegionLoopAndTheScore) {
    SoundEffectManager* effects = runner->soundEffectManager.Get();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->audioClips.size(), 10u);
    for (const auto& clip : effects->audioClips) EXPECT_NE(clip, nullptr);
    ASSERT_EQ(effects->atmoRegions.size(), 3u);
    for (const auto& region : effects->atmoRegions) {
        EXPECT_GE(region.athmoLoops.size(), 1u);
        EXPECT_LE(region.athmoLoops.size(), 3u);
        for (const auto& loop : region.athmoLoops) EXPECT_NE(loop.atmoClip, nullptr);
    }
    EXPECT_EQ(effects->atmoSources.size(), 3u) << "a source per loop of the largest region";
    ASSERT_TRUE(runner->audioTagCommander);
    ASSERT_TRUE(sounds->score);
    EXPECT_TRUE(sounds->score->IsPlaying());
}

TEST_F(NarrativeSoundsTest, theScriptsTagsMixTheRegionsAndTheScore) {
    engine::StudioEventEmitter* score = sounds->score.Get();
    const std::string pulse = ClipName("Narrative/Score/Score_Pulse");
    const std::string chorus = ClipName("Narrative/Score/Score_Chorus");
    const std::string heart = ClipName("Narrative/Score/Score_HeartBeat");
    ASSERT_FALSE(pulse.empty());
    EXPECT_EQ(score->LayerGain(pulse), 0);
    runner->CarryOutTags({"el3", "fmCi1", "fmHb0.5", "als2"});
    driver.Step();
    EXPECT_GT(score->LayerGain(pulse), 0) << "the third layer brings in the pulse";
    EXPECT_GT(score->LayerGain(chorus), 0);
    EXPECT_GT(score->LayerGain(heart), 0);
    SoundEffectManager* effects = runner->soundEffectManager.Get();
    EXPECT_EQ(effects->currentRegion, 2);
    for (int position : effects->atmoPositions) {
        ASSERT_GE(position, 0);
        EXPECT_TRUE(effects->atmoSources[position]->IsPlaying());
    }
    runner->CarryOutTags({"fmOt"});
    driver.Step();
    EXPECT_EQ(score->LayerGain(pulse) > 0, true) << "the outro keeps the pulse";
    EXPECT_FLOAT_EQ(score->GetParameter("Int"), 8);
}

TEST_F(NarrativeSoundsTest, theScenesSoundsGoOutWithTheEffectsVolume) {
    CreateSoundManager(Scene());
    driver.Step();
    ASSERT_TRUE(SoundManager::instance && SoundManager::instance->sfxAudioSource);
    const auto group = SoundManager::instance->sfxAudioSource->OutputAudioMixerGroup();
    ASSERT_NE(group, nullptr);
    engine::GameObject* root = engine::GameObject::Create("SecondView");
    auto* second = engine::GameObject::Create("Story", root)->AddComponent<InkController>();
    NarrativeSounds::Attach(*root, *second);
    driver.Step();
    SoundEffectManager* effects = second->soundEffectManager.Get();
    ASSERT_NE(effects, nullptr);
    for (auto* source : {effects->audioSourceAtmo.Get(), effects->audioSourceEffect.Get(),
                         effects->audioSourceMusic.Get()})
        EXPECT_EQ(source->OutputAudioMixerGroup(), group);
    for (const auto& loop : effects->atmoSources)
        EXPECT_EQ(loop->OutputAudioMixerGroup(), group) << "the region loops too";
}

TEST_F(NarrativeSoundsTest, hidingTheViewStopsTheScore) {
    sounds->gameObject().SetActive(false);
    EXPECT_FALSE(sounds->score->IsPlaying());
    sounds->gameObject().SetActive(true);
    EXPECT_TRUE(sounds->score->IsPlaying());
}

}  // namespace
