#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "support/ChapterPlayRun.h"
#include "support/SaveDurably.h"

namespace {

using Chapter = GameSystemData::Chapter;
using SavePoint = SaveGameSerialiser::SavePoint;

// The chapter in which the run is left for the main menu and continued, and after which week.
constexpr Chapter kReloadChapter = Chapter::Chapter2;
constexpr int kReloadAfterWeek = 3;
// The seed of every test run, one whose careful play wins each chapter; the seeds after it
// run on demand, and a chapter they lose ends their game at its page.
constexpr int kSeedThatWins = 43;

int SeedCount() {
    const char* count = std::getenv("WHOLEGAME_SEEDS");
    const int n = count ? std::atoi(count) : 1;
    return n > 0 ? n : 1;
}

std::string NewsOf(engine::headless::TestDriver& driver) {
    std::string news;
    if (engine::GameObject* paper = driver.Find("ChapterCanvas/NewsPaper"))
        for (engine::Text* text : paper->GetComponentsInChildren<engine::Text>(true))
            news += text->GetText() + "\n";
    return news;
}

// What a chapter hands to the next: the members still with the group and not leaving it.
std::set<int> MembersOf(const DataController& run) {
    std::set<int> ids;
    const auto& leaving = run.membersToRemoveThisTurn;
    for (const auto& member : run.allMemberData)
        if (member && member->status != MemberData::Status::dead &&
            std::find(leaving.begin(), leaving.end(), member) == leaving.end())
            ids.insert(member->charID);
    return ids;
}

// A handler of the saves that reads a test's locals ends with them, however the test ends.
struct SavedWatch {
    explicit SavedWatch(engine::SubscriptionId subscription) : id(subscription) {}
    SavedWatch(const SavedWatch&) = delete;
    SavedWatch& operator=(const SavedWatch&) = delete;
    ~SavedWatch() { SaveGameSerialiser::Saved.Unsubscribe(id); }
    engine::SubscriptionId id;
};

class WholeGame : public ChapterPlay, public ::testing::WithParamInterface<int> {
protected:
    static DataController* Run() { return DataController::instance.Get(); }

    // Where the chapter-end scene is still the stand-in that only leads back to the menu, the
    // test does what the scene is to do: it prepares the next chapter, saves at the chapter's end
    // and starts the next chapter (or leaves for the menu to continue from that save).
    bool StandIn() { return driver.Find(std::string(VOVER_Scene::Epilogue) + "/Card/BackButton"); }

    void OnToTheNextChapter(PlanDriver& plan, bool continueFromTheSave) {
        DataController& run = *Run();
        if (StandIn()) {
            run.PrepareNextChapter();
            ASSERT_TRUE(SaveDurably(SavePoint::EndOfChapter));
            if (!continueFromTheSave) {
                RunState::StartNextChapter();
                return;
            }
            ASSERT_TRUE(plan.Press(std::string(VOVER_Scene::Epilogue) + "/Card/BackButton"));
        } else {
            ASSERT_NO_FATAL_FAILURE(ThroughTheChapterEnd());
            if (!continueFromTheSave) return;
            VOVER_Scene::Load_Persistent_DeleteDataController();
        }
        ASSERT_TRUE(ReachScene(VOVER_Scene::Menu_Start, 600)) << Scene();
        driver.Step(3);
        ASSERT_TRUE(plan.Press("MenuScreenCanvas/BigButton")) << plan.NotesSince(0);
    }

    // The new chapter as its first week opens: its own tables and news, the members carried
    // over free and unwatched, and nothing of the old chapter's actions left.
    void CheckNewChapter(Chapter chapter, const std::set<int>& carried, int lastYear,
                         const std::string& oldNews, const RunInvariants& invariants) {
        const DataController& run = *Run();
        const std::string name = engine::Enum<Chapter>::Name(chapter);
        EXPECT_EQ(run.gameSystemData.gameChapter, chapter);
        EXPECT_EQ(run.week, run.startTurn) << name;
        ASSERT_FALSE(run.allWeekData.empty()) << name << " has no weeks";
        EXPECT_GT(run.allWeekData.front().date.year, lastYear) << name << " starts in the past";
        EXPECT_TRUE(CityMapController::instance && CityMapController::instance->newsPaperVisible)
            << name << " opens without its newspaper";
        const std::string news = NewsOf(driver);
        EXPECT_FALSE(news.empty()) << name;
        EXPECT_NE(news, oldNews) << name << " shows the old chapter's newspaper";
        int markers = 0;
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene()) {
            if (!marker || !marker->IsVisible()) continue;
            ++markers;
            EXPECT_EQ(static_cast<int>(key) / 1000, static_cast<int>(chapter))
                << engine::Enum<keys::ActionKey>::Name(key) << " is offered in " << name;
        }
        EXPECT_GT(markers, 0) << name << " offers no action";
        EXPECT_EQ(RunInvariants::LiveActions(run).size(), 0u) << name;
        EXPECT_TRUE(run.actionTokens.empty()) << name;
        std::set<int> now;
        for (const auto& member : run.allMemberData) {
            if (!member) continue;
            now.insert(member->charID);
            EXPECT_TRUE(member->IsMemberActive()) << member->fullName() << " in " << name;
            EXPECT_EQ(member->GetIndividualHeat(), 0) << member->fullName() << " in " << name;
            EXPECT_EQ(member->currentActionKey, keys::ActionKey::NONE) << member->fullName();
        }
        for (int id : carried)
            EXPECT_TRUE(now.count(id)) << "member " << id << " was lost to " << name;
        for (const std::string& failure : invariants.CheckState(run)) ADD_FAILURE() << failure;
    }
};

TEST_P(WholeGame, aNewGamePlaysThroughAllFourChaptersTheOutroAndTheGroupsEpilogue) {
    const auto started = std::chrono::steady_clock::now();
    const auto seed = static_cast<std::uint32_t>(GetParam());
    PlanDriver plan(driver, seed, PlanDriver::Mode::Clicks, PlanDriver::Strategy::Careful);
    RunInvariants invariants(seed);
    ASSERT_NO_FATAL_FAILURE(NewGame(plan, "GameModeMenuCanvas/Card_Story/ChooseButton"));
    const std::string context = "seed " + std::to_string(seed) + "\n";

    // What the chapter hands on, seen as its end page opens and before the page prepares the
    // next chapter.
    std::set<int> carried;
    int lastYear = 0;
    onChapterEndPage = [&](const DataController& run) {
        carried = MembersOf(run);
        lastYear = run.allWeekData.empty() ? 0 : run.allWeekData.back().date.year;
    };
    std::optional<Checked> saved;
    int reloadWeek = -1;
    const SavedWatch watch{SaveGameSerialiser::Saved.Subscribe([&] {
        if (Run() && Run()->week == reloadWeek) saved = Checked::Of(*Run());
    })};
    for (int index = 0; index < 4; ++index) {
        const auto chapter = static_cast<Chapter>(index);
        const std::string name = engine::Enum<Chapter>::Name(chapter);
        reloadWeek = chapter == kReloadChapter ? Run()->startTurn - 1 + kReloadAfterWeek : -1;
        bool reloaded = false;
        int weeks = 0;
        std::string news;
        for (; weeks < kMostWeeks; ++weeks) {
            // The week's newspaper, which the next chapter's must not repeat.
            news = NewsOf(driver);
            if (!PlayWeek(plan, invariants, context + name + "\n")) break;
            if (!reloaded && saved && Run()->week == reloadWeek + 1) {
                ASSERT_NO_FATAL_FAILURE(ReloadFromMenu(plan));
                reloaded = true;
                EXPECT_EQ(Checked::Of(*Run()), *saved) << context << "the reloaded run differs";
            }
        }
        ASSERT_FALSE(HasFailure()) << name;
        ASSERT_LT(weeks, kMostWeeks) << name << " never ended";
        if (chapter == kReloadChapter) {
            EXPECT_TRUE(reloaded) << name << " was never reloaded";
        }
        if (chapter == Chapter::Chapter4) break;
        ASSERT_EQ(Scene(), VOVER_Scene::Epilogue) << name << " ended at " << Scene();
        // A chapter lost before its end keeps the flag of the chapter won before it.
        if (Run()->ending == keys::Ending::Continue) {
            EXPECT_TRUE(Run()->chapterWon) << name << " goes on, but was lost";
        } else {
            ASSERT_NE(GetParam(), kSeedThatWins)
                << name << " was lost: " << engine::Enum<keys::Ending>::Name(Run()->ending) << "\n"
                << plan.NotesSince(0);
            std::cout << "whole game, seed " << seed << ": " << name << " lost, "
                      << engine::Enum<keys::Ending>::Name(Run()->ending) << "\n";
            return;
        }

        // The first chapter's end is left for the menu and continued from its save.
        ASSERT_NO_FATAL_FAILURE(OnToTheNextChapter(plan, index == 0));
        const auto next = static_cast<Chapter>(index + 1);
        ASSERT_NO_FATAL_FAILURE(IntoChapter(plan, next));
        ASSERT_NE(Run(), nullptr);
        CheckNewChapter(next, carried, lastYear, news, invariants);
        ASSERT_FALSE(HasFailure()) << plan.NotesSince(0);
    }

    // The last chapter ends with its final historic scene, which leads to the outro, and the
    // outro to the group's epilogue.
    for (int second = 0; second < kMostSecondsToPrologue && Scene() == VOVER_Scene::Video_Outro;
         ++second)
        driver.AdvanceSeconds(1);
    ASSERT_EQ(Scene(), VOVER_Scene::Epilogue) << "the last chapter ended at " << Scene();
    EXPECT_EQ(Run()->ending, keys::Ending::GameEnd_Outro);
    if (!StandIn()) {
        ASSERT_NO_FATAL_FAILURE(ThroughTheChapterEnd());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "whole game, seed " << seed << ": ended at " << Scene() << " in " << seconds
              << " s, " << frames << " frames, " << plan.Notes().size() << " steps\n";
    if (std::getenv("PLAY_NOTES")) std::cout << plan.NotesSince(0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         ::testing::Range(kSeedThatWins, kSeedThatWins + SeedCount()),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
