#include "audio/LayeredMusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The mixing buffer of the output: the stems may part by less than this and still sound as one.
constexpr double kAudioBuffer = 1024.0 / 44100.0;

class LayeredMusicTest : public ::testing::Test {
protected:
    LayeredMusicTest() { engine::Log::SetEcho(false); }

    LayeredMusic& Player(std::vector<double> lengths, int transitionCount = 2) {
        engine::GameObject* object = engine::GameObject::Create("LayeredMusic");
        object->SetActive(false);
        object->AddComponent<engine::AudioSource>()->SetLoop(true);
        auto* player = object->AddComponent<LayeredMusic>();
        for (size_t i = 0; i < lengths.size(); ++i)
            player->musicLayerData.push_back(
                {"Stem " + std::to_string(i + 1),
                 engine::AudioClip::Create("Stem" + std::to_string(i + 1), lengths[i]), false});
        for (int i = 0; i < transitionCount; ++i)
            player->transitions.push_back(
                engine::AudioClip::Create("Transition" + std::to_string(i + 1), 1.5));
        object->SetActive(true);
        driver.Step();
        return *player;
    }

    std::vector<std::string> Transitions() const {
        std::vector<std::string> clips;
        for (const auto& record : audio.Of(engine::AudioRecordKind::PlayOneShot))
            clips.push_back(record.clip);
        return clips;
    }

    engine::headless::TestDriver driver;
    engine::LogCapture log;
    engine::AudioCapture audio;
};

TEST_F(LayeredMusicTest, StemsStayInStepOverALongPlayEvenWhenOneIsLonger) {
    for (double odd : {12.0, 12.4}) {
        LayeredMusic& player = Player({12.0, odd, 12.0});
        EXPECT_EQ(log.Contains("every stem loops after the shortest"), odd != 12.0) << odd;
        player.Command("mla1_2_3");
        double worst = 0;
        for (int second = 0; second < 20 * 60; ++second) {
            driver.AdvanceSeconds(1);
            const double reference = player.audioSources[0]->Time();
            for (auto* source : player.audioSources) {
                double apart = std::abs(source->Time() - reference);
                worst = std::max(worst, std::min(apart, player.LoopLength() - apart));
                EXPECT_TRUE(source->IsPlaying());
            }
        }
        EXPECT_LT(worst, kAudioBuffer) << odd;
        EXPECT_DOUBLE_EQ(player.LoopLength(), 12.0);
        log.Clear();
    }
}

TEST_F(LayeredMusicTest, EachTagChangesTheLayersAsItSays) {
    struct Case {
        std::vector<std::string> tags;
        std::string active;
        bool playing;
        size_t transitions;
        bool problematic;
    };
    const std::vector<Case> cases{
        {{"mla1_3"}, "#mls1_3", true, 1, false},
        {{"mla1_3", "mlr3"}, "#mls1", true, 1, false},
        {{"mla2", "mla2"}, "#mls2", true, 1, false},
        {{"mla1", "mls2_3"}, "#mls2_3", true, 2, false},
        {{"mla1_2", "mls1"}, "#mls1", true, 1, false},
        {{"mla1", "mls"}, "#mls", true, 1, false},
        {{"mla1_x2"}, "#mls1", true, 1, true},
        {{"mlax"}, "#mls", false, 0, true},
        {{"mlr2"}, "#mls", false, 0, false},
        {{"play3"}, "#mls", false, 0, false},
    };
    for (const Case& c : cases) {
        LayeredMusic& player = Player({8, 8, 8});
        audio.Clear();
        log.Clear();
        for (const auto& tag : c.tags) player.Command(tag);
        const std::string name = c.tags.back();
        EXPECT_EQ(player.UpdateActiveString(), c.active) << name;
        EXPECT_EQ(player.Music_IsPlaying(), c.playing) << name;
        EXPECT_EQ(Transitions().size(), c.transitions) << name;
        EXPECT_EQ(log.Contains("Problematic tag "), c.problematic) << name;
        for (int id = 1; id <= 3; ++id)
            EXPECT_FLOAT_EQ(player.audioSources[static_cast<size_t>(id - 1)]->Volume(),
                            player.Layer_IsPlaying(id) ? 1.0f : 0.0f)
                << name << " " << id;
    }
}

TEST_F(LayeredMusicTest, AFalseSingleNumberIsReportedAndDropped) {
    LayeredMusic& player = Player({8, 8});
    player.Command("mlsTwo");
    EXPECT_TRUE(
        log.Contains("Called Layered Music Player with incomplete or false Command mlsTwo"));
    EXPECT_FALSE(player.Music_IsPlaying());
}

TEST_F(LayeredMusicTest, TransitionsPlayInTurnFromTheFirst) {
    LayeredMusic& player = Player({8, 8, 8});
    player.StartPlaying();
    player.Layer_Activate(1);
    player.Layer_Activate(std::vector<int>{1, 2});
    player.Layer_Deactivate(std::vector<int>{1, 2});
    player.SetActiveLayers({3});
    player.SetActiveLayers({});
    player.Layer_Activate(1);
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"Transition1", "Transition2", "Transition1",
                                                       "Transition2"}));
}

TEST_F(LayeredMusicTest, StoppingAndStartingBeginsAgainFromTheStart) {
    LayeredMusic& player = Player({8, 8});
    player.Command("mla1");
    driver.AdvanceSeconds(3);
    player.StopPlaying();
    EXPECT_FALSE(player.audioSources[0]->IsPlaying());
    player.StartPlaying();
    EXPECT_LT(player.audioSources[0]->Time(), 0.1f);
    EXPECT_LT(player.audioSources[1]->Time(), 0.1f);
}

}  // namespace
