#pragma once

#include "engine/core/Enum.h"

// Keys of the group chronicle texts.
// clang-format off
#define GROUP_STORY_ID_VALUES(X)                  \
    X(NONE, 0)                                    \
    X(ChapterEnd_ch1, 1)                          \
    X(ChapterEnd_success_ch1, 2)                  \
    X(ChapterEnd_failure_ch1, 3)                  \
    X(ChapterEnd_ch2, 4)                          \
    X(ChapterEnd_success_ch2, 5)                  \
    X(ChapterEnd_failure_ch2, 6)                  \
    X(ChapterEnd_ch3, 7)                          \
    X(ChapterEnd_success_ch3, 8)                  \
    X(ChapterEnd_failure_ch3, 9)                  \
    X(ChapterEnd_ch4, 10)                         \
    X(ChapterEnd_success_ch4, 11)                 \
    X(ChapterEnd_failure_ch4, 12)                 \
    X(ChapterStart_ch1, 13)                       \
    X(ChapterStart_ch2, 14)                       \
    X(ChapterStart_ch3, 15)                       \
    X(ChapterStart_ch4, 16)                       \
    X(ChapterStart_DEMO, 17)                      \
    X(GameOver_PlayerArrest_ch1, 18)              \
    X(GameOver_PlayerArrest_ch2, 19)              \
    X(GameOver_PlayerArrest_ch3, 20)              \
    X(GameOver_PlayerArrest_ch4, 21)              \
    X(LowMorale_Warning, 22)                      \
    X(LowMorale_End, 23)                          \
    X(GameOver_LowMorale_ch1, 24)                 \
    X(GameOver_LowMorale_ch2, 25)                 \
    X(GameOver_LowMorale_ch3, 26)                 \
    X(GameOver_LowMorale_ch4, 27)                 \
    X(GroupSumUp_Base, 28)                        \
    X(GroupSumUp_PeopleSaved, 29)                 \
    X(GroupSumUp_SABOTAGE_EXHIBITION, 30)         \
    X(GroupSumUp_FLYER_BOMB_BERLIN_DOME, 31)      \
    X(GroupSumUp_THE_GREAT_ESCAPE, 32)            \
    X(GroupSumUp_BLOW_UP_OLYMPIC_BELL_TOWER, 33)  \
    X(GroupSumUp_TV_TRANSMISSION_CHAPTER2, 34)    \
    X(GroupSumUp_BRING_FUGITIVES_OVER_BORDER, 35) \
    X(GroupSumUp_SAFE_PASSAGE_3, 36)              \
    X(GroupSumUp_FROZEN_LIGHTNING, 37)            \
    X(GroupSum_ORDINARY_MEN, 38)                  \
    X(GroupSum_NOTHING, 39)                       \
    X(GroupSum_FinalQuote, 40)                    \
    X(GroupSumUp_BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3, 41)
// clang-format on
namespace keys {
ENGINE_ENUM(StoryID, int, GROUP_STORY_ID_VALUES)
// The story texts are keyed by these numbers.
static_assert(engine::kDeclaredCount<StoryID> == 42);
static_assert(static_cast<int>(StoryID::LowMorale_Warning) == 22);
static_assert(static_cast<int>(StoryID::GroupSumUp_BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3) == 41);
}  // namespace keys
