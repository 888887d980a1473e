/*
 * Feeds a small condition table and a bonus table to a ProgressTracker and checks which rows it
 * keeps, what it counts and which perks it activates. PerkFixture does the setup for the tests
 * that need a tracker: tables first, then loader, controller and tracker, and Initialise once the
 * tables have arrived. Tests push gains and missions in through the static Track calls, or
 * activate a perk directly, and read the result from the tracker's public records. Rejected rows
 * and refused calls leave log entries, so the captured log is checked alongside the records.
 */
#include <gtest/gtest.h>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/ProgressTracker.h"
#include "support/TestWorld.h"

namespace {

using Perk = keys::PerkKey;
using Item = ItemData::ItemKey;

// A semicolon inside a cell joins keys whose counts are added together, while Condition_2 is a
// second cell that must be met as well. MoneyPatron and Foreman share the threshold of 100 so that
// one gain unlocks two rows. The Inspector, NoSuchPerk and Landlord rows each carry something the
// reader has to turn down.
const char* kConditions =
    "ID,Used,Condition_1,Required_1,Condition_2,Required_2\n"
    "MoneyPatron,,GainedItem-MONEY,100,,\n"
    "BooksExile,,GainedItem-BOOKS;GainedItem-PAPER,40,,\n"
    "Journalist,,GainedItem-LEAFLETS,10,GainedItem-PAPER,30\n"
    "Inspector,Cut,GainedItem-MONEY,1,,\n"
    "Foreman,,GainedItem-MONEY,100,,\n"
    "NoSuchPerk,,GainedItem-MONEY,1,,\n"
    "Landlord,,GainedItem-NOTHING,1,Bogus-MONEY,1\n"
    "HonorableMan,,ActionSuccess-BUY_PAPER,2,,\n";

// A perk can be activated without a bonus: Foreman loses its row here to the unknown item, and
// General, used further down, has no row at all.
const char* kBonuses =
    "ID,BonusType,BonusKey,Amount,Gender,Contact_SurName,Contact_LastName\n"
    "MoneyPatron,Item,MONEY,150,female,Adele,Wiesner\n"
    "BooksExile,Item,BOOKS,10,,,\n"
    "Journalist,Finish,BUY_PAPER;NO_SUCH_ACTION,1,male,Egon,Lueders\n"
    "Foreman,Item,NO_SUCH_ITEM,1,,,\n"
    "Landlord,NONE,,0,,,\n"
    "HighUp,Unreadable,,0,,,\n";

struct PerkFixture {
    TestWorld world;
    DataController* controller = nullptr;
    ProgressTracker* tracker = nullptr;
    // Members are built before the constructor body runs, so the capture is already listening when
    // the tables are read.
    engine::LogCapture log;

    PerkFixture() {
        engine::Random::InitState(5);
        world.PutDataTable("PerkAndAchievementConditions", kConditions);
        world.PutDataTable("PerkBonusData", kBonuses);
        world.AddLoader();
        controller = world.AddController();
        engine::GameObject* object = engine::GameObject::Create("Tracker");
        tracker = object->AddComponent<ProgressTracker>();
        auto* generator = object->AddComponent<CharacterGeneratorSVG>();
        // With one name in each pool the generated contact is predictable: whichever gender is
        // drawn, the surname is Ida.
        generator->surnames_male = generator->surnames_female = {"Ida"};
        generator->lastnames = {"Kern"};
        generator->occupations = {MemberData::Occupation::Worker};
        controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
        // The tables do not arrive at once, so the driver runs until they are loaded; Initialise
        // below needs them to be there.
        world.driver.RunUntil(
            [&] { return AssetBundleManager::assetBundleManagerInstance->AllDataTablesLoaded(); },
            10);
        ProgressTracker::Initialise();
    }

    // Refers to the live record, so a later call shows what the Track calls in between have added.
    const std::vector<Perk>& Active() const { return tracker->playthroughProgress.activePerks; }
};

TEST(PerkTablesTest, RowsLeftOutOrKeptAsTheTablesSay) {
    PerkFixture f;
    const auto& conditions = f.tracker->perkData.perkConditions;
    EXPECT_EQ(conditions.count(Perk::Inspector), 0u) << "Cut rows are left out";
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Warning, "Perk\tNot in PerkKey-Enum: 'NoSuchPerk'"));
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Warning, "Landlord contains unknown ItemKey: NOTHING"));
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error,
                               "Landlord: Condition not in ConditionType-Enum: 'Bogus'"));
    // Two filled cells have to stay two sub-conditions. The size is asserted because a lost cell
    // would let the perk unlock on half its requirement.
    ASSERT_EQ(conditions.at(Perk::Journalist)->subConditions.size(), 2u);

    const auto& bonuses = f.tracker->perkData.perkBonus;
    EXPECT_EQ(bonuses.count(Perk::Foreman), 0u) << "an unknown item leaves the row out";
    EXPECT_EQ(bonuses.count(Perk::Landlord), 0u) << "type NONE leaves the row out";
    ASSERT_EQ(bonuses.count(Perk::HighUp), 1u) << "an unreadable type keeps an empty bonus";
    EXPECT_EQ(bonuses.at(Perk::HighUp)->bonusType, PerkBonus::BonusType::NONE);
    EXPECT_EQ(bonuses.at(Perk::Journalist)->actionToken,
              std::vector<keys::ActionKey>{keys::ActionKey::BUY_PAPER})
        << "an unknown token is left out";
    EXPECT_EQ(bonuses.at(Perk::MoneyPatron)->fixGender, MemberData::Gender::female);
    EXPECT_EQ(bonuses.at(Perk::MoneyPatron)->contactLastName, "Wiesner");
}

TEST(PerkTablesTest, GainsUnlockOncePerRunInTableOrder) {
    PerkFixture f;
    ProgressTracker::Track(Item::MONEY, 99);
    EXPECT_TRUE(f.Active().empty());
    // 99 + 1 = 100 meets the requirement exactly, so reaching the number is enough and exceeding
    // it is not needed.
    ProgressTracker::Track(Item::MONEY, 1);
    // Both rows are met by the same gain, so their order in the table decides the order of
    // activation.
    EXPECT_EQ(f.Active(), (std::vector<Perk>{Perk::MoneyPatron, Perk::Foreman}));
    ProgressTracker::Track(Item::MONEY, 500);
    EXPECT_EQ(f.Active().size(), 2u) << "fulfilled conditions leave the registry";
    // 99 + 1 + 500 = 600: counting goes on after the conditions that needed the item are gone.
    EXPECT_EQ(f.tracker->playthroughProgress.itemsGained[Item::MONEY], 600);
    EXPECT_EQ(f.tracker->overallProgress.itemsGained[Item::MONEY], 600);
    EXPECT_EQ(f.tracker->chapterProgress.itemsGained[Item::MONEY], 600);
}

TEST(PerkTablesTest, SucceededMissionsCountInEveryRecordAndUnlockTheirPerk) {
    PerkFixture f;
    // The row is filled by hand with one key for each of the three mission counters, and the
    // mission type that feeds lastLeaderMission.
    auto row = std::make_shared<ActionData>();
    row->actionKey = keys::ActionKey::BUY_PAPER;
    row->category = keys::CategoryKey::BUY_GENERAL;
    row->actionType = keys::ActionType::BUY_PAPER;
    row->missionType = ActionData::MissionType::Leader;
    auto* mission = engine::GameObject::Create("Mission")->AddComponent<ActionObject>();
    mission->actionData = row;

    // The first success makes the count 1 of the required 2, so no perk may appear until the same
    // mission is tracked again.
    ProgressTracker::Track(*mission);
    EXPECT_TRUE(f.Active().empty());
    ProgressTracker::Track(*mission);
    EXPECT_EQ(f.Active(), std::vector<Perk>{Perk::HonorableMan});
    for (const ProgressTracker::ProgressData* record :
         {&f.tracker->playthroughProgress, &f.tracker->overallProgress,
          &f.tracker->chapterProgress}) {
        EXPECT_EQ(record->actionFullfilled.at(keys::ActionKey::BUY_PAPER), 2);
        EXPECT_EQ(record->categoryFullfilled.at(keys::CategoryKey::BUY_GENERAL), 2);
        EXPECT_EQ(record->actionTypesFullfilled.at(keys::ActionType::BUY_PAPER), 2);
    }
    EXPECT_EQ(f.tracker->chapterProgress.lastLeaderMission, keys::ActionKey::BUY_PAPER);
    // The counters go into all three records, but the last leader mission does not reach the
    // overall one, which keeps NONE.
    EXPECT_EQ(f.tracker->overallProgress.lastLeaderMission, keys::ActionKey::NONE);
}

TEST(PerkTablesTest, EitherCellsAddUpAndBothCellsMustBeMet) {
    PerkFixture f;
    // 25 paper is short of both cells that count it: 40 for BooksExile and 30 for Journalist.
    ProgressTracker::Track(Item::PAPER, 25);
    EXPECT_TRUE(f.Active().empty());
    // 25 paper + 15 books = 40, although neither item reaches 40 alone.
    ProgressTracker::Track(Item::BOOKS, 15);
    EXPECT_EQ(f.Active(), std::vector<Perk>{Perk::BooksExile});
    // The leaflet cell is met here with 10 of 10, while paper still stands at 25 of 30. The 5
    // further down complete it, and the leaflet cell met earlier must still count then.
    ProgressTracker::Track(Item::LEAFLETS, 10);
    EXPECT_FALSE(ProgressTracker::IsPerkActive(Perk::Journalist)) << "the paper cell is still open";
    ProgressTracker::Track(Item::PAPER, 5);
    EXPECT_TRUE(ProgressTracker::IsPerkActive(Perk::Journalist));
}

TEST(PerkTablesTest, ActivationFillsTheChaptersUnusedBonusesAndMakesContacts) {
    PerkFixture f;
    f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    // Activating directly skips the counts, so no item or mission is needed to put these perks
    // into the chapter's list.
    f.tracker->ActivatePerkCurrentChapter(Perk::BooksExile);
    f.tracker->ActivatePerkCurrentChapter(Perk::MoneyPatron);
    f.tracker->ActivatePerkCurrentChapter(Perk::General);
    f.tracker->ActivatePerkCurrentChapter(Perk::BooksExile);
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Warning, "Perks\tTried to activate BooksExile twice.\n"));
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning,
                               "Perk\tGeneral: Called Generic Contact without bonus"));
    const auto& progress = f.tracker->playthroughProgress;
    EXPECT_EQ(progress.activePerks,
              (std::vector<Perk>{Perk::BooksExile, Perk::MoneyPatron, Perk::General}));
    EXPECT_TRUE(progress.unappliedBonuses[0].empty());
    // Chapter2 uses slot 1, as the slots count from zero. General is active but missing here
    // because it has no bonus to use, and the refused second call adds no duplicate.
    EXPECT_EQ(progress.unappliedBonuses[1],
              (std::vector<Perk>{Perk::BooksExile, Perk::MoneyPatron}));
    // The BooksExile bonus row names nobody, so a person is generated and kept in the run's record
    // under the perk's key.
    ASSERT_EQ(progress.genericContacts.count(Perk::BooksExile), 1u);
    EXPECT_EQ(progress.genericContacts.count(Perk::MoneyPatron), 0u)
        << "a fixed contact needs no person";
    std::shared_ptr<PerkBonus> bonus;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::BooksExile, bonus));
    EXPECT_EQ(bonus->GenericContact(), progress.genericContacts.at(Perk::BooksExile));
    EXPECT_EQ(bonus->contactSurName, "Ida");

    // A loaded run brings its contact along; the bonus uses that person, not a new one.
    auto saved = progress.genericContacts.at(Perk::BooksExile);
    // Replacing the record also drops its contacts, and progress refers to that same record, so
    // the person had to be taken out beforehand.
    f.tracker->playthroughProgress = ProgressTracker::ProgressData{};
    f.tracker->playthroughProgress.genericContacts[Perk::BooksExile] = saved;
    f.tracker->GenericCandidateCheck(Perk::BooksExile);
    EXPECT_EQ(bonus->GenericContact(), saved);
}

// A bare world without controller or tracker: the static calls must cope with a missing instance,
// and a bonus lookup reports false instead of failing.
TEST(PerkTablesTest, WithoutATrackerNothingIsCounted) {
    TestWorld world;
    engine::LogCapture log;
    ProgressTracker::Initialise();
    ProgressTracker::Track(Item::MONEY, 10);
    std::shared_ptr<PerkBonus> bonus;
    EXPECT_FALSE(ProgressTracker::GetPerkBonus(Perk::MoneyPatron, bonus));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Progress\t No ProgressTracker-Instance found!\n"));
}

}  // namespace
