#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "NarrativeFixture.h"
#include "base/StackInventory.h"
#include "engine/core/Log.h"
#include "members/ProgressTracker.h"
#include "narrative/MemberEventController.h"
#include "narrative/MemberEventObject.h"

namespace {

using Key = keys::MemberEventKey;
using MemberRef = std::shared_ptr<MemberData>;
using Gender = MemberData::Gender;
using Item = ItemData::ItemKey;

// What a case puts in place before the week's event is chosen: the group behind the player,
// the week and morale, and what the group owns and has earned.
class Stage {
public:
    Stage(DataController& run, std::vector<MemberRef>& keep) : run(run), keep(keep) {}

    int week = 1;
    int morale = 50;

    MemberRef Member(const std::string& name, Gender gender = Gender::male) {
        auto person = Person(name, gender);
        run.allMemberData.push_back(person);
        return person;
    }
    MemberRef Person(const std::string& name, Gender gender) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Voss";
        person->gender = gender;
        person->charID = ++nextId;
        person->SetAge(30);
        keep.push_back(person);
        return person;
    }
    static void Marry(const MemberRef& a, const MemberRef& b) {
        a->familyStatus = b->familyStatus = MemberData::MaritalStatus::married;
        a->spouse = b;
        b->spouse = a;
    }
    void Own(Item key, int amount) {
        ItemData item;
        item.itemKey = key;
        StackInventory::InitialiseStackSize(item);
        run.groupInventory.Add(key, amount);
        owned.push_back({key, amount});
    }
    void Earned(Key token) { run.NarrativeOutcomes().push_back(token); }
    void Holds(keys::ActionKey token) { run.actionTokens.push_back(token); }
    void Former(const MemberRef& person) { run.removedMember.push_back(person); }
    void Perk(keys::PerkKey perk) {
        auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<ProgressTracker>();
        tracker->playthroughProgress.activePerks.push_back(perk);
    }

    DataController& run;
    std::vector<MemberRef>& keep;
    std::vector<std::pair<Item, int>> owned;
    int nextId = 200;
};

struct ReachCase {
    Key key;
    std::function<void(Stage&)> stage;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << engine::Enum<Key>::Name(c.key); }

// One group per event in which that event's conditions are met: the weeks, stock, tokens
// and people the catalogue asks for, and nothing more.
const std::vector<ReachCase>& Cases() {
    static const std::vector<ReachCase> cases{
        {Key::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS, [](Stage& s) { s.Member("Emil"); }},
        {Key::IS_PREGNANT,
         [](Stage& s) {
             s.week = 3;
             auto anna = s.Member("Anna", Gender::female);
             Stage::Marry(anna, s.Person("Kurt", Gender::male));
         }},
        {Key::GET_MARRIED,
         [](Stage& s) {
             s.week = 4;
             s.Member("Emil")->familyStatus = MemberData::MaritalStatus::engaged;
         }},
        {Key::GOT_FIRED_BECAUSE_JEWISH,
         [](Stage& s) {
             s.week = 13;
             s.Own(Item::MONEY, 5);
             s.Member("Ruth", Gender::female)->jewish = true;
         }},
        {Key::WANTS_SPOUSE_TO_JOIN_GROUP,
         [](Stage& s) {
             s.week = 2;
             Stage::Marry(s.Member("Emil"), s.Person("Grete", Gender::female));
         }},
        {Key::SUDDENLY_LEAVES_GROUP, [](Stage& s) { s.Member("Emil")->loyalty = 20; }},
        {Key::JOIN_PUBLIC_PROTEST,
         [](Stage& s) {
             s.week = 6;
             s.Member("Emil")->politicalView = MemberData::PoliticalView::SocialDemocrat;
         }},
        {Key::NIGHT_OUT_DANCING,
         [](Stage& s) {
             s.week = 15;
             s.Member("Emil");
         }},
        {Key::JEW_DENIED_SERVICE,
         [](Stage& s) {
             s.week = 18;
             s.Member("Ruth", Gender::female)->jewish = true;
         }},
        {Key::BANK_LOAN,
         [](Stage& s) {
             s.Perk(keys::PerkKey::MoneyPatron);
             s.Member("Emil")->occupation = MemberData::Occupation::BankClerk;
         }},
        {Key::KEIN_STURMER,
         [](Stage& s) {
             s.week = 14;
             s.Own(Item::PAPER, 2);
             s.Member("Emil")->characterQuirk = keys::QuirkKey::Writer;
         }},
        {Key::TOURIST_QUESTION,
         [](Stage& s) {
             s.week = 13;
             s.Member("Emil")->occupationCategory = MemberData::OccupationCategory::Academic;
             s.Member("Lotte", Gender::female);
         }},
        {Key::DIVORCE,
         [](Stage& s) {
             s.week = 5;
             Stage::Marry(s.Member("Emil"), s.Person("Grete", Gender::female));
         }},
        {Key::PAYBACK_BANK_LOAN_20,
         [](Stage& s) {
             s.week = 11;
             s.Earned(Key::BANK_LOAN);
             s.Member("Emil")->memberEventOutcomeToken.push_back(Key::BANK_LOAN);
         }},
        {Key::RATIONING,
         [](Stage& s) {
             s.week = 10;
             Stage::Marry(s.Member("Emil"), s.Person("Grete", Gender::female));
         }},
        {Key::MEMBER_DRAFTED,
         [](Stage& s) {
             s.week = 4;
             s.Member("Emil");
         }},
        {Key::DOCTOR_NOTE,
         [](Stage& s) {
             s.Own(Item::MONEY, 10);
             s.Member("Emil");
         }},
        {Key::JEWISH_COUPLE,
         [](Stage& s) {
             s.week = 3;
             s.Holds(keys::ActionKey::CONTACT_PRIEST_IN_SPANDAU_3);
             s.Member("Emil");
         }},
        {Key::MEMBER_GET_A_JOB_AMMUNITION, [](Stage& s) { s.Member("Lotte", Gender::female); }},
        {Key::FORMER_MEMBER_HAS_BEEN_SEEN_IN_POLICE,
         [](Stage& s) {
             s.week = 5;
             s.Former(s.Person("Willi", Gender::male));
             s.Member("Lotte", Gender::female);
         }},
        {Key::FEAR_TO_LOSE_CHILD,
         [](Stage& s) {
             s.week = 7;
             Stage::Marry(s.Member("Anna", Gender::female), s.Person("Kurt", Gender::male));
         }},
        {Key::MEMBER_FOUND_COAL, [](Stage& s) { s.Member("Emil"); }},
        {Key::SMOKING_MONEY,
         [](Stage& s) {
             s.Own(Item::CIGARETTES, 1);
             s.Member("Emil");
         }},
        {Key::BBC_BROADCAST, [](Stage& s) { s.Member("Emil"); }},
        {Key::MEMBER_DRAFTED_AND_FLEES,
         [](Stage& s) {
             s.week = 2;
             s.Member("Emil")->SetAge(58);
         }},
        {Key::TAKING_IN_HOMELESS,
         [](Stage& s) {
             s.week = 8;
             s.Own(Item::SUPPLIES, 2);
             Stage::Marry(s.Member("Emil"), s.Member("Grete", Gender::female));
         }},
        {Key::STEAL_MEDICINE,
         [](Stage& s) {
             s.Member("Emil")->status = MemberData::Status::injured;
             s.Member("Lotte", Gender::female);
         }},
        {Key::AFTER_THE_WAR,
         [](Stage& s) {
             s.week = 18;
             s.Member("Emil")->politicalView = MemberData::PoliticalView::Communist;
             s.Member("Lotte", Gender::female)->politicalView =
                 MemberData::PoliticalView::SocialDemocrat;
         }},
    };
    return cases;
}

// The catalogues of all four chapters, and the one event asked about chosen from them for the
// group a case puts in place.
class CatalogueFixture : public NarrativeFixture {
protected:
    MemberEventController::MemberEvent Choose(Key key, const std::function<void(Stage&)>& place) {
        Build();
        LinkRealResources();
        auto* parent = engine::GameObject::Create("Catalogues");
        for (int chapter = 1; chapter <= 4; ++chapter)
            MemberEventCatalogue::BuildChapter(chapter, *parent);
        events = controller->gameObject().AddComponent<MemberEventController>();
        controller->allMemberData.clear();
        controller->removedMember.clear();
        Stage stage(*controller, keep);
        stage.Member("Paula", Gender::female)->isPlayerCharacter = true;
        place(stage);
        controller->week = stage.week;
        controller->gameSystemData.morale = stage.morale;
        for (const auto& [item, amount] : stage.owned)
            EXPECT_EQ(RunState::GroupOwned(item), amount) << engine::Enum<Item>::Name(item);
        events->potencialMemberEvents = {key};
        return events->FindFittingEvent();
    }

    std::vector<MemberRef> keep;
    MemberEventController* events = nullptr;
};

class MemberEventReachTest : public ::testing::TestWithParam<ReachCase>, public CatalogueFixture {};

TEST_P(MemberEventReachTest, TheCataloguedEventIsChosenWhenItsConditionsAreMet) {
    auto chosen = Choose(GetParam().key, GetParam().stage);
    EXPECT_EQ(chosen.identifier, GetParam().key) << events->resultPath;
    EXPECT_TRUE(chosen.inkJSONAsset);
    EXPECT_FALSE(chosen.members.empty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MemberEventReachTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return engine::Enum<Key>::Name(info.param.key); });

struct MissCase {
    const char* name;
    Key key;
    std::function<void(Stage&)> stage;
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

// Groups that meet an event's conditions in all but its time: the Games, the December cards,
// or a pregnancy the member no longer has. Chosen then, the event would tell the wrong year.
const std::vector<MissCase>& Misses() {
    static const std::vector<MissCase> cases{
        // The insurance funds dropped Jewish doctors on 22 April 1933, in week 12.
        {"dismissalBeforeTheInsuranceBan", Key::GOT_FIRED_BECAUSE_JEWISH,
         [](Stage& s) {
             s.week = 12;
             s.Own(Item::MONEY, 5);
             s.Member("Ruth", Gender::female)->jewish = true;
         }},
        {"danceBeforeTheGames", Key::NIGHT_OUT_DANCING,
         [](Stage& s) {
             s.week = 12;
             s.Member("Emil");
         }},
        {"danceAfterTheGames", Key::NIGHT_OUT_DANCING,
         [](Stage& s) {
             s.week = 18;
             s.Member("Emil");
         }},
        {"decemberCardsInNovember", Key::RATIONING,
         [](Stage& s) {
             s.week = 7;
             Stage::Marry(s.Member("Emil"), s.Person("Grete", Gender::female));
         }},
        {"decemberCardsInFebruary", Key::RATIONING,
         [](Stage& s) {
             s.week = 18;
             Stage::Marry(s.Member("Emil"), s.Person("Grete", Gender::female));
         }},
        {"pregnantSince1933", Key::FEAR_TO_LOSE_CHILD,
         [](Stage& s) {
             s.week = 7;
             auto anna = s.Member("Anna", Gender::female);
             anna->pregnant = true;
             Stage::Marry(anna, s.Person("Kurt", Gender::male));
         }},
    };
    return cases;
}

class MemberEventMissTest : public ::testing::TestWithParam<MissCase>, public CatalogueFixture {};

TEST_P(MemberEventMissTest, TheEventWaitsForItsOwnTime) {
    EXPECT_NE(Choose(GetParam().key, GetParam().stage).identifier, GetParam().key)
        << events->resultPath;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MemberEventMissTest, ::testing::ValuesIn(Misses()),
                         [](const auto& info) { return std::string(info.param.name); });

class MemberEventCatalogueCoverageTest : public ::testing::Test, public NarrativeFixture {};

TEST_F(MemberEventCatalogueCoverageTest, EveryCataloguedEventHasAGroupThatReachesIt) {
    Build();
    LinkRealResources();
    auto* parent = engine::GameObject::Create("Catalogues");
    std::set<Key> reached;
    for (const ReachCase& c : Cases()) reached.insert(c.key);
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (MemberEventObject* event : MemberEventCatalogue::BuildChapter(chapter, *parent))
            EXPECT_TRUE(reached.count(event->memberEventKey))
                << engine::Enum<Key>::Name(event->memberEventKey);
}

}  // namespace
