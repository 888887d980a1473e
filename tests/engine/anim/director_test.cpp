#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SubtitleReceiver.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::DirectorWrapMode;
using engine::GameObject;
using engine::PlayableDirector;
using engine::PlayState;
using testing::ElementsAre;

namespace {

class SubtitleSink : public engine::Behaviour, public engine::SubtitleReceiver {
public:
    std::vector<std::pair<int, std::string>> frames;
    void OnSubtitleFrame(const engine::SubtitleClip& clip, PlayableDirector&) override {
        frames.emplace_back(clip.subtitleId, clip.voiceOverLanguage);
    }
};

class Cue : public engine::Behaviour {
public:
    std::vector<float> at;
    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{engine::Method("LogosEnded", &Cue::LogosEnded)};
        return &table;
    }
    void LogosEnded() { at.push_back(engine::Time::time()); }
};

std::shared_ptr<engine::TimelineAsset> Intro() {
    auto t = std::make_shared<engine::TimelineAsset>();
    t->name = "Intro";
    t->activationTracks = {{"Marker", {{0.5, 0.5}}}};
    t->signalTracks = {{"Cues", {{0.8, "LogosEnded"}}}};
    t->subtitleTracks = {
        {"Subtitles",
         {{0.0, 0.3, 1, "English"}, {0.3, 0.3, 2, "German"}, {0.6, 0.4, 3, "English"}}}};
    t->duration = 1.2;
    return t;
}

class DirectorTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameObject* root = GameObject::Create("Timeline");
        director = root->AddComponent<PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(Intro());
        marker = GameObject::Create("Marker", root);
        marker->SetActive(false);
        cue = GameObject::Create("Cues", root)->AddComponent<Cue>();
        subtitles = GameObject::Create("SubtitleText", root)->AddComponent<SubtitleSink>();
        director->SetGenericBinding("Marker", marker);
        director->SetGenericBinding("Cues", &cue->gameObject());
        director->SetGenericBinding("Subtitles", &subtitles->gameObject());
        director->stopped.Subscribe([this](PlayableDirector& d) { stops.push_back(&d); });
        driver.Step();
    }

    std::vector<int> DistinctIds() const {
        std::vector<int> ids;
        for (auto& [id, language] : subtitles->frames)
            if (ids.empty() || ids.back() != id) ids.push_back(id);
        return ids;
    }

    engine::headless::TestDriver driver;
    PlayableDirector* director = nullptr;
    GameObject* marker = nullptr;
    Cue* cue = nullptr;
    SubtitleSink* subtitles = nullptr;
    std::vector<PlayableDirector*> stops;
};

TEST_F(DirectorTest, PlaysToTheEndFeedingSubtitlesInOrderThenRaisesStopped) {
    director->Play();
    EXPECT_EQ(director->State(), PlayState::Playing);
    driver.AdvanceSeconds(0.7);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_TRUE(cue->at.empty());
    driver.AdvanceSeconds(0.7);

    EXPECT_THAT(DistinctIds(), ElementsAre(1, 2, 3));
    int perClip[4] = {};
    for (auto& [id, language] : subtitles->frames) ++perClip[id];
    EXPECT_NEAR(perClip[1], 9, 1) << "a clip reaches the receiver every frame it is active";
    EXPECT_NEAR(perClip[3], 12, 1);
    EXPECT_EQ(subtitles->frames.front().second, "English");

    ASSERT_EQ(cue->at.size(), 1u);
    EXPECT_FALSE(marker->ActiveSelf()) << "marker clip ends at 1.0";
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0], director);
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, StopRaisesOnceAndPauseHoldsThePlayhead) {
    director->Play();
    driver.Step(6);
    director->Pause();
    double held = director->Time();
    size_t fed = subtitles->frames.size();
    driver.Step(10);
    EXPECT_EQ(director->Time(), held);
    EXPECT_EQ(subtitles->frames.size(), fed);
    director->Play();
    driver.Step();
    EXPECT_GT(director->Time(), held) << "Play after Pause resumes where it was";

    director->Stop();
    director->Stop();
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, LoopFiresSignalsEachPassAndHoldKeepsPlaying) {
    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    director->Play();
    driver.AdvanceSeconds(3.6);
    EXPECT_EQ(cue->at.size(), 3u) << "markers at 0.8, 2.0 and 3.2";
    EXPECT_TRUE(stops.empty());

    director->Stop();
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    driver.AdvanceSeconds(2.0);
    EXPECT_EQ(director->State(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->Time(), 1.2);
}

TEST_F(DirectorTest, PlayOnAwakeStartsByItselfAndUnboundSignalsGoToTheDirector) {
    GameObject* o = GameObject::Create("Auto");
    auto* d = o->AddComponent<PlayableDirector>();
    Cue* own = o->AddComponent<Cue>();
    auto t = std::make_shared<engine::TimelineAsset>();
    t->signalTracks = {{"Unbound", {{0.0, "LogosEnded"}}}};
    t->duration = 0.5;
    d->SetPlayableAsset(t);
    driver.Step(2);
    EXPECT_EQ(own->at.size(), 1u);
    EXPECT_EQ(d->State(), PlayState::Playing);
}

}  // namespace
