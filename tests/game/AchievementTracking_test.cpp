/*
 * Checks which achievement keys reach the platform after tracked items, missions, arrests, a
 * finished run or a completed historic scene. The fixture boots the game, swaps the platform
 * manager for a recorder and lets each case install its own rows. Play then goes through the
 * static calls of the tracker or the manager, and the recorder's list is compared as a whole, so
 * the order of the keys and any repeated key matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "members/ProgressTracker.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformManagerBase.h"
#include "support/RealContentFixture.h"

namespace {

using Item = ItemData::ItemKey;
using Key = keys::ActionKey;

// The platform seam as the achievements reach it: every key passed on, in order.
class RecordingPlatform : public PlatformManagerBase {
public:
    // Static, so a case can read the keys without a pointer to the component, even after that
    // component is destroyed. It also outlives each test, which is why SetUp empties it.
    static inline std::vector<std::string> unlocked;
    void UnlockAchivements(std::string_view achievementKey) override {
        unlocked.emplace_back(achievementKey);
    }
};

// The game booted, its achievement rows replaced by the case's and its platform seam by a
// recorder, so each case shows what the tracker's counts earn through the run's hooks.
class AchievementTrackingTest : public RealContentFixture {
public:
    // Public because the play functions of the cases are plain lambdas that only receive the
    // fixture by reference.
    ProgressTracker* tracker = nullptr;

protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        ASSERT_TRUE(StartPersistent());
        tracker = ProgressTracker::instance.Get();
        ASSERT_NE(tracker, nullptr);
        ASSERT_NE(AchivementManager::instance.Get(), nullptr);
        // Destroyed at once rather than at the end of a frame, so the booted manager is gone
        // before the recorder is created and the keys go to the recorder alone.
        if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
            engine::DestroyImmediate(&platform->gameObject());
        engine::GameObject::Create("Platform")->AddComponent<RecordingPlatform>();
        RecordingPlatform::unlocked.clear();
    }

    // Replaces the whole table, so rows from the real content cannot add keys to a case's result.
    void Rows(std::vector<AchievementData> rows) {
        AchivementManager::instance.Get()->Achivements = std::move(rows);
    }

public:
    // Builds an action around a handmade data row, so a case can pair any key with any action type
    // without the content tables. The key is set on both the action and its row to keep the two in
    // agreement. The engine object owns the returned component.
    ActionObject& Mission(Key key, keys::ActionType type) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = type;
        auto* action = engine::GameObject::Create("Mission")->AddComponent<ActionObject>();
        action->actionKey = key;
        action->actionData = row;
        return *action;
    }
};

// The rows are installed first, play then runs against the fixture, and unlocked lists the exact
// keys expected in the order they are passed on.
struct TrackingCase {
    const char* name;
    std::vector<AchievementData> rows;
    std::function<void(AchievementTrackingTest&)> play;
    std::vector<std::string> unlocked;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const TrackingCase& c, std::ostream* os) { *os << c.name; }

// The scope goes through the manager's own parser, so a case can write it as a table cell would,
// including numbers and wrong spellings. The ID is 0 throughout, so no case here can tell its rows
// apart by it.
AchievementData Row(const char* type, int threshold, const char* key, const char* platformKey) {
    return {0, threshold, key, AchivementManager::ParseUnlockType(type), platformKey};
}

// WithParamInterface adds the parameter to the existing fixture, which leaves
// AchievementTrackingTest itself usable for the plain TEST_F cases below.
class AchievementRuleTest : public AchievementTrackingTest,
                            public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(AchievementRuleTest, TheTrackersCountsEarnTheRowsTheirRulesName) {
    // The rows must be in place before play, because keys are passed on during the Track calls and
    // not afterwards.
    const TrackingCase& c = GetParam();
    Rows(c.rows);
    c.play(*this);
    EXPECT_EQ(RecordingPlatform::unlocked, c.unlocked);
}

const TrackingCase kCases[] = {
    {"ADonationEarnsTheRunRowAtItsTotalAndTheChapterRowNotYet",
     {Row("Game", 100, "DonationsGained", "RUN"), Row("Chapter", 100, "DonationsGained", "CH"),
      Row("Overall", 101, "DonationsGained", "ALL")},
     [](AchievementTrackingTest& t) {
         // The run and overall records start at 60, and 40 more makes 100: enough for the run row
         // at 100, one short of the overall row at 101. The chapter record was not raised
         // beforehand, so its row at 100 stays unearned.
         t.tracker->playthroughProgress.itemsGained[Item::MONEY] = 60;
         t.tracker->overallProgress.itemsGained[Item::MONEY] = 60;
         ProgressTracker::Track(Item::MONEY, 40);
     },
     {"RUN"}},
    {"PaperReachesNoRow",
     {Row("Game", 0, "DonationsGained", "RUN"), Row("Game", 0, "SupporterGained", "SUP")},
     [](AchievementTrackingTest&) { ProgressTracker::Track(Item::PAPER, 40); },
     {}},
    {"PeopleHiddenRescuedAndFreedCountInTheirScopes",
     {Row("Chapter", 2, "HideFromPersecution", "HID"), Row("Game", 1, "SaveFromPersecution", "RES"),
      Row("Overall", 1, "FreeFromPrison", "FRE"), Row("Game", 2, "FreeFromPrison", "FRE2")},
     [](AchievementTrackingTest&) {
         // Each kind of people feeds its own rule: 2 hidden meet the chapter row at 2, 1 rescued
         // meets the run row at 1, and 1 freed meets the overall row at 1 but not the run row at
         // 2. The keys follow the order of these calls.
         ProgressTracker::Track(Item::PEOPLE_HIDDEN, 2);
         ProgressTracker::Track(Item::PEOPLE_RESCUED, 1);
         ProgressTracker::Track(Item::PEOPLE_FREED, 1);
     },
     {"HID", "RES", "FRE"}},
    {"TheExhibitionSabotageEarnsItsRowWhateverItsScope",
     {Row("Overall", 0, "m_whereithurts", "HURT"), Row("Game", 0, "m_thetruth", "TRUTH")},
     [](AchievementTrackingTest& t) {
         // Both rows have threshold 0, so it is the mission's action key that picks one and leaves
         // the other out.
         ProgressTracker::Track(t.Mission(Key::SABOTAGE_EXHIBITION, keys::ActionType::ATTACK));
     },
     {"HURT"}},
    {"AttacksAndSpectacularAttacksAddUpPerRecord",
     {Row("Chapter", 2, "CommitSabotage", "CH2"), Row("Game", 3, "CommitSabotage", "RUN3")},
     [](AchievementTrackingTest& t) {
         // The two attack types share one count: 1 after the first call, 2 after the second. That
         // meets the chapter row at 2 and leaves the run row at 3 open.
         ProgressTracker::Track(t.Mission(Key::PRINT_FLYER, keys::ActionType::ATTACK));
         ProgressTracker::Track(t.Mission(Key::PRINT_FLYER, keys::ActionType::ATTACK_SPECTACULAR));
     },
     {"CH2"}},
    {"ALowerCaseScopeReadsAsChapter",
     {Row("game", 1, "SupporterGained", "LOWER"), Row("1", 1, "SupporterGained", "NUMBER")},
     [](AchievementTrackingTest& t) {
         // The expected keys come in the reverse of the row order, so a change that walks the
         // table strictly from top to bottom would fail here.
         t.tracker->playthroughProgress.itemsGained[Item::SUPPORTER] = 5;
         ProgressTracker::Track(Item::SUPPORTER, 1);
     },
     {"NUMBER", "LOWER"}},
    {"TheFourthArrestOfThePlayerEarnsNothing",
     {Row("Game", 1, "PlayerArrested", "JAIL")},
     [](AchievementTrackingTest&) {
         // The row's threshold of 1 is passed by the first arrest, yet four arrests earn nothing:
         // the row's own number does not decide.
         for (int i = 0; i < 4; ++i) ProgressTracker::Track_PlayerArrest();
     },
     {}},
    {"TheFifthArrestEarnsItWhateverTheThreshold",
     {Row("Game", 99, "PlayerArrested", "JAIL")},
     [](AchievementTrackingTest&) {
         // Five arrests are far below the row's 99 and still earn it, exactly once.
         for (int i = 0; i < 5; ++i) ProgressTracker::Track_PlayerArrest();
     },
     {"JAIL"}},
};

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, AchievementRuleTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TrackingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Active and arrested members go into the group's list, removed ones into the separate list of
// those who left, and memberDied sets the run's flag.
struct EndCase {
    const char* name;
    int active;
    int arrested;
    int removed;
    bool memberDied;
    std::vector<std::string> unlocked;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class AchievementEndTest : public AchievementTrackingTest,
                           public ::testing::WithParamInterface<EndCase> {};

// The group as it stands after the last week of the last chapter: those still active and those
// who ever left count; the arrested, still in the group, do not.
TEST_P(AchievementEndTest, theFinishedRunEarnsTheSmallGroupAndTheNoDeathRows) {
    const EndCase& c = GetParam();
    // The 99 on the second row is not reached by anything here; it shows that the no-death rule
    // ignores the threshold.
    Rows({Row("Game", 0, "FinishSmallSeven", "SMALL"),
          Row("Overall", 99, "Chapter4WithoutDying", "ALIVE")});
    DataController* run = DataController::instance.Get();
    ASSERT_NE(run, nullptr);
    // The booted run may already hold members, so both lists are emptied and only the case's
    // numbers count.
    run->allMemberData.clear();
    run->removedMember.clear();
    // The first active indices get the active status and the rest are arrested: with 5 and 3,
    // members 0 to 4 are active and 5 to 7 arrested.
    for (int i = 0; i < c.active + c.arrested; ++i) {
        auto member = std::make_shared<MemberData>();
        member->status = i < c.active ? MemberData::Status::active : MemberData::Status::arrested;
        run->allMemberData.push_back(member);
    }
    for (int i = 0; i < c.removed; ++i)
        run->removedMember.push_back(std::make_shared<MemberData>());
    run->MemberDied = c.memberDied;
    AchivementManager::S_CheckDataController(*run);
    EXPECT_EQ(RecordingPlatform::unlocked, c.unlocked);
}

// The small group ends at seven. 5 active and 2 removed make 7 and pass, 5 and 3 make 8 and fail,
// and 3 arrested on top of 5 and 2 still leave 7. 6 and 2 make 8, so only the no-death row is
// earned there.
const EndCase kEnds[] = {
    {"FiveAndTwoRemovedIsSmall", 5, 0, 2, true, {"SMALL"}},
    {"FiveAndThreeRemovedIsNot", 5, 0, 3, true, {}},
    {"TheArrestedDoNotCount", 5, 3, 2, true, {"SMALL"}},
    {"NoDeathEarnsItsRowAlone", 6, 0, 2, false, {"ALIVE"}},
    {"BothTogether", 3, 0, 0, false, {"SMALL", "ALIVE"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AchievementEndTest, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

// The historic scene's rows are found by the scene's name and marked as earned.
TEST_F(AchievementTrackingTest, aCompletedHistoricSceneEarnsTheRowsNamedAfterIt) {
    // Two rows share the scene's name under different scopes and both must be earned, while the
    // row of the other scene stays untouched.
    Rows({Row("Game", 0, "HE_Boycott", "BOYCOTT"), Row("Game", 0, "HE_BookBurning", "BOOKS"),
          Row("Chapter", 0, "HE_Boycott", "BOYCOTT_AGAIN")});
    AchivementManager::instance.Get()->HECompletedCallback("HE_Boycott");
    EXPECT_EQ(RecordingPlatform::unlocked, (std::vector<std::string>{"BOYCOTT", "BOYCOTT_AGAIN"}));
    const auto& rows = AchivementManager::instance.Get()->Achivements;
    EXPECT_TRUE(rows[0].IsUnlocked);
    EXPECT_FALSE(rows[1].IsUnlocked);
    EXPECT_TRUE(rows[2].IsUnlocked);
}

TEST_F(AchievementTrackingTest, withoutAnyManagerTheRulesAndTheLockAreSilent) {
    // Nine arrests are more than the five that earn this row while a manager exists, so an empty
    // list can only come from the manager's absence.
    Rows({Row("Game", 0, "PlayerArrested", "JAIL")});
    engine::DestroyImmediate(&AchivementManager::instance.Get()->gameObject());
    AchivementManager::S_CheckArrestedState(9);
    AchivementManager::UnlockAllAchivements();
    EXPECT_TRUE(RecordingPlatform::unlocked.empty());
    engine::DestroyImmediate(&PlatformManagerBase::Instance.Get()->gameObject());
    // Cleared so that the message found below must come from the lock call itself.
    log.Clear();
    PlatformManagerBase::S_LockAchievements("JAIL");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Locking JAIL through no platform manager"));
}

}  // namespace
