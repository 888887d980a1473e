#include "audio/MusicManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "base/VOVER_Scene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

using MusicType = MusicManager::MusicType;
using Chapter = GameSystemData::Chapter;

namespace {

std::shared_ptr<const engine::AudioClip> Song(const std::string& name, double length = 100) {
    return engine::AudioClip::Create(name, length);
}

MusicManager::MusicList List(MusicType type, int pieces, int memory) {
    MusicManager::MusicList list;
    list.type = type;
    for (int i = 0; i < pieces; ++i)
        list.pieces.push_back(Song(engine::Enum<MusicType>::Name(type) + std::to_string(i)));
    list.SetMemory(memory);
    return list;
}

class MusicManagerTest : public ::testing::Test {
protected:
    ~MusicManagerTest() override { engine::Random::ClearScript(); }

    MusicManager& Player(std::vector<MusicManager::MusicList> lists = {}) {
        engine::GameObject* object = engine::GameObject::Create("Music");
        object->SetActive(false);
        object->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto* player = object->AddComponent<MusicManager>();
        player->music = std::move(lists);
        object->SetActive(true);
        world.driver.Step();
        return *player;
    }
    void InWeek(Chapter chapter, int week) {
        DataController* run = world.AddController();
        run->gameSystemData.gameChapter = chapter;
        run->week = week;
    }
    static void Draw(int result, int min, int max) {
        engine::Random::Script({engine::Random::DrawFor(result, min, max)});
    }

    TestWorld world;
};

}  // namespace

struct TypeCase {
    int swing;
    int moody;
    int draw;
    MusicType expected;
};

TEST_F(MusicManagerTest, theMoodFollowsTheChaptersChances) {
    auto& player = Player();
    InWeek(Chapter::Chapter1, 1);
    const TypeCase cases[] = {
        {30, 10, 0, MusicType::Swing},  {30, 10, 29, MusicType::Swing},
        {30, 10, 30, MusicType::Moody}, {30, 10, 39, MusicType::Moody},
        {0, 5, 0, MusicType::Moody},
    };
    for (const TypeCase& c : cases) {
        player.musicChapter1 = {c.swing, c.moody};
        Draw(c.draw, 0, c.swing + c.moody);
        EXPECT_EQ(player.ChooseNextMusicType(), c.expected)
            << c.swing << "/" << c.moody << " r=" << c.draw;
    }
    player.musicChapter1 = {0, 0};
    for (MusicType type : {MusicType::Swing, MusicType::Moody}) {
        Draw(static_cast<int>(type), 1, 3);
        EXPECT_EQ(player.ChooseNextMusicType(), type) << "no chances: a fair coin";
    }
}

TEST_F(MusicManagerTest, theSongDrawAvoidsTheRecentSongsAndCanStartWithTheFirst) {
    auto& player = Player({List(MusicType::Swing, 4, 2)});
    Draw(0, 0, 4);
    EXPECT_EQ(player.ChooseNextSong(MusicType::Swing)->Name(), "Swing0")
        << "an empty memory blocks nothing, index 0 included";
    std::vector<std::string> played;
    for (int i = 0; i < 40; ++i) played.push_back(player.ChooseNextSong(MusicType::Swing)->Name());
    std::string previous[2] = {"Swing0", ""};
    for (const std::string& name : played) {
        EXPECT_NE(name, previous[0]);
        EXPECT_NE(name, previous[1]);
        previous[1] = previous[0];
        previous[0] = name;
    }
    EXPECT_EQ(player.music[0].lastChoosen.size(), 2u);
}

// Regression: the draw redrew for ever when every song was blocked or the list was empty.
TEST_F(MusicManagerTest, aListWithNoFreeSongNeverHangsTheDraw) {
    auto& player = Player({List(MusicType::Swing, 2, 2), List(MusicType::Moody, 0, 1)});
    engine::LogCapture log;
    const std::string first = player.ChooseNextSong(MusicType::Swing)->Name();
    const std::string second = player.ChooseNextSong(MusicType::Swing)->Name();
    EXPECT_NE(first, second);
    EXPECT_EQ(player.ChooseNextSong(MusicType::Swing)->Name(), first)
        << "with every song waiting the one heard longest ago comes back";
    EXPECT_EQ(player.ChooseNextSong(MusicType::Moody), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The song list Moody is empty"));
    // One player at a time: a second one would give way to the first.
    engine::DestroyImmediate(&player.gameObject());
    MusicManager& none = Player();
    EXPECT_EQ(none.ChooseNextSong(), nullptr);
}

TEST_F(MusicManagerTest, aMissingMoodFallsBackToTheFirstList) {
    auto& player = Player({List(MusicType::Moody, 3, 0)});
    EXPECT_EQ(player.ChooseNextSong(MusicType::Swing)->Name().rfind("Moody", 0), 0u);
}

struct FadeCase {
    float from;
    float to;
    double seconds;
};

TEST_F(MusicManagerTest, fadesTakeTheirShareOfTheFullSwing) {
    auto& player = Player({List(MusicType::Swing, 4, 1)});
    const FadeCase cases[] = {{0.25f, 1, 3.75}, {1, 0.5f, 2.5}, {0.5f, 0.5f, 0}};
    for (const FadeCase& c : cases) {
        player.currentMain->SetVolume(c.from);
        player.ChangeVolume(player.currentMain, c.to, 5);
        if (c.seconds > 0) {
            world.driver.AdvanceSeconds(c.seconds - 0.2);
            EXPECT_NE(player.currentMain->Volume(), c.to) << c.from << "->" << c.to;
        }
        world.driver.AdvanceSeconds(0.3);
        EXPECT_FLOAT_EQ(player.currentMain->Volume(), c.to) << c.from << "->" << c.to;
    }
}

// Regression: a second fade ran beside the first and the longer one left its target.
TEST_F(MusicManagerTest, aNewFadeEndsTheOneStillRunning) {
    auto& player = Player({List(MusicType::Swing, 4, 1)});
    MusicManager::TurnMusic_On();
    world.driver.AdvanceSeconds(1);
    MusicManager::TurnMusic_VolumeSoft(0.1f);
    world.driver.AdvanceSeconds(6);
    EXPECT_FLOAT_EQ(player.currentMain->Volume(), 0.1f);
    EXPECT_FLOAT_EQ(player.maxVolume, 0.1f);
}

TEST_F(MusicManagerTest, songsFollowEachOtherOnlyWhileTheMusicIsOn) {
    auto& player = Player({List(MusicType::Swing, 4, 1), List(MusicType::Moody, 4, 1)});
    world.driver.Step(3);
    EXPECT_FALSE(player.currentMain->IsPlaying()) << "nothing plays before the city map";
    MusicManager::TurnMusic_On();
    world.driver.Step(2);
    ASSERT_TRUE(player.currentMain->IsPlaying());
    const auto first = player.currentMain->Clip();
    world.driver.AdvanceSeconds(101);
    ASSERT_TRUE(player.currentMain->IsPlaying());
    EXPECT_NE(player.currentMain->Clip(), first);
    MusicManager::TurnMusic_InstantOff();
    EXPECT_FALSE(player.radioActive);
    EXPECT_EQ(player.currentMain->Volume(), 0);
}

TEST_F(MusicManagerTest, aRadioWeekPlaysTheReportThenASongFromItsMiddle) {
    auto& player = Player({List(MusicType::Swing, 4, 1), List(MusicType::Moody, 4, 1)});
    player.radioChapter2 = {{"Ch2 W14", 14, Song("Report", 15)}};
    InWeek(Chapter::Chapter2, 14);
    MusicManager::CheckForRadioReportAndPlay();
    EXPECT_EQ(player.currentMain->Clip()->Name(), "Report");
    EXPECT_LT(player.currentMain->Time(), 0.1f);
    EXPECT_TRUE(player.radioActive);
    world.driver.AdvanceSeconds(15.2);
    ASSERT_NE(player.currentMain->Clip()->Name(), "Report");
    const float length = static_cast<float>(player.currentMain->Clip()->Length());
    EXPECT_GE(player.currentMain->Time(), 0.2f * length);
    EXPECT_LE(player.currentMain->Time(), 0.8f * length + 1);
    EXPECT_FALSE(player.startNextRandom);
}

TEST_F(MusicManagerTest, aWeekWithoutReportStopsAMarkedReportForASong) {
    auto& player = Player({List(MusicType::Swing, 4, 1)});
    InWeek(Chapter::Chapter2, 15);
    player.currentMain->SetClip(Song("Report", 15));
    player.currentMain->Play();
    player.startNextRandom = true;
    MusicManager::CheckForRadioReportAndPlay();
    EXPECT_FALSE(player.currentMain->IsPlaying());
    world.driver.Step(2);
    EXPECT_EQ(player.currentMain->Clip()->Name().rfind("Swing", 0), 0u);
}

TEST_F(MusicManagerTest, leavingTheRunForTheMenuFadesTheMusicOut) {
    auto& player = Player({List(MusicType::Swing, 4, 1)});
    MusicManager::TurnMusic_On();
    VOVER_Scene::LeavingRun.Raise();
    EXPECT_FALSE(player.radioActive);
}

TEST_F(MusicManagerTest, theSwitchesDoNothingWithoutAPlayer) {
    MusicManager::TurnMusic_On();
    MusicManager::TurnMusic_Off();
    MusicManager::TurnMusic_VolumeSoft(0.5f);
    MusicManager::CheckForRadioReportAndPlay();
    SoundManager::SwapFromHQToMap(true);
    EXPECT_FALSE(MusicManager::instance);
}

TEST_F(MusicManagerTest, aPreparedChapterStartsItsFirstSongSomewhereInTheMiddle) {
    auto& player = Player({List(MusicType::Swing, 4, 1)});
    InWeek(Chapter::Chapter1, 20);
    ASSERT_FALSE(player.startNextRandom);
    RunState::Current()->PrepareChapter(Chapter::Chapter2);
    EXPECT_TRUE(player.startNextRandom);
}
