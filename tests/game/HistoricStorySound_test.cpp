#include <gtest/gtest.h>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/DataController.h"
#include "narrative/HistoricEventController.h"
#include "narrative/InkController.h"
#include "support/TestWorld.h"

namespace {

TEST(HistoricStorySound, aHistoricStorySilencesMusicAndAmbienceAndItsEndBringsTheAmbienceBack) {
    TestWorld world;
    world.AddController();
    auto* musicObject = engine::GameObject::Create("Music");
    musicObject->AddComponent<engine::AudioSource>();
    auto* music = musicObject->AddComponent<MusicManager>();
    auto* ambience = engine::GameObject::Create("Ambience")->AddComponent<AmbientManager>();
    world.driver.Step();
    ASSERT_TRUE(music->currentMain);

    for (bool historic : {false, true}) {
        music->currentMain->SetVolume(1);
        music->radioActive = true;
        ambience->athmoActive = true;
        auto* story = engine::GameObject::Create("Story")->AddComponent<InkController>();
        story->isHistoricalEvent = historic;
        world.driver.Step();
        world.driver.AdvanceSeconds(music->volumeDownMaxSeconds + 0.5);
        EXPECT_EQ(music->currentMain->Volume() == 0, historic) << historic;
        EXPECT_EQ(music->radioActive, !historic) << historic;
        EXPECT_EQ(ambience->athmoActive, !historic) << historic;
        engine::DestroyImmediate(&story->gameObject());
    }
    HistoricEventController::HistoricSceneEnded.Raise();
    EXPECT_TRUE(ambience->athmoActive);
}

}  // namespace
