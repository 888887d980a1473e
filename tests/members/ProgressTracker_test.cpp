/*
 * Follows the ProgressTracker through a whole run: activating perks, announcing contacts, using up
 * bonuses, starting a new run, changing language, and saving and loading. TrackerFixture extends
 * PerkWorld with its own tables and notes each announced contact title. Tests feed the tracker
 * through the static Track calls and look at its records, which differ in lifetime: the
 * playthrough record is reset by NewPlayThrough and travels in the save, while the overall record
 * keeps counting. The conditions still open form a registry of their own, so after a reset or a
 * load it has to fit the record again, and several tests check just that.
 */
#include "members/ProgressTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PerkWorld.h"
#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Yaml.h"

namespace {

using Perk = keys::PerkKey;
using Item = ItemData::ItemKey;
using Type = keys::PerkConditionType;

// Money 100 unlocks the patron; the either cell adds books and paper; the journalist needs both
// a printing count and a leaflet gain; three perks listen to one recruiting mission.
const char* kConditions =
    "ID,Used,Condition_1,Required_1,Condition_2,Required_2\n"
    "MoneyPatron,,GainedItem-MONEY,100,,\n"
    "BooksExile,,GainedItem-BOOKS;GainedItem-PAPER,40,,\n"
    "Journalist,,GainedItem-LEAFLETS,10,GainedItem-PAPER,30\n"
    "SmallShopOwner,,ActionSuccess-FIND_MEMBER,1,,\n"
    "Foreman,,ActionType-FIND_MEMBER,1,,\n"
    "SupporterUnion,,Category-RECRUIT,1,,\n"
    "Landlord,,Category-RECRUIT;ActionType-FIND_MEMBER,1,,\n"
    "HighUp,,GainedItem-MONEY,lots,,\n"
    "General,,GainedItem-MONEY,1,GainedItem-PAPER,\n";

// The rows for SmallShopOwner and Foreman hold unreadable values on purpose: one keeps its single
// known token, the other is dropped for its amount. Landlord and General have no row, so
// activating them offers no bonus.
const char* kBonuses =
    "ID,BonusType,BonusKey,Amount,Gender,Contact_SurName,Contact_LastName\n"
    "MoneyPatron,Item,MONEY,150,female,Adele,Wiesner\n"
    "BooksExile,Item,BOOKS,10,,,\n"
    "Journalist,MoraleBoost,,5,male,Egon,Lueders\n"
    "SupporterUnion,MoraleBoost,,10,male,Gustav,Pahl\n"
    "SmallShopOwner,Finish,NO_SUCH;BUY_PAPER;ALSO_NOT,1,male,Hans,Ebert\n"
    "Foreman,Item,PAPER,many,,,\n";

// Columns are separated by tabs, unlike the comma tables above. SupporterUnion has a bonus but no
// line here, which the title test relies on. The {He1} mark stays as it is in the stored
// description.
const char* kEnglishTexts =
    "ID\tEnglish(m)\tEnglish(f)\tDescription\n"
    "MoneyPatron\tPatron\tPatroness\t{He1} pays.\n"
    "BooksExile\tBookseller\tBookwoman\t{He1} lends.\n"
    "Journalist\tReporter\tReporter\t{He1} writes.\n"
    "General\tGeneral\tGeneral\tNo bonus row.\n";

// Collects the announcements in the order in which they are raised, so a test can match them to
// its Track calls by index.
struct TrackerFixture : PerkWorld {
    std::vector<std::string> announced;

    explicit TrackerFixture(const char* englishTexts = kEnglishTexts)
        : PerkWorld(kConditions, kBonuses, englishTexts) {
        ProgressTracker::ContactFound.Subscribe(
            [this](const std::string& entry, const std::shared_ptr<PerkBonus>&) {
                announced.push_back(entry);
            });
    }

    // Fills just the three keys that mission conditions look at; a test that needs a mission type
    // sets it on the returned object.
    ActionObject& Mission(keys::ActionKey key, keys::CategoryKey category, keys::ActionType type) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->category = category;
        row->actionType = type;
        auto* mission = engine::GameObject::Create("Mission")->AddComponent<ActionObject>();
        mission->actionData = row;
        return *mission;
    }
    // One mission that matches an action, a category and a type condition at the same time.
    ActionObject& Recruiting() {
        return Mission(keys::ActionKey::FIND_MEMBER, keys::CategoryKey::RECRUIT,
                       keys::ActionType::FIND_MEMBER);
    }
};

TEST(ProgressTrackerTest, OneMissionActivatesItsPerksCategoryFirstThenTypeThenAction) {
    TrackerFixture f;
    // The category check activates SupporterUnion and Landlord in table order, the type check adds
    // Foreman and meets Landlord again, and the action check adds SmallShopOwner. The second
    // meeting must end in a warning and not in a second entry.
    ProgressTracker::Track(f.Recruiting());
    // Landlord's either cell is met by the category check and again by the type check.
    EXPECT_EQ(f.Active(), (std::vector<Perk>{Perk::SupporterUnion, Perk::Landlord, Perk::Foreman,
                                             Perk::SmallShopOwner}));
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Warning, "Perks\tTried to activate Landlord twice.\n"));
    // These lists hold work collected during a check and must be empty when Track returns, or the
    // next call would find leftovers.
    EXPECT_TRUE(f.tracker->readyToActivate.empty());
    EXPECT_TRUE(f.tracker->toBeDeleted_ConditionAsString.empty());
    EXPECT_TRUE(f.tracker->toBeDeleted_SubCondition.empty());
}

TEST(ProgressTrackerTest, ActivationAnnouncesTheContactWithItsGenderedTitle) {
    TrackerFixture f;
    // The fixed contact is female, so the title comes from the English(f) column.
    ProgressTracker::Track(Item::MONEY, 100);
    ProgressTracker::Track(Item::BOOKS, 40);
    ASSERT_EQ(f.announced.size(), 2u);
    EXPECT_EQ(f.announced[0], "Patroness");
    std::shared_ptr<PerkBonus> books;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::BooksExile, books));
    ASSERT_TRUE(books->GenericContact());
    // This contact is generated, so the gender is not fixed by the table; the expected title is
    // chosen from the person that was drawn.
    const bool female = books->GenericContact()->gender == MemberData::Gender::female;
    EXPECT_EQ(f.announced[1], female ? "Bookwoman" : "Bookseller");
    EXPECT_EQ(books->description, "{He1} lends.");
}

TEST(ProgressTrackerTest, UnusedBonusesStayOfferedUntilTheirUseSucceeds) {
    TrackerFixture f;
    // The later chapter is filled first on purpose: the offers must come out by chapter and not by
    // time of activation.
    f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter3;
    f.tracker->ActivatePerkCurrentChapter(Perk::Journalist);
    f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
    f.tracker->ActivatePerkCurrentChapter(Perk::MoneyPatron);
    f.tracker->ActivatePerkCurrentChapter(Perk::General);

    EXPECT_EQ(ProgressTracker::AvailablePerkBonuses(),
              (std::vector<Perk>{Perk::MoneyPatron, Perk::Journalist}))
        << "chapter 1 first; a perk without bonus row offers nothing";
    std::vector<std::shared_ptr<PerkBonus>> all = f.tracker->GetBonuses(nullptr);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->key, Perk::MoneyPatron);
    // A given list keeps its own order, so Journalist comes first here although chapter order
    // would put MoneyPatron first. General drops out for want of a bonus.
    const std::vector<Perk> given{Perk::Journalist, Perk::General, Perk::MoneyPatron};
    std::vector<std::shared_ptr<PerkBonus>> some = f.tracker->GetBonuses(&given);
    ASSERT_EQ(some.size(), 2u) << "keys without a bonus are passed over";
    EXPECT_EQ(some[0]->key, Perk::Journalist);

    EXPECT_FALSE(f.tracker->ApplyPerkBonus(Perk::Journalist)) << "nothing to use it with";
    bool works = false;
    std::vector<Perk> tried;
    // The handler decides whether a use succeeds: ApplyPerkBonus returns its answer and takes the
    // perk off the offers just on true. It refers to local variables, so it must be cleared before
    // the test ends.
    ProgressTracker::activateBonus = [&](const std::shared_ptr<PerkBonus>& bonus) {
        tried.push_back(bonus->key);
        return works;
    };
    EXPECT_FALSE(f.tracker->ApplyPerkBonus(Perk::Journalist));
    EXPECT_EQ(ProgressTracker::AvailablePerkBonuses().size(), 2u) << "a failed use keeps it";
    works = true;
    EXPECT_TRUE(f.tracker->ApplyPerkBonus(Perk::Journalist));
    EXPECT_FALSE(f.tracker->ApplyPerkBonus(Perk::General));
    // Two entries, one for the failed and one for the successful use. General never got as far as
    // the handler.
    EXPECT_EQ(tried, (std::vector<Perk>{Perk::Journalist, Perk::Journalist}));
    EXPECT_EQ(ProgressTracker::AvailablePerkBonuses(), std::vector<Perk>{Perk::MoneyPatron});
    // MoneyPatron's bonus is still open. It was won in the current chapter 1, and that is enough
    // to make the answer false.
    EXPECT_FALSE(ProgressTracker::AllBoniFromOtherChaptersApplied());
    EXPECT_TRUE(f.tracker->ApplyPerkBonus(Perk::MoneyPatron));
    EXPECT_TRUE(ProgressTracker::AllBoniFromOtherChaptersApplied());
    // The handler is static and would outlive the locals it refers to, so it is taken away here.
    ProgressTracker::activateBonus = nullptr;
}

TEST(ProgressTrackerTest, ANewRunCanWinThePerksOfTheLastOneAgain) {
    TrackerFixture f;
    ProgressTracker::Track(Item::MONEY, 100);
    ASSERT_EQ(f.Active(), std::vector<Perk>{Perk::MoneyPatron});
    // A met condition leaves the registry, so the new run has to put it back besides clearing the
    // counts; otherwise the patron could not be won again.
    ProgressTracker::NewPlayThrough();
    EXPECT_TRUE(f.Active().empty());
    ProgressTracker::Track(Item::MONEY, 60);
    EXPECT_TRUE(f.Active().empty()) << "counts start again";
    // 60 + 40 = 100 within the new run. The overall count does not restart and stands at 100 + 60
    // + 40 = 200.
    ProgressTracker::Track(Item::MONEY, 40);
    EXPECT_EQ(f.Active(), std::vector<Perk>{Perk::MoneyPatron});
    EXPECT_EQ(f.tracker->overallProgress.itemsGained.at(Item::MONEY), 200);
}

TEST(ProgressTrackerTest, TheLastLeaderMissionAndArrestsBelongToTheRun) {
    TrackerFixture f;
    ActionObject& leader = f.Recruiting();
    leader.actionData->missionType = ActionData::MissionType::Leader;
    ProgressTracker::Track(leader);
    ProgressTracker::Track_PlayerArrest();
    ProgressTracker::Track_PlayerArrest();
    std::vector<int> heard;
    // Subscribed after two arrests, so just the third is heard, and it brings the running total of
    // 3 and not an increment.
    ProgressTracker::ArrestedStateTracked.Subscribe([&](int count) { heard.push_back(count); });
    ProgressTracker::Track_PlayerArrest();
    EXPECT_EQ(heard, std::vector<int>{3});
    EXPECT_EQ(ProgressTracker::LastSpectacularAction(), keys::ActionKey::FIND_MEMBER);
    // The run forgets its last leader mission and its arrests, while the overall record keeps the
    // 3.
    ProgressTracker::NewPlayThrough();
    EXPECT_EQ(ProgressTracker::LastSpectacularAction(), keys::ActionKey::NONE);
    EXPECT_EQ(f.tracker->playthroughProgress.playerArrested, 0);
    EXPECT_EQ(f.tracker->overallProgress.playerArrested, 3);
}

TEST(ProgressTrackerTest, TheOverallRecordOutlivesSceneLoads) {
    TrackerFixture f;
    ProgressTracker::Track(Item::PAPER, 3);
    // Creating again must hand back the existing tracker; a second one would start with empty
    // records.
    EXPECT_EQ(ProgressTracker::CreateLongLived(), f.tracker) << "a second call keeps the first";
    engine::SceneManager::Register("TrackerTestScene", [](engine::Scene) {});
    engine::SceneManager::LoadScene("TrackerTestScene");
    f.world.driver.Step();
    f.world.driver.Step();
    // The pointer is compared before the tracker is read: had the scene load destroyed it, the
    // next line would touch a dead object.
    ASSERT_EQ(ProgressTracker::instance.Get(), f.tracker);
    EXPECT_EQ(f.tracker->overallProgress.itemsGained.at(Item::PAPER), 3);
}

TEST(ProgressTrackerTest, AGeneratedContactHasNoSpouseKeptNowhere) {
    TrackerFixture f;
    // Over a dozen draws the generator marries some of its grown-up people off.
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::InitState(seed);
        // An existing contact would be reused, so it is removed to force a new draw with each
        // seed.
        f.tracker->playthroughProgress.genericContacts.clear();
        f.tracker->GenericCandidateCheck(Perk::BooksExile);
        const auto& contact = f.tracker->playthroughProgress.genericContacts.at(Perk::BooksExile);
        ASSERT_TRUE(contact);
        // Just the contact is kept in the record, so a spouse would have no place there. The
        // status, the generated person and the ID have to agree, with -1 for no spouse.
        EXPECT_EQ(contact->familyStatus, MemberData::MaritalStatus::single) << seed;
        EXPECT_FALSE(contact->generatedSpouse) << seed;
        EXPECT_EQ(contact->spouseID, -1) << seed;
    }
}

TEST(PerkReaderTest, UnreadableAmountsAndTokensAreLeftOutWithAWarning) {
    TrackerFixture f;
    const auto& conditions = f.tracker->perkData.perkConditions;
    EXPECT_EQ(conditions.count(Perk::HighUp), 0u);
    // The first cell of this row is readable, yet the whole row goes: keeping half of it would
    // make the perk easier to win.
    EXPECT_EQ(conditions.count(Perk::General), 0u) << "an empty amount beside a condition";
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning, "HighUp: Required_1 'lots'"));
    // One coin would be enough for General's first cell, and also for HighUp if its unreadable
    // amount were taken as zero.
    ProgressTracker::Track(Item::MONEY, 1);
    EXPECT_FALSE(ProgressTracker::IsPerkActive(Perk::HighUp));
    EXPECT_FALSE(ProgressTracker::IsPerkActive(Perk::General));

    const auto& bonuses = f.tracker->perkData.perkBonus;
    // Just the bonus row is dropped. Foreman's condition stays in use, so the perk can still be
    // won without a reward.
    EXPECT_EQ(bonuses.count(Perk::Foreman), 0u);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning, "Foreman: Amount 'many'"));
    // The known token sits between two unknown ones, so reading must go on after a bad token and
    // must not stop at the first.
    EXPECT_EQ(bonuses.at(Perk::SmallShopOwner)->actionToken,
              std::vector<keys::ActionKey>{keys::ActionKey::BUY_PAPER});
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning, "Unknown ActionKey 'ALSO_NOT'"));
}

// maleTitle is expected for Journalist and femaleTitle for MoneyPatron, following the genders in
// the bonus table; warned tells whether a missing title column must be reported.
struct TextCase {
    const char* name;
    const char* table;
    const char* maleTitle;
    const char* femaleTitle;
    bool warned;
};

// GoogleTest finds this by the parameter's type and prints the name in messages; without it the
// struct would be shown as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PerkTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(PerkTextTest, TitlesComeFromTheirColumnsOrStayUnset) {
    const TextCase& c = GetParam();
    TrackerFixture f(c.table);
    std::shared_ptr<PerkBonus> reporter;
    std::shared_ptr<PerkBonus> patron;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::Journalist, reporter));
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::MoneyPatron, patron));
    EXPECT_EQ(reporter->UsedTitle(), c.maleTitle);
    EXPECT_EQ(patron->UsedTitle(), c.femaleTitle);
    EXPECT_EQ(f.log.Contains(engine::LogLevel::Warning, "Perk\tNo title column"), c.warned);
    // The union man has no text line: one reload, then his key in brackets for good.
    std::shared_ptr<PerkBonus> union_;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::SupporterUnion, union_));
    // Counted before the first look, so neither of the two looks below may add a log line.
    const size_t lines = f.log.Entries().size();
    EXPECT_EQ(union_->UsedTitle(), "(SupporterUnion)");
    EXPECT_EQ(union_->UsedTitle(), "(SupporterUnion)");
    EXPECT_EQ(f.log.Entries().size(), lines) << "read once for every record, not once per look";
}

// The three tables go from complete to useless: both columns present, a missing female column that
// falls back to the male title, and no usable column, which leaves the key in brackets. The last
// argument turns the case name into the test name, so names must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, PerkTextTest,
    testing::Values(TextCase{"English", kEnglishTexts, "Reporter", "Patroness", false},
                    TextCase{"OnlyMale",
                             "ID\tEnglish(m)\tDescription\n"
                             "Journalist\tReporter\tx\nMoneyPatron\tPatron\tx\n",
                             "Reporter", "Patron", true},
                    TextCase{"NoTitleColumns",
                             "ID\tGerman(m)\tGerman(f)\tDescription\n"
                             "Journalist\tReporter\tReporterin\tx\nMoneyPatron\tGoenner\tin\tx\n",
                             "(Journalist)", "(MoneyPatron)", true}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(PerkLanguageTest, ALanguageChangeRereadsTheTextsWhileTheTrackerIsEnabled) {
    TrackerFixture f;
    std::shared_ptr<PerkBonus> patron;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(Perk::MoneyPatron, patron));
    ASSERT_EQ(patron->UsedTitle(), "Patroness");
    // Replaces the table and loads the bundle again, which alone does not touch titles already
    // read; that takes the language event. The title goes into the female column because the
    // patron is a woman.
    auto newTexts = [&](const char* title) {
        f.world.PutLanguageTable("en", "Perk_en",
                                 std::string("ID\tEnglish(m)\tEnglish(f)\tDescription\n"
                                             "MoneyPatron\tx\t") +
                                     title + "\tx\n");
        AssetBundleManager::assetBundleManagerInstance->LoadLanguageAssetBundle(
            keys::Language::English);
    };
    newTexts("Benefactress");
    f.tracker->SetEnabled(false);
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_EQ(patron->UsedTitle(), "Patroness") << "a disabled tracker does not listen";
    // Enabling restores the listening, and the event is raised again because the first one went by
    // unheard.
    f.tracker->SetEnabled(true);
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_EQ(patron->UsedTitle(), "Benefactress");
}

TEST(PerkSaveTest, TheRunsRecordRoundTripsThroughTheSave) {
    TrackerFixture f;
    f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    ProgressTracker::Track(Item::MONEY, 100);
    ProgressTracker::Track(Item::BOOKS, 40);
    ProgressTracker::Track(f.Recruiting());
    ProgressTracker::Track_PlayerArrest();
    // A copy, since NewPlayThrough below empties the original.
    const ProgressTracker::ProgressData before = f.tracker->playthroughProgress;
    // The name is kept as text because loading builds the person anew, so the two can be compared
    // by content but not by identity.
    const std::string bookseller = before.genericContacts.at(Perk::BooksExile)->fullName();

    DataController_serialisation saved = f.controller->Serialise();
    std::string text;
    ASSERT_TRUE(engine::Yaml::Write(saved, text));
    // Wiping the run first means that the values checked below can come from nowhere but the
    // loaded text.
    ProgressTracker::NewPlayThrough();
    DataController_serialisation loaded;
    ASSERT_TRUE(engine::Yaml::Read(text, loaded));
    f.controller->Deserialise(loaded);

    const ProgressTracker::ProgressData& after = f.tracker->playthroughProgress;
    EXPECT_EQ(after.activePerks, before.activePerks);
    EXPECT_EQ(after.unappliedBonuses, before.unappliedBonuses);
    EXPECT_EQ(after.itemsGained, before.itemsGained);
    EXPECT_EQ(after.actionFullfilled, before.actionFullfilled);
    EXPECT_EQ(after.categoryFullfilled, before.categoryFullfilled);
    EXPECT_EQ(after.actionTypesFullfilled, before.actionTypesFullfilled);
    EXPECT_EQ(after.playerArrested, 1);
    ASSERT_TRUE(after.genericContacts.at(Perk::BooksExile));
    EXPECT_EQ(after.genericContacts.at(Perk::BooksExile)->fullName(), bookseller);

    // Meeting a saved perk's condition again is refused as a second activation.
    f.tracker->perkData.LoadConditions();
    // The conditions were just read again, so the patron's is open once more, and the loaded 100
    // plus this 1 meets it. The active list must stay as it was, without a second entry.
    ProgressTracker::Track(Item::MONEY, 1);
    EXPECT_EQ(after.activePerks, before.activePerks);
    EXPECT_TRUE(
        f.log.Contains(engine::LogLevel::Warning, "Perks\tTried to activate MoneyPatron twice.\n"));
}

TEST(PerkSaveTest, ACellMetBeforeSavingStaysMetAfterLoading) {
    TrackerFixture f;
    // Meets the first of Journalist's two cells, so the perk is half done at the moment of saving.
    ProgressTracker::Track(Item::LEAFLETS, 10);
    DataController_serialisation saved = f.controller->Serialise();
    std::string text;
    ASSERT_TRUE(engine::Yaml::Write(saved, text));

    // The game is left and the save loaded into a fresh registry.
    ProgressTracker::Initialise();
    DataController_serialisation loaded;
    ASSERT_TRUE(engine::Yaml::Read(text, loaded));
    // Marks the end of the log before loading, so that the loop below looks just at what the load
    // itself wrote.
    const size_t lines = f.log.Entries().size();
    f.controller->Deserialise(loaded);
    EXPECT_TRUE(f.Active().empty());
    for (size_t i = lines; i < f.log.Entries().size(); ++i)
        EXPECT_EQ(f.log.Entries()[i].text.find("Remove\t"), std::string::npos) << "silent";
    // Paper reaches its 30, and no leaflet is gained after the load. The perk can therefore unlock
    // just if loading closed the leaflet cell again from the saved count of 10.
    ProgressTracker::Track(Item::PAPER, 30);
    EXPECT_TRUE(ProgressTracker::IsPerkActive(Perk::Journalist))
        << "the leaflet cell was met before the save";
}

TEST(PerkSaveTest, ASaveWithTooManyListsOrRepeatedPerksStillLoads) {
    TrackerFixture f;
    // Six chapter lists where four are kept, and MoneyPatron twice both among the active perks and
    // in one list. The YAML round trip shows that the text format accepts such a record and leaves
    // the tidying to TakeLoadedRecord.
    ProgressTracker::ProgressData record;
    record.activePerks = {Perk::MoneyPatron, Perk::MoneyPatron, Perk::Journalist};
    record.unappliedBonuses = {{Perk::MoneyPatron, Perk::MoneyPatron},
                               {},
                               {},
                               {Perk::Journalist},
                               {Perk::BooksExile},
                               {Perk::SupporterUnion}};
    std::string text;
    ASSERT_TRUE(engine::Yaml::Write(record, text));
    ProgressTracker::ProgressData read;
    ASSERT_TRUE(engine::Yaml::Read(text, read));
    ProgressTracker::TakeLoadedRecord(std::move(read));

    const auto& taken = f.tracker->playthroughProgress;
    EXPECT_EQ(taken.activePerks, (std::vector<Perk>{Perk::MoneyPatron, Perk::Journalist}));
    ASSERT_EQ(taken.unappliedBonuses.size(), 4u);
    EXPECT_EQ(taken.unappliedBonuses[0], std::vector<Perk>{Perk::MoneyPatron});
    // The lists beyond the fourth are appended to the last one in their order, so the contacts of
    // slots 4 and 5 remain usable. They are kept although neither perk is among the active ones.
    EXPECT_EQ(taken.unappliedBonuses[3],
              (std::vector<Perk>{Perk::Journalist, Perk::BooksExile, Perk::SupporterUnion}))
        << "no won contact is lost";
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Warning, "repeat MoneyPatron"));

    // The opposite case: one list is filled up to four, so that the slot of any chapter can be
    // written.
    ProgressTracker::ProgressData few;
    few.unappliedBonuses.resize(1);
    ProgressTracker::TakeLoadedRecord(few);
    EXPECT_EQ(f.tracker->playthroughProgress.unappliedBonuses.size(), 4u);
    f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter4;
    // Chapter4 writes to slot 3, which the short record did not have. Journalist can be activated
    // again because this record replaced the one in which the perk was already active.
    f.tracker->ActivatePerkCurrentChapter(Perk::Journalist);
    EXPECT_EQ(f.tracker->playthroughProgress.unappliedBonuses[3],
              std::vector<Perk>{Perk::Journalist});
}

}  // namespace
