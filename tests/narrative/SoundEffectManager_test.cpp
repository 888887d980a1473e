/*
 * Drives a sound manager through text tags and direct calls, and checks which source plays which
 * clip at what volume. Manager builds an inactive scene object, the test then sets any further
 * fields, and Begin activates it and runs one frame. Results are read from the manager's public
 * fields, its sources, and the audio and log captures. A capture has to exist before the action it
 * is meant to record.
 */
#include "narrative/SoundEffectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/StudioEventEmitter.h"
#include "engine/audio/StudioSystem.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "narrative/VOVER_AudioTagCommander.h"

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

Clip Sound(const std::string& name) { return engine::AudioClip::Create(name, 20); }

// A narrative scene's sound object: the atmosphere source with one extra source, an effect
// source and a music source, and regions of loops L1..L3.
class SoundEffectManagerTest : public ::testing::Test {
protected:
    SoundEffectManagerTest() { engine::Log::SetEcho(false); }
    // The random script is shared by the whole process. Clearing it here keeps unused draws out of
    // the next test, even when an assertion ended this one early.
    ~SoundEffectManagerTest() override { engine::Random::ClearScript(); }

    SoundEffectManager& Manager(std::vector<std::vector<Clip>> regions = {}) {
        engine::GameObject* object = engine::GameObject::Create("SceneSounds");
        // The object stays inactive while it is put together, so a test can still change fields
        // such as playOnAwake before Begin sets the manager going.
        object->SetActive(false);
        engine::GameObject* atmo = engine::GameObject::Create("Atmo", object);
        auto* atmoSource = atmo->AddComponent<engine::AudioSource>();
        // None of the three sources may start by itself; whatever a capture records then comes
        // from the manager.
        atmoSource->SetPlayOnAwake(false);
        auto* effect =
            engine::GameObject::Create("Effect", object)->AddComponent<engine::AudioSource>();
        effect->SetPlayOnAwake(false);
        auto* music =
            engine::GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        manager = object->AddComponent<SoundEffectManager>();
        manager->audioSourceAtmo = atmoSource;
        manager->audioSourceEffect = effect;
        manager->audioSourceMusic = music;
        // Three clips make 0 to 2 the valid indices, which the range and random tests count on.
        manager->audioClips = {Sound("Door"), Sound("Steps"), Sound("Rain")};
        for (const auto& loops : regions) {
            SoundEffectManager::Region region;
            // Every loop gets the volume 0.8, so a test can tell an untouched loop from one that a
            // command has changed.
            for (const Clip& clip : loops) region.athmoLoops.push_back({clip, 0.8f});
            manager->atmoRegions.push_back(region);
        }
        return *manager;
    }
    void Begin() {
        manager->gameObject().SetActive(true);
        driver.Step();
    }
    // The checked access throws for a source that setup did not create, which fails the test at
    // that point.
    engine::AudioSource* Source(int i) { return manager->atmoSources.at(i).Get(); }

    engine::headless::TestDriver driver;
    SoundEffectManager* manager = nullptr;
    // Regions that share a loop must hold the same clip pointer, as the tests compare clips by
    // pointer.
    Clip l1 = Sound("L1"), l2 = Sound("L2"), l3 = Sound("L3");
};

// The regions have one, three and two loops, so three sources are needed. The existing atmosphere
// source is the first of them and two are added.
TEST_F(SoundEffectManagerTest, setupGivesTheAtmosphereObjectASourcePerLoopOfTheLargestRegion) {
    Manager({{l1}, {l1, l2, l3}, {l2}});
    Begin();
    ASSERT_EQ(manager->atmoSources.size(), 3u);
    EXPECT_EQ(Source(0), manager->audioSourceAtmo.Get()) << "the atmosphere source counts";
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Source(i)->Loop());
        EXPECT_FALSE(Source(i)->PlayOnAwake());
    }
}

// Entry i of atmoPositions is the source that plays loop i of the current region. Region 0 puts L1
// on source 0 and L2 on source 1. In region 1 L2 comes first and stays on source 1, while L3 takes
// source 0, which gives {1, 0}.
TEST_F(SoundEffectManagerTest, aSharedLoopPlaysOnAcrossRegionsAndNewLoopsTakeFreedSources) {
    Manager({{l1, l2}, {l2, l3}});
    Begin();
    manager->Command("als0");
    ASSERT_EQ(manager->atmoPositions, (std::vector<int>{0, 1}));
    EXPECT_EQ(Source(0)->Clip(), l1);
    EXPECT_EQ(Source(1)->Clip(), l2);
    // The capture starts after the first region is playing, so it holds only what the change of
    // region starts.
    engine::AudioCapture capture;
    // A volume other than the common 0.8 shows whether the playing loop really takes over the new
    // region's setting.
    manager->atmoRegions[1].athmoLoops[0].volume = 0.3f;
    manager->Command("#als1");
    EXPECT_EQ(manager->currentRegion, 1);
    EXPECT_EQ(manager->atmoPositions, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Source(1)->IsPlaying()) << "L2 goes on without a break";
    EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.3f) << "with the new region's volume";
    EXPECT_EQ(Source(0)->Clip(), l3) << "L3 starts on the source L1 left";
    for (const auto& record : capture.Of(engine::AudioRecordKind::Play))
        EXPECT_NE(record.clip, "L2") << "the shared loop is not started again";
}

// Loop L1 matches both sources but may claim only the first. The second then counts as free
// although it is playing, and L2 replaces its clip.
TEST_F(SoundEffectManagerTest, twoSourcesWithOneClipNeverBindTheSameLoop) {
    Manager({{l1, l2}, {l3}});
    Begin();
    // Both sources hold L1, as after an atmosphere clip played on the first while the second
    // looped L1.
    for (int i = 0; i < 2; ++i) {
        Source(i)->SetClip(l1);
        Source(i)->Play();
    }
    manager->Command("als0");
    ASSERT_EQ(manager->atmoPositions.size(), 2u);
    EXPECT_EQ(manager->atmoPositions[0], 0);
    EXPECT_EQ(manager->atmoPositions[1], 1) << "the second source is free for L2";
    EXPECT_EQ(Source(0)->Clip(), l1);
    EXPECT_EQ(Source(1)->Clip(), l2);
    EXPECT_TRUE(Source(0)->IsPlaying());
    EXPECT_TRUE(Source(1)->IsPlaying());
}

// The numbers after alv are percentages, handed to the current region's loops in order. Loops
// beyond the last number keep their volume: alv50 sets the first to 0.5 and leaves the second at
// 0.8.
TEST_F(SoundEffectManagerTest, loopVolumesApplyToTheCurrentRegionsFirstLoopsOnly) {
    Manager({{l1, l2, l3}});
    Begin();
    manager->Command("alv50");
    EXPECT_FLOAT_EQ(Source(0)->Volume(), 1) << "no region is current yet";
    manager->Command("als0");
    manager->Command("alv50");
    EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.8f);
    manager->Command("alv100_40_0");
    EXPECT_FLOAT_EQ(Source(0)->Volume(), 1);
    EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source(2)->Volume(), 0);
    engine::LogCapture log;
    // The unreadable x is dropped and does not hold a place, so 20 goes to the first loop and 70
    // to the second, not the third.
    manager->Command("alv20_x_70");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Problematic tag alv20_x_70"));
    EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.7f) << "readable parts are collected in order";
    manager->Command("als7");
    EXPECT_EQ(manager->currentRegion, 0) << "a region outside the list changes nothing";
}

struct TagCase {
    const char* name;
    const char* tag;
    const char* logged;  // empty: nothing is played
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside TagCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SoundTagTest : public SoundEffectManagerTest,
                     public ::testing::WithParamInterface<TagCase> {};

TEST_P(SoundTagTest, theFirstWordOfTheTagDecidesAndUnreadableRestsAreIgnored) {
    Manager({{l1}});
    Begin();
    // Capturing begins after Begin, so messages from startup cannot satisfy or break the checks.
    engine::LogCapture log;
    manager->Command(GetParam().tag);
    const std::string logged = GetParam().logged;
    if (logged.empty()) {
        EXPECT_FALSE(log.Contains("SEM play"));
        EXPECT_FALSE(log.Contains("SEM Activate"));
    } else {
        EXPECT_TRUE(log.Contains(logged)) << logged;
    }
}

// The tag alsf2 starts with als and is therefore read as a region. Its rest, f2, is no number, so
// nothing happens, although sf2 alone would be an effect tag.
INSTANTIATE_TEST_SUITE_P(Tags, SoundTagTest,
                         ::testing::Values(TagCase{"RegionBeforeEffect", "alsf2", ""},
                                           TagCase{"EffectWithHash", "#sf1", "SEM play Effect 1"},
                                           TagCase{"Music", "sm2", "SEM play Music 2"},
                                           TagCase{"Atmo", "sa0", "SEM play Atmo 0"},
                                           TagCase{"Region", "als0", "SEM Activate Region 0"},
                                           TagCase{"EmptyRest", "sf", ""},
                                           TagCase{"NoWord", "xyz", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundEffectManagerTest, clipCommandsOutsideTheListWarnAndPlayNothing) {
    Manager();
    Begin();
    using Play = void (*)(SoundEffectManager&, int);
    // Lambdas without captures convert to this plain function pointer, which lets one table hold
    // calls to three different methods.
    struct Case {
        Play play;
        int index;
        const char* warning;
    };
    // Index 3 is the first one past the three clips and -1 lies below the range. Each method words
    // its warning differently, so the texts cannot be merged.
    const Case cases[] = {{[](SoundEffectManager& m, int i) { m.PlayEffect(i); }, 3,
                           "clip 3 out of range(3) of sound effect manager"},
                          {[](SoundEffectManager& m, int i) { m.PlayAtmo(i); }, -1,
                           "clip -1 out of range of sound effect manager"},
                          {[](SoundEffectManager& m, int i) { m.PlayMusic(i); }, 5,
                           "clip 5 out of range of sound effect manager or source unavailable"}};
    for (const Case& c : cases) {
        engine::AudioCapture capture;
        engine::LogCapture log;
        c.play(*manager, c.index);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_TRUE(capture.Records().empty()) << c.warning;
    }
    engine::AudioCapture capture;
    manager->PlayEffect(0);
    manager->PlayEffect(0);
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::PlayOneShot).size(), 2u) << "effects overlap";
}

// At half a second per gap, clips start at 0, 0.5, 1, 1.5 and 2 seconds, which is 2 / 0.5 + 1 = 5
// shots. The extra 0.05 seconds keep the last one clear of the time limit.
TEST_F(SoundEffectManagerTest, aPlayerWithGapsOfZeroWaitsHalfASecondNotAFrame) {
    Manager();
    manager->playOnAwake = true;
    manager->playClipsSequential = true;
    // The first clip already plays during Begin, so the capture must be opened before it.
    engine::AudioCapture capture;
    Begin();
    driver.AdvanceSeconds(2.05);
    const auto shots = capture.Of(engine::AudioRecordKind::PlayOneShot);
    EXPECT_EQ(shots.size(), static_cast<size_t>(2 / SoundEffectManager::kShortestGap) + 1);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "Door");
    EXPECT_EQ(shots[1].clip, "Steps");
    EXPECT_EQ(shots[2].clip, "Rain");
    EXPECT_EQ(shots[0].source, "Atmo");
}

// Five seconds leave ample time for a fourth clip. That no call is pending shows that the player
// has stopped and is not merely waiting.
TEST_F(SoundEffectManagerTest, theSequenceEndsAfterTheLastClipWhenItDoesNotLoop) {
    Manager();
    manager->playOnAwake = true;
    manager->playClipsSequential = true;
    manager->loopClips = false;
    engine::AudioCapture capture;
    Begin();
    driver.AdvanceSeconds(5);
    EXPECT_EQ(capture.Of(engine::AudioRecordKind::PlayOneShot).size(), 3u);
    EXPECT_FALSE(manager->IsInvoking());
}

TEST_F(SoundEffectManagerTest, theRandomPlayerDrawsItsNextClipAndRepeatsOnTheEffectSource) {
    Manager();
    manager->playOnAwake = true;
    manager->playClipsRandom = true;
    // With equal limits the gap is one second whatever is drawn, so shots fall at 0, 1 and 2
    // seconds. Door comes first, and the index draws 2 and 1 then pick Rain and Steps.
    manager->timeInBetweenClipsMin = 1;
    manager->timeInBetweenClipsMax = 1;
    // Each clip: the next index, then the gap.
    engine::Random::Script({engine::Random::DrawFor(2, 0, 3), 0, engine::Random::DrawFor(1, 0, 3),
                            0, engine::Random::DrawFor(0, 0, 3), 0});
    engine::AudioCapture capture;
    Begin();
    driver.AdvanceSeconds(2.05);
    const auto shots = capture.Of(engine::AudioRecordKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "Door");
    EXPECT_EQ(shots[1].clip, "Rain");
    EXPECT_EQ(shots[2].clip, "Steps");
    EXPECT_EQ(shots[0].source, "Effect");
    EXPECT_EQ(manager->nextClip, manager->audioClips[1]);
}

}  // namespace
