/*
 * Brings a run to its end, lets the epilogue scene load, and checks which page shows, what is
 * saved and where the buttons lead. A test shapes the run that StartRun returns, sets off the end
 * through EndChapter, a new week or SetEnding with a scene load, then waits in ReachScene and
 * steps a frame or two before it reads the screen. A won chapter goes from its chapter-end page to
 * the next scene, a lost one through the life stories to the summary, and the outro ending opens
 * on the summary itself. Run, save and progress are reached through static instances, so their
 * state has to be set before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "members/ProgressTracker.h"
#include "narrative/EpilogueCharacter.h"
#include "narrative/EpilogueMemorial.h"
#include "narrative/New_EpilogueController.h"
#include "save/SaveGameSerialiser.h"
#include "support/ChapterPlayFixture.h"
#include "support/SaveDurably.h"
#include "ui/TextMeshTyper.h"

namespace {

using Ending = keys::Ending;
using ID = keys::StoryID;
using Chapter = GameSystemData::Chapter;
// RunUntil takes its limit in frames; this turns the limits written in seconds into that count, so
// 20 seconds become 600 frames.
constexpr int kFramesPerSecond = 30;

// The chapter's end and the run's end as the player meets them, from the week the chapter or
// the run ends on, through the real epilogue scene and on.
class EpiloguePlayTest : public ChapterPlayFixture {
protected:
    // A plain char pointer, so paths wrap it in std::string first: two char pointers cannot be
    // joined with +.
    static constexpr const char* kScene = "EpilogueScene";

    // False means the scene did not come up within the limit. The product is cut to a whole frame
    // count: 2 seconds give 60 frames.
    bool RunFor(std::string_view scene, double seconds) {
        return driver.RunUntil([&] { return Scene() == scene; },
                               static_cast<int>(seconds * kFramesPerSecond));
    }
    // Dereferences the instance unchecked, so call it only once the epilogue scene has been
    // reached.
    static New_EpilogueController& Controller() { return *New_EpilogueController::instance; }
    // A path that finds nothing counts as not shown, just like an object that is switched off
    // itself or through a parent.
    bool Shown(const std::string& path) const {
        engine::GameObject* o = driver.Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string PageText(int chapter) const {
        return TextAt(std::string(kScene) + "/ChapterEnd" + std::to_string(chapter) + "/Story");
    }
    static std::string Story(ID id) { return ChapterTexts::GetGroupStory(id); }
    // Lists the saves in slot 0 by bare file name, the form Load is given further down. A folder
    // that does not exist yet gives an empty list. The directory's order is unspecified, so take
    // front() only after checking that there is exactly one.
    std::vector<std::string> SaveFiles() const {
        std::vector<std::string> names;
        const std::string folder = SaveGameSerialiser::SlotFolderPath(0);
        if (!std::filesystem::exists(folder)) return names;
        // The header lies beside the saves but is not one; counting it would break the checks for
        // one save and for none.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename() != "header.yaml")
                names.push_back(entry.path().filename().string());
        return names;
    }
    // Each life-story page in turn: the page that shows, the story it tells.
    std::vector<std::pair<std::string, std::string>> ReadLifeStories(int pages) {
        std::vector<std::pair<std::string, std::string>> read;
        // Pages are numbered from 1 while the group is indexed from 0, so the member at index 2 is
        // read from Page3.
        for (int page = 1; page <= pages; ++page) {
            const std::string path =
                std::string(kScene) + "/LifeStories/Page" + std::to_string(page);
            // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value. Each page gets up to 3600 frames, since it appears only after the
            // one before has been told.
            EXPECT_TRUE(driver.RunUntil([&] { return Shown(path); }, 120 * kFramesPerSecond))
                << "page " << page << " appears";
            auto* character = driver.FindComponent<EpilogueCharacter>(path);
            // A missing page ends the reading early and leaves the result short, which callers
            // notice by comparing its size with the number of pages they asked for.
            if (!character) break;
            read.emplace_back(character->member ? character->member->fullName() : "",
                              character->StoryText());
        }
        return read;
    }
    // The life stories to their end, the group's summary and the button that leaves it.
    void ToSummary() {
        // Also works without ReadLifeStories, as long as the stories run out within the 3600
        // frames. A failed ASSERT leaves only this helper, not the test that called it.
        const std::string toSummary = std::string(kScene) + "/LifeStories/ToSummary";
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(toSummary); }, 120 * kFramesPerSecond));
        ASSERT_TRUE(driver.Click(toSummary));
        EXPECT_TRUE(Shown(std::string(kScene) + "/Summary"));
    }
    // The button is not there at once, so up to 300 frames are allowed for it. Where it leads
    // depends on the ending, so the caller checks the scene that follows: the menu after a lost
    // run, the credits after the outro.
    void Leave() {
        const std::string leave = std::string(kScene) + "/Summary/Leave";
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(leave); }, 10 * kFramesPerSecond));
        ASSERT_TRUE(driver.Click(leave));
    }
};

TEST_F(EpiloguePlayTest, aWonChapterIsSavedAtItsEndAndGoesOnIntoTheNextChapter) {
    DataController& run = StartRun();
    // 40 supporters against a goal of 10 in the final week make EndChapter judge the chapter won.
    run.gameSystemData.supportGoal = 10;
    run.gameSystemData.SetSupporter(40);
    run.week = run.finalTurn;
    // The names are copied now, because the run lives on into the next chapter and its member list
    // may grow there.
    const std::vector<std::string> members = [&] {
        std::vector<std::string> names;
        for (const auto& m : run.allMemberData) names.push_back(m->fullName());
        return names;
    }();
    run.EndChapter();
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_TRUE(Shown(std::string(kScene) + "/ChapterEnd1"));
    EXPECT_FALSE(Shown(std::string(kScene) + "/ChapterEnd2"));
    // The page joins two texts with a blank line: the chapter's general ending, then the one for
    // how it went.
    EXPECT_EQ(PageText(1), Story(ID::ChapterEnd_ch1) + "\n\n" + Story(ID::ChapterEnd_success_ch1));
    // Before any click: the run has moved on and is saved at the chapter's end.
    EXPECT_EQ(run.Chapter(), Chapter::Chapter2);
    EXPECT_EQ(run.week, run.startTurn);
    ASSERT_EQ(SaveFiles().size(), 1u);
    EXPECT_EQ(SaveGameSerialiser::instance->gameSave.savePoint,
              SaveGameSerialiser::SavePoint::EndOfChapter);
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    // The scenes must come in this order, and each limit starts when the scene before it was
    // reached. The intro and the chapter screen pass on without input; the prologue is left by its
    // button.
    ASSERT_TRUE(RunFor("IntroCh2", 2));
    ASSERT_TRUE(RunFor("ChapterScreen_ch01_ch02", 40));
    ASSERT_TRUE(RunFor("PrologueSceneCh2", 30));
    driver.Step(2);
    EXPECT_EQ(TextAt("Prologue/Story"), Story(ID::ChapterStart_ch2));
    ASSERT_TRUE(driver.Click("Prologue/Continue"));
    ASSERT_TRUE(RunFor("Game_Ch02", 10));
    // The new chapter may bring its own people; the old group comes first, as it was.
    std::vector<std::string> carried;
    for (const auto& m : run.allMemberData) carried.push_back(m->fullName());
    // Has to come before the resize: a shorter list would be padded with empty names there instead
    // of being reported as too short.
    ASSERT_GE(carried.size(), members.size());
    // Cuts off newcomers so that only the old group is compared, in its order. With 4 old members
    // and 6 now, the first 4 names are checked.
    carried.resize(members.size());
    EXPECT_EQ(carried, members);
}

TEST_F(EpiloguePlayTest, theChapterEndSaveResumesAtTheChaptersEndIntoTheNextChapter) {
    DataController& run = StartRun();
    run.gameSystemData.supportGoal = 10;
    run.gameSystemData.SetSupporter(40);
    run.week = run.finalTurn;
    run.gameSystemData.groupName = "Rote Kapelle Nord";
    run.EndChapter();
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    ASSERT_EQ(SaveFiles().size(), 1u);
    // The file name, chronicle and group size are copied before the return to the menu, since the
    // controller that run refers to does not outlast it.
    const std::string saved = SaveFiles().front();
    const std::string chronicle = run.groupStoryData->groupStoryText;
    const int members = run.GroupSize();
    // Back to the menu, as a player who quits here would, and the save loaded from there.
    VOVER_Scene::Load_Persistent_DeleteDataController();
    ASSERT_TRUE(RunFor("MenuScreen", 20));
    ASSERT_TRUE(SaveGameSerialiser::instance->Load(saved));
    ASSERT_TRUE(RunFor("IntroCh2", 5));
    // Fetched again after loading, because the loaded run belongs to another controller than the
    // one the test began with.
    DataController& loaded = *DataController::instance;
    EXPECT_EQ(loaded.Chapter(), Chapter::Chapter2);
    EXPECT_EQ(loaded.GroupSize(), members);
    EXPECT_EQ(loaded.gameSystemData.groupName, "Rote Kapelle Nord");
    EXPECT_EQ(loaded.groupStoryData->groupStoryText, chronicle);
    // Loading has to be finished, not merely under way, by the time the intro is up.
    EXPECT_EQ(SaveGameSerialiser::loadingState, SaveGameSerialiser::SavePoint::Done);
}

struct LostRun {
    const char* name;
    Ending ending;
    // The text expected after the chapter's general ending on the page; it is what tells one kind
    // of defeat from another.
    ID second;
};

// Without it the test's name would carry the case's bytes, a pointer among them.
void PrintTo(const LostRun& lost, std::ostream* out) { *out << lost.name; }

class LostRunTest : public EpiloguePlayTest, public ::testing::WithParamInterface<LostRun> {};

// A lost chapter 1 in Resistance mode: its last save goes, each member's story is told in
// group order, the summary follows, and the way out leads to the main menu.
TEST_P(LostRunTest, showsItsPageTheLifeStoriesAndTheSummary) {
    {
        const LostRun& lost = GetParam();
        DataController& run = StartRun();
        run.gameSystemData.gameMode = GameSystemData::GameMode::Resistance;
        run.gameSystemData.groupName = "Die Zuversicht";
        run.week = 7;
        // Puts a save on disk so that there is one to lose. Without it, the later check for an
        // empty folder would pass even if the epilogue deleted nothing.
        ASSERT_TRUE(SaveDurably(SaveGameSerialiser::SavePoint::AfterWeekOpeningEvents));
        ASSERT_EQ(SaveFiles().size(), 1u);
        // Indices 1 and 2 are changed next, so the group needs at least three members.
        ASSERT_GE(run.GroupSize(), 3);
        // One dead and one arrested member give pages 2 and 3 a fixed kind of fate to check, while
        // the member at index 0 stays as the ending leaves them.
        run.allMemberData[1]->status = MemberData::Status::dead;
        run.allMemberData[2]->status = MemberData::Status::arrested;
        std::vector<std::string> names;
        for (const auto& m : run.allMemberData) names.push_back(m->fullName());
        // Two endings come about through the game's own rules: a goal of 500 missed in the final
        // week, and a third arrest of the player noticed as the new week is prepared. Low morale
        // is set directly and the scene loaded by hand.
        if (lost.ending == Ending::GameOver_Failure) {
            run.gameSystemData.supportGoal = 500;
            run.week = run.finalTurn;
            run.EndChapter();
        } else if (lost.ending == Ending::GameOver_PlayerArrest) {
            run.Player()->timesCharacterGotArrested = 3;
            run.NewWeekPreparation();
        } else {
            run.SetEnding(lost.ending);
            VOVER_Scene::Load(VOVER_Scene::Epilogue);
        }
        ASSERT_TRUE(ReachScene(kScene));
        driver.Step(2);
        EXPECT_EQ(Controller().usedEnding, lost.ending);
        // The second text may name the player, so the expected text goes through the same
        // replacement; the general ending is compared as it stands.
        EXPECT_EQ(PageText(1),
                  Story(ID::ChapterEnd_ch1) + "\n\n" +
                      Localisation::ReplaceMemberOne(Story(lost.second), run.Player().get()));
        EXPECT_TRUE(SaveFiles().empty()) << "a lost run's save cannot be continued";
        EXPECT_EQ(run.Chapter(), Chapter::Chapter1);
        ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
        const auto stories = ReadLifeStories(static_cast<int>(names.size()));
        // Fatal, because the loop below indexes names by the position in stories.
        ASSERT_EQ(stories.size(), names.size());
        for (size_t i = 0; i < stories.size(); ++i) {
            EXPECT_EQ(stories[i].first, names[i]);
            EXPECT_FALSE(stories[i].second.empty()) << names[i];
            EXPECT_EQ(stories[i].second.find('{'), std::string::npos) << stories[i].second;
            EXPECT_NE(stories[i].second.front(), '(') << stories[i].second;
        }
        // Takes the page number, not the member index, and returns the list by value, so a
        // reference from back() holds only within the statement that uses it.
        auto part = [&](int page) {
            return driver
                .FindComponent<EpilogueCharacter>(std::string(kScene) + "/LifeStories/Page" +
                                                  std::to_string(page))
                ->entireEpilogue;
        };
        using Part = keys::EpiloguePartKey;
        // Only this ending fixes the whole story of page 1: exactly one part, with nothing before
        // or after it.
        if (lost.ending == Ending::GameOver_PlayerArrest) {
            EXPECT_EQ(part(1), std::vector<Part>{Part::IS_IN_CONCENTRATION_CAMP_ORANIENBURG});
        }
        EXPECT_EQ(part(2).back(), Part::DIES_DURING_MISSION) << "the dead member died";
        // The arrested member's fate may be any of these four, so the test asks whether the last
        // part is among them; count on a set gives 1 or 0.
        const std::set<Part> custody = {Part::DIES_IN_CONCENTRATION_CAMP, Part::DIES_IN_PRISON,
                                        Part::DIES_IN_AUSSCHWITZ, Part::ESCAPES_AUSSCHWITZ};
        EXPECT_EQ(custody.count(part(3).back()), 1u)
            << "the arrested member ends in custody: " << engine::Enum<Part>::Name(part(3).back());
        ToSummary();
        const std::string summary = TextAt(std::string(kScene) + "/Summary/Story");
        EXPECT_NE(summary.find("Die Zuversicht"), std::string::npos) << summary;
        EXPECT_NE(summary.find(Story(ID::GroupSum_FinalQuote)), std::string::npos);
        EXPECT_NE(summary.find(Story(ID::GroupSum_NOTHING)), std::string::npos);
        // The memorial picture comes up with a delay, so it is looked for only after 1.2 seconds.
        driver.AdvanceSeconds(1.2);
        EXPECT_TRUE(Shown(std::string(kScene) + "/Summary/Memorial/GroupSum_NOTHING"));
        Leave();
        ASSERT_TRUE(RunFor("MenuScreen", 20));
        EXPECT_NE(DataController::instance.Get(), &run) << "a fresh run follows";
    }
}

// Each row pairs an ending with the text its page must add. The row's name becomes part of the
// test's name, so it has to be unique and use letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Endings, LostRunTest,
    ::testing::Values(LostRun{"FailedGoal", Ending::GameOver_Failure, ID::ChapterEnd_failure_ch1},
                      LostRun{"LowMorale", Ending::GameOver_LowMorale, ID::GameOver_LowMorale_ch1},
                      LostRun{"PlayerArrestedThreeTimes", Ending::GameOver_PlayerArrest,
                              ID::GameOver_PlayerArrest_ch1}),
    [](const ::testing::TestParamInfo<LostRun>& info) { return std::string(info.param.name); });

TEST_F(EpiloguePlayTest, theOutroOpensOnTheSummaryWithTheLastLeaderMissionsMemorial) {
    DataController& run = StartRun();
    // The chapter is set without being played; the outro ending must still skip that chapter's end
    // page and open on the summary.
    run.gameSystemData.gameChapter = Chapter::Chapter4;
    run.gameSystemData.peopleSaved = 7;
    ProgressTracker::instance->playthroughProgress.lastLeaderMission =
        keys::ActionKey::FROZEN_LIGHTNING;
    run.SetEnding(Ending::GameEnd_Outro);
    VOVER_Scene::Load(VOVER_Scene::Epilogue);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_FALSE(Shown(std::string(kScene) + "/ChapterEnd4"));
    EXPECT_TRUE(Shown(std::string(kScene) + "/Summary"));
    EXPECT_TRUE(SaveFiles().empty());
    const std::string summary = TextAt(std::string(kScene) + "/Summary/Story");
    EXPECT_NE(summary.find(Story(ID::GroupSumUp_FROZEN_LIGHTNING)), std::string::npos) << summary;
    EXPECT_NE(summary.find("7"), std::string::npos) << "the people saved are counted";
    // Checked before and after the wait: the picture must be hidden at first and visible 1.2
    // seconds later, so one that is shown from the start fails too.
    EXPECT_FALSE(Shown(std::string(kScene) + "/Summary/Memorial/GroupSumUp_FROZEN_LIGHTNING"));
    driver.AdvanceSeconds(1.2);
    EXPECT_TRUE(Shown(std::string(kScene) + "/Summary/Memorial/GroupSumUp_FROZEN_LIGHTNING"));
    EXPECT_FALSE(Shown(std::string(kScene) + "/Summary/Memorial/GroupSum_NOTHING"));
    Leave();
    EXPECT_TRUE(RunFor("CreditsScene", 10));
}

// A lost chapter 1 of the start group, on its chapter-end page.
void LoseChapter(DataController& run) {
    // A goal the start group does not reach, judged in the final week, makes EndChapter take the
    // failure branch. The caller still has to wait for the scene.
    run.gameSystemData.supportGoal = 500;
    run.week = run.finalTurn;
    run.EndChapter();
}

TEST_F(EpiloguePlayTest, theKeyboardAloneGoesOnFromPageToPage) {
    DataController& run = StartRun();
    LoseChapter(run);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    driver.PressKey(engine::KeyCode::Return);
    driver.Step(2);
    const std::string first = std::string(kScene) + "/LifeStories/Page1";
    const std::string second = std::string(kScene) + "/LifeStories/Page2";
    ASSERT_TRUE(Shown(first)) << "Return pressed the focused button";
    // Three more frames without input must leave the second page hidden; otherwise Space could not
    // be credited with bringing it up.
    driver.Step(3);
    EXPECT_FALSE(Shown(second));
    driver.PressKey(engine::KeyCode::Space);
    // The whole story shows at once, and the next page follows half a second later.
    EXPECT_TRUE(driver.RunUntil([&] { return Shown(second); }, kFramesPerSecond));
}

TEST_F(EpiloguePlayTest, aGroupLargerThanThePagesTellsTheStoriesThereArePagesFor) {
    DataController& run = StartRun();
    // Fills the group to two above the default limit, so that some members are left without a
    // page.
    while (run.GroupSize() < DataController::kDefaultMaxMember + 2)
        run.allMemberData.push_back(run.GeneratePerson(MemberData::Gender::none, -1, -1,
                                                       MemberData::SexualOrientation::none));
    // The page count follows the larger of the two limits. If both were 6, a group of 8 would get
    // 6 pages, and the warning would read "8 members but 6 life-story pages".
    const int pages = std::max(DataController::kDefaultMaxMember, run.maxMember);
    ASSERT_GT(run.GroupSize(), pages);
    LoseChapter(run);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    EXPECT_EQ(ReadLifeStories(pages).size(), static_cast<size_t>(pages));
    // The members without a page must not keep the summary from coming.
    ToSummary();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, std::to_string(run.GroupSize()) + " members but " +
                                                    std::to_string(pages) + " life-story pages"));
}

TEST_F(EpiloguePlayTest, aTypewriterThatNeverEndsDoesNotHoldTheStories) {
    DataController& run = StartRun();
    LoseChapter(run);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    // Done before Continue opens the first page, so that no story starts typing at its normal
    // speed. The pause per character is far too long for the text to finish within the limit
    // below.
    for (TextMeshTyper* typer : driver.Find(std::string(kScene) + "/LifeStories")
                                    ->GetComponentsInChildren<TextMeshTyper>(true))
        typer->timeBetweenCharactersSet = 1000;
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    const auto* page =
        driver.FindComponent<EpilogueCharacter>(std::string(kScene) + "/LifeStories/Page1");
    ASSERT_NE(page, nullptr);
    // The timeout, plus 0.05 seconds of reading time per character, plus 2 seconds of slack. With
    // a timeout of 10 and 400 characters that is 10 + 20 + 2 = 32 seconds, or 960 frames.
    const double limit = page->typingTimeout + 0.05 * page->StoryText().size() + 2;
    EXPECT_TRUE(driver.RunUntil([&] { return Shown(std::string(kScene) + "/LifeStories/Page2"); },
                                static_cast<int>(limit * kFramesPerSecond)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "never finished typing"));
}

TEST_F(EpiloguePlayTest, anEndingOutsideTheTableShowsTheFailurePage) {
    DataController& run = StartRun();
    // 9 is no ending the table knows. The page must fall back on the failure text and go on as for
    // a lost run: same chapter, then the life stories.
    run.SetEnding(static_cast<Ending>(9));
    VOVER_Scene::Load(VOVER_Scene::Epilogue);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_EQ(PageText(1), Story(ID::ChapterEnd_ch1) + "\n\n" + Story(ID::ChapterEnd_failure_ch1));
    EXPECT_EQ(PageText(1).find("UNDEFINED"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for 9"));
    EXPECT_EQ(run.Chapter(), Chapter::Chapter1) << "nothing moves on";
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    EXPECT_TRUE(Shown(std::string(kScene) + "/LifeStories/Page1"));
}

TEST_F(EpiloguePlayTest, aChapterEndSaveThatCannotBeWrittenIsToldAndTheRunGoesOn) {
    DataController& run = StartRun();
    // A file where the save folder belongs: nothing can be written into it.
    std::string folder = SaveGameSerialiser::SlotFolderPath(0);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The slashes had to come off first: the parent of "a/b/" is "a/b", which would create the
    // very folder that has to be missing, while the parent of "a/b" is "a".
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is checked.
    std::ofstream(folder) << "in the way";
    ASSERT_TRUE(std::filesystem::is_regular_file(folder));
    run.gameSystemData.supportGoal = 10;
    run.gameSystemData.SetSupporter(40);
    run.week = run.finalTurn;
    run.EndChapter();
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    // The run moves on although nothing was saved; the failure shows only as a note on the page.
    EXPECT_EQ(run.Chapter(), Chapter::Chapter2);
    const std::string note = std::string(kScene) + "/ChapterEnd1/SaveFailed/Text";
    EXPECT_TRUE(Shown(note));
    EXPECT_EQ(TextAt(note), Controller().saveFailedText);
    EXPECT_NE(Controller().saveFailedText.front(), '(');
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    EXPECT_TRUE(RunFor("IntroCh2", 2));
    // Frees the path again so that the slot can have its folder.
    std::filesystem::remove(folder);
}

TEST_F(EpiloguePlayTest, aChapterOutsideTheFourEndsTheRunWithTheLifeStories) {
    DataController& run = StartRun();
    // There is no page for chapter 6, so even the ending that normally continues has to go
    // straight to the life stories, with an error logged and no save written.
    run.gameSystemData.gameChapter = static_cast<Chapter>(6);
    run.SetEnding(Ending::Continue);
    VOVER_Scene::Load(VOVER_Scene::Epilogue);
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_TRUE(Shown(std::string(kScene) + "/LifeStories/Page1"));
    for (int c = 1; c <= 4; ++c)
        EXPECT_FALSE(Shown(std::string(kScene) + "/ChapterEnd" + std::to_string(c)));
    EXPECT_TRUE(SaveFiles().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No chapter-end page for chapter index 6"));
}

TEST_F(EpiloguePlayTest, aWonLastChapterGoesOnIntoTheOutroUnsaved) {
    DataController& run = StartRun();
    run.PrepareChapter(Chapter::Chapter4);
    run.week = run.finalTurn + 1;
    run.EndChapter();
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_EQ(Controller().usedEnding, Ending::Continue);
    EXPECT_EQ(PageText(4), Story(ID::ChapterEnd_ch4) + "\n\n" + Story(ID::ChapterEnd_success_ch4));
    // Unlike a win in chapter 1, this one leaves no save, and Continue leads to the outro, not to
    // another chapter's intro.
    EXPECT_TRUE(SaveFiles().empty());
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd4/Continue"));
    EXPECT_TRUE(RunFor("Outro", 2));
}

// A group with nobody left in it is dissolved, and that is a lost run, not a chapter won.
TEST_F(EpiloguePlayTest, aGroupWithNobodyLeftHasLostItsChapter) {
    DataController& run = StartRun();
    // A goal of 0 is met by any number of supporters, so the defeat can come only from the empty
    // group.
    run.gameSystemData.supportGoal = 0;
    run.allMemberData.clear();
    run.StartNewWeek();
    ASSERT_TRUE(ReachScene(kScene));
    driver.Step(2);
    EXPECT_EQ(Controller().usedEnding, Ending::GameOver_Failure);
    EXPECT_EQ(run.Chapter(), Chapter::Chapter1);
    EXPECT_TRUE(SaveFiles().empty());
    ASSERT_TRUE(driver.Click(std::string(kScene) + "/ChapterEnd1/Continue"));
    // With no members there are no stories to wait for, so the summary's button is sought right
    // after Continue.
    ToSummary();
}

struct MemorialCase {
    const char* name;
    keys::ActionKey mission;
    // Whether the test takes away the picture belonging to shownText before the memorial is due.
    bool pictureRemoved;
    // The text the summary must contain. Its enum name is also the name of the picture object
    // under Memorial.
    ID shownText;
    const char* logged;
};

void PrintTo(const MemorialCase& c, std::ostream* out) { *out << c.name; }

class MemorialTest : public EpiloguePlayTest, public ::testing::WithParamInterface<MemorialCase> {};

TEST_P(MemorialTest, theSummaryAlwaysHasAMemorialPicture) {
    const MemorialCase& c = GetParam();
    DataController& run = StartRun();
    ProgressTracker::instance->playthroughProgress.lastLeaderMission = c.mission;
    run.SetEnding(Ending::GameEnd_Outro);
    VOVER_Scene::Load(VOVER_Scene::Epilogue);
    ASSERT_TRUE(ReachScene(kScene));
    // One step builds the summary but leaves the memorial still to come, so a picture removed now
    // is gone when it is looked up.
    driver.Step();
    if (c.pictureRemoved) {
        engine::GameObject* picture = driver.Find(std::string(kScene) + "/Summary/Memorial/" +
                                                  engine::Enum<ID>::Name(c.shownText));
        ASSERT_NE(picture, nullptr);
        // Removes the object at once, not at the end of the frame, so the lookup cannot still find
        // it.
        engine::DestroyImmediate(picture);
    }
    driver.AdvanceSeconds(1.2);
    EXPECT_NE(TextAt(std::string(kScene) + "/Summary/Story").find(Story(c.shownText)),
              std::string::npos);
    // Both cases end on this picture. For FROZEN_LIGHTNING only the picture falls back and the
    // text stays the mission's own; for NO_ACTION text and picture are both GroupSum_NOTHING.
    EXPECT_TRUE(Shown(std::string(kScene) + "/Summary/Memorial/GroupSum_NOTHING"));
    EXPECT_TRUE(log.Contains(c.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Memorials, MemorialTest,
    ::testing::Values(MemorialCase{"PictureMissing", keys::ActionKey::FROZEN_LIGHTNING, true,
                                   ID::GroupSumUp_FROZEN_LIGHTNING,
                                   "Epilogue\tNo Picture found: GroupSumUp_FROZEN_LIGHTNING"},
                      MemorialCase{"MissionWithoutMemorial", keys::ActionKey::NO_ACTION, false,
                                   ID::GroupSum_NOTHING,
                                   "GroupStory\tNo final GroupStory for: NO_ACTION"}),
    [](const ::testing::TestParamInfo<MemorialCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
