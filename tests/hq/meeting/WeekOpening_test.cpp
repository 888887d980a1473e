/*
 * Plays the opening of a week from the chapter scene into the headquarter, on to the map and back,
 * and checks that its effects come once and are not repeated. A parameterised test sends five ways
 * of arriving through one path and compares morale, meeting, removal, threat and saves with a
 * table row. A second test writes a save through that opening, loads it and plays on into the next
 * week. Both depend on static state, the serialiser's loadingState and the controllers' instance
 * references, so the entry has to be prepared before the scene is entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

#include "HeadquarterFixture.h"
#include "engine/core/GameObject.h"
#include "narrative/MemberEventController.h"
#include "perks/PerkVisualisationController.h"

namespace {

using SavePoint = SaveGameSerialiser::SavePoint;

// NoEvent has no branch of its own in the test: it is the plain path, against which the entries
// with extra preparation can be read.
enum class Entry {
    FreshWeek,
    ResumedFromOpeningSave,
    PerkScreenReturns,
    NoEvent,
    NoEventController
};

// The flags are compared for equality, so false demands that the effect stays away. The decline is
// measured across the entry into the chapter scene, the removal and the rise after the headquarter
// has been visited.
struct OpeningCase {
    const char* name;
    Entry entry;
    bool decline;
    bool meeting;
    bool removal;
    bool rise;
    int saves;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class WeekOpeningTest : public HeadquarterFixture,
                        public ::testing::WithParamInterface<OpeningCase> {};

// A missing meeting does not cancel the rest of the opening: the rows without one still expect
// decline, removal, rise and one save. The resumed row expects none of it, because the save it
// stands for already holds the results.
const OpeningCase kOpenings[] = {
    {"FreshWeek", Entry::FreshWeek, true, true, true, true, 1},
    {"ResumedFromOpeningSave", Entry::ResumedFromOpeningSave, false, false, false, false, 0},
    {"PerkScreenReturnsTwice", Entry::PerkScreenReturns, true, false, true, true, 1},
    {"NoEvent", Entry::NoEvent, true, false, true, true, 1},
    {"NoEventController", Entry::NoEventController, true, false, true, true, 1},
};

}  // namespace

TEST_P(WeekOpeningTest, theFirstVisitOpensTheWeekOnceAndTheMapFollows) {
    const OpeningCase& c = GetParam();
    DataController& run = StartRun(5, c.entry == Entry::FreshWeek);
    // With two members or more, the group is not empty once the last one has been taken out.
    ASSERT_GE(run.GroupSize(), 2);
    // This shared pointer keeps the member alive after the run lets go of it, so the search
    // further down compares with a valid object.
    const std::shared_ptr<MemberData> leaving = run.allMemberData.back();
    run.AddMemberToBeRemovedThisTurn(leaving);
    if (c.entry == Entry::NoEventController) {
        ASSERT_TRUE(MemberEventController::instance);
        // The controller has to be gone before the scene is entered, so that the headquarter meets
        // its absence and logs the error expected below.
        engine::DestroyImmediate(MemberEventController::instance.Get());
    }
    if (c.entry == Entry::ResumedFromOpeningSave)
        SaveGameSerialiser::loadingState = SavePoint::AfterWeekOpeningEvents;
    const int morale = run.GetMoraleValue();

    ASSERT_TRUE(EnterChapterScene());
    EXPECT_EQ(run.GetMoraleValue() != morale, c.decline);
    // The threat is read after the chapter scene is entered and before the headquarter is, so a
    // rise found later belongs to the headquarter's part of the opening.
    const int threat = ThreatSum();
    ASSERT_TRUE(ToHeadquarter());
    HQ_HeadQuarterController* hq = Headquarter();
    ASSERT_NE(hq, nullptr);
    EXPECT_EQ(hq->InkActive(), c.meeting);
    EXPECT_EQ(log.Contains("Play Meeting"), c.meeting);
    if (c.meeting) {
        EXPECT_FALSE(driver.Find("ChapterCanvas/Headquarter/ToCityMap")->ActiveSelf())
            << "the way to the map waits for the meeting's end";
        EXPECT_EQ(SavesWritten(), 0) << "the save comes after the meeting";
        ASSERT_TRUE(PlayMeetingThrough());
        // The expected line is built from the identifier of the event the headquarter holds, so an
        // outcome logged for a different event would not pass.
        EXPECT_TRUE(log.Contains(
            "+++ " + engine::Enum<keys::MemberEventKey>::Name(hq->memberEvent.identifier) +
            " +++ APPLIED OUTCOME: "));
    }
    if (c.entry == Entry::PerkScreenReturns) {
        int left = 0;
        PerkVisualisationController::Left.Subscribe([&left] { ++left; });
        for (int visit = 1; visit <= 2; ++visit) {
            hq->StartPerkScreen();
            ASSERT_TRUE(driver.RunUntil(
                [&] {
                    // Both conditions are needed: the count shows that the screen was left, the
                    // second that its scene is unloaded. Without the second, the next visit could
                    // begin while the old scene is still there.
                    return left == visit &&
                           !engine::SceneManager::GetSceneByName(VOVER_Scene::Screen_UsablePerks)
                                .IsLoaded();
                },
                600));
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Scene to unload is invalid"));
    }
    if (c.entry == Entry::NoEventController) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NO MEMBER EVENT CONTROLLER FOUND"));
    }
    // The search compares pointers, so it asks for this very member and not for one with equal
    // data.
    const bool stillInGroup = std::find(run.allMemberData.begin(), run.allMemberData.end(),
                                        leaving) != run.allMemberData.end();
    EXPECT_EQ(!stillInGroup, c.removal);
    EXPECT_EQ(ThreatSum() > threat, c.rise);
    // For the fresh week this count was still 0 before the meeting was played and is 1 here, which
    // places the save after the outcome.
    EXPECT_EQ(SavesWritten(), c.saves);
    EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::Done);

    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    EXPECT_TRUE(CityMapController::MapVisible());
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/ToHeadquarter"));
    driver.Step(2);
    EXPECT_EQ(SavesWritten(), c.saves) << "a later visit of the week only turns the camera";
    EXPECT_FALSE(hq->InkActive());
}

// GoogleTest accepts letters, digits and underscores in these suffixes, so the names in the table
// have to do without spaces and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Openings, WeekOpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadquarterFixture, loadingTheOpeningSaveSkipsTheOpeningOnceAndTheNextWeekOpensNormally) {
    // Started with false, this opening has no meeting to play through, so the save is already
    // written when the headquarter has been reached.
    DataController& run = StartRun(5, false);
    ASSERT_TRUE(EnterChapterScene());
    ASSERT_TRUE(ToHeadquarter());
    ASSERT_EQ(SavesWritten(), 1);
    const std::string name = run.LastSaveGame();
    ASSERT_FALSE(name.empty());
    const int moraleSaved = run.GetMoraleValue();
    const int threatSaved = ThreatSum();

    // The old controller's address serves for comparison. Without it the wait could end at once on
    // the controller of the scene that is being left.
    CityMapController* playedWeek = CityMapController::instance.Get();
    ASSERT_TRUE(SaveGameSerialiser::instance->Load(name));
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            return CityMapController::instance && CityMapController::instance.Get() != playedWeek &&
                   Scene() == "Game_Ch01";
        },
        120));
    driver.Step(2);
    // The run is fetched again from the instance after loading, and the checks from here on use
    // this reference and no longer the earlier one.
    DataController& loaded = *DataController::instance.Get();
    // Member events are allowed again before the visit, so a missing meeting is owed to the loaded
    // state and not to the debug switch.
    loaded.debugMode.disableMemberEvents = false;
    EXPECT_EQ(loaded.GetMoraleValue(), moraleSaved) << "no second decline";
    ASSERT_TRUE(ToHeadquarter());
    EXPECT_FALSE(Headquarter()->InkActive()) << "no event after loading";
    EXPECT_EQ(ThreatSum(), threatSaved) << "no second rise";
    EXPECT_EQ(SavesWritten(), 1) << "no second save";
    EXPECT_EQ(SaveGameSerialiser::loadingState, SaveGameSerialiser::SavePoint::Done);

    // Raising the week by hand and entering the scene again takes the place of playing a whole
    // turn. The count then goes from 1 to 2 saves, one for each opened week.
    loaded.week = 6;
    const int moraleBefore = loaded.GetMoraleValue();
    ASSERT_TRUE(EnterChapterScene());
    EXPECT_NE(loaded.GetMoraleValue(), moraleBefore) << "the next week declines again";
    ASSERT_TRUE(ToHeadquarter());
    EXPECT_TRUE(Headquarter()->InkActive()) << "and has its meeting";
    ASSERT_TRUE(PlayMeetingThrough());
    EXPECT_EQ(SavesWritten(), 2);
}
