#include "audio/AmbientManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AmbientRegion.h"
#include "audio/AnimateMultipleSounds.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using Ambient = AmbientManager::Ambient;

namespace {

std::shared_ptr<const engine::AudioClip> Loop(const std::string& name) {
    return engine::AudioClip::Create(name, 30);
}

class AmbientManagerTest : public ::testing::Test {
protected:
    AmbientManagerTest() { engine::Log::SetEcho(false); }
    ~AmbientManagerTest() override { engine::Random::ClearScript(); }

    AmbientManager& Manager(std::vector<AmbientManager::AthmoMix> mixes = {},
                            int randomSources = 2) {
        engine::GameObject* object = engine::GameObject::Create("Ambience");
        object->SetActive(false);
        engine::GameObject* random = engine::GameObject::Create("RandomSounds", object);
        for (int i = 0; i < randomSources; ++i)
            random->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* manager = object->AddComponent<AmbientManager>();
        manager->groupVolumeLevels = std::move(mixes);
        manager->defaultClip = Loop("Default");
        object->SetActive(true);
        driver.Step();
        return *manager;
    }
    AmbientRegion& Region(Ambient group, const std::string& loop,
                          std::vector<std::shared_ptr<const engine::AudioClip>> sounds = {}) {
        engine::GameObject* object = engine::GameObject::Create(loop + "Region");
        object->SetActive(false);
        auto* region = object->AddComponent<AmbientRegion>();
        region->ambientGroup = group;
        region->values.baseLoop = loop.empty() ? nullptr : Loop(loop);
        region->values.randomSounds = std::move(sounds);
        return *region;
    }
    float LoopVolume(const AmbientManager& manager, Ambient group) {
        return manager.ambientLoopSources[static_cast<size_t>(group)]->Volume();
    }
    void Settle() { driver.AdvanceSeconds(3); }

    engine::headless::TestDriver driver;
};

}  // namespace

TEST_F(AmbientManagerTest, theGroupMixesFadeEveryLoopToItsLevel) {
    AmbientManager::AthmoMix early{Ambient::CityMap, 0.5f, 0.5f};
    AmbientManager::AthmoMix later{Ambient::CityMap, 0.3f, 0.8f};
    auto& manager = Manager({early, later});
    ASSERT_EQ(manager.ambientLoopSources.size(), 3u) << "one loop source per group is added";
    EXPECT_FLOAT_EQ(manager.groupVolumeLevels[2].defaultClipVolumeLevel, 0.2f);
    EXPECT_FLOAT_EQ(manager.groupVolumeLevels[2].baseVolumeLevel, 1);
    Settle();
    EXPECT_FLOAT_EQ(LoopVolume(manager, Ambient::None), 1);
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    Settle();
    EXPECT_FLOAT_EQ(LoopVolume(manager, Ambient::CityMap), 0.8f) << "the later mix of a type wins";
    EXPECT_FLOAT_EQ(LoopVolume(manager, Ambient::None), 0.3f);
    EXPECT_FLOAT_EQ(LoopVolume(manager, Ambient::HeadQuarter), 0);
}

TEST_F(AmbientManagerTest, onlyTheCurrentRegionsLeavingChangesTheGroup) {
    auto& manager = Manager();
    AmbientRegion& city = Region(Ambient::CityMap, "City");
    AmbientRegion& hq = Region(Ambient::HeadQuarter, "HQ");
    city.gameObject().SetActive(true);
    hq.gameObject().SetActive(true);
    city.gameObject().SetActive(false);
    EXPECT_EQ(manager.currentGlobalAmbient, Ambient::HeadQuarter);
    hq.gameObject().SetActive(false);
    EXPECT_EQ(manager.currentGlobalAmbient, Ambient::None);
    EXPECT_FALSE(manager.currentRegion);
}

TEST_F(AmbientManagerTest, aLoopOfTheSameNameGoesOnWhereItWas) {
    auto& manager = Manager();
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    driver.AdvanceSeconds(5);
    engine::AudioSource* city = manager.ambientLoopSources[1].Get();
    const auto clip = city->Clip();
    const float before = city->Time();
    ASSERT_GT(before, 4);
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    EXPECT_EQ(city->Clip(), clip);
    EXPECT_GE(city->Time(), before);
    Region(Ambient::CityMap, "").gameObject().SetActive(true);
    EXPECT_EQ(city->Clip(), clip) << "a region without a loop keeps the playing one";
}

TEST_F(AmbientManagerTest, instantOffPausesTheLoopsAndOnResumesThem) {
    auto& manager = Manager();
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    driver.AdvanceSeconds(4);
    engine::AudioSource* city = manager.ambientLoopSources[1].Get();
    const float paused = city->Time();
    AmbientManager::TurnAthmo_InstantOff();
    for (const auto& source : manager.ambientLoopSources) {
        EXPECT_EQ(source->Volume(), 0);
        EXPECT_FALSE(source->IsPlaying());
    }
    driver.AdvanceSeconds(2);
    AmbientManager::TurnAthmo_On();
    EXPECT_TRUE(city->IsPlaying());
    EXPECT_NEAR(city->Time(), paused, 0.1);
    Settle();
    EXPECT_FLOAT_EQ(city->Volume(), 1);
    EXPECT_TRUE(manager.athmoActive);
}

TEST_F(AmbientManagerTest, aNewMixDuringAFadeStartsFromTheCurrentVolume) {
    auto& manager = Manager();
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    driver.AdvanceSeconds(1);
    const float midway = LoopVolume(manager, Ambient::CityMap);
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);
    AmbientManager::TurnAthmo_Off();
    driver.Step();
    EXPECT_LE(LoopVolume(manager, Ambient::CityMap), midway);
    Settle();
    EXPECT_EQ(LoopVolume(manager, Ambient::CityMap), 0);
    EXPECT_FALSE(manager.ambientLoopSources[1]->IsPlaying()) << "a silent loop pauses";
}

// Regression: one-shots were drawn over the sources and read past a region's shorter list,
// and ran with no region at all.
TEST_F(AmbientManagerTest, randomSoundsStayInsideTheRegionsList) {
    auto& manager = Manager({}, 3);
    manager.PlayRandom();
    engine::AudioCapture capture;
    AmbientRegion& region = Region(Ambient::CityMap, "City", {Loop("Bell")});
    region.gameObject().SetActive(true);
    for (int i = 0; i < 5; ++i) manager.PlayRandom();
    const auto plays = capture.Of(engine::AudioRecordKind::Play);
    int bells = 0;
    for (const auto& record : plays) bells += record.clip == "Bell";
    EXPECT_EQ(bells, 5);
}

// Regression: a region whose gaps were 0 started a one-shot in every frame.
TEST_F(AmbientManagerTest, aRegionWithoutGapsStillWaitsBetweenSounds) {
    auto& manager = Manager();
    AmbientRegion& region = Region(Ambient::CityMap, "City", {Loop("Bell"), Loop("Cart")});
    region.values.minTimeBetween = 0;
    region.values.maxTimeBetween = 0;
    region.gameObject().SetActive(true);
    AmbientManager::TurnAthmo_On();
    engine::AudioCapture capture;
    driver.AdvanceSeconds(2);
    int sounds = 0;
    for (const auto& record : capture.Of(engine::AudioRecordKind::Play))
        sounds += record.clip == "Bell" || record.clip == "Cart";
    EXPECT_GE(sounds, 2);
    EXPECT_LE(sounds, static_cast<int>(2 / AmbientManager::kShortestGap) + 1);
    EXPECT_TRUE(manager.athmoActive);
}

TEST_F(AmbientManagerTest, aRegionWithoutManagerSaysSo) {
    engine::LogCapture log;
    Region(Ambient::CityMap, "City").gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AmbientManager is null"));
    AmbientManager::TurnAthmo_On();
    AmbientManager::TurnAthmo_InstantOff();
}

TEST_F(AmbientManagerTest, aSecondManagerGoesWithAWarning) {
    Manager();
    engine::LogCapture log;
    engine::GameObject::Create("Second")->AddComponent<AmbientManager>();
    driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Two instances: "));
    EXPECT_EQ(AmbientManager::instance->gameObject().Name(), "Ambience");
}

TEST_F(AmbientManagerTest, multipleSoundsPlayOneOfTheirClipsWhenShown) {
    engine::GameObject* object = engine::GameObject::Create("Door");
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* sounds = object->AddComponent<AnimateMultipleSounds>();
    sounds->audioSource = engine::Ref<engine::AudioSource>(source);
    sounds->audioClips = {Loop("Creak"), Loop("Slam")};
    engine::Random::Script({engine::Random::DrawFor(1, 0, 2)});
    engine::AudioCapture capture;
    object->SetActive(true);
    const auto shots = capture.Of(engine::AudioRecordKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "Slam");
}
