/*
 * Puts perk bonuses of many types through CheckPerkBonus and ActivateBonus and compares the
 * answers, the run's state and the log with what is expected. A table of cases feeds one
 * parameterised test: a case arranges the run and the bonus, the check is asked, the bonus is
 * used, and the case's effect then inspects what changed or stayed. Three single tests follow for
 * results that need more steps, such as a second use of the same bonus. Cases share no state,
 * because gtest builds a new fixture, and with it a new world, for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PerkFixture.h"
#include "base/actions/ActionObject.h"
#include "perks/CM_PerkActivation.h"
#include "resolution/HideoutController.h"

namespace {

class PerkActivationTest : public PerkFixture {};

struct UseCase {
    std::string name;
    PerkBonus::BonusType type;
    int amount;
    // Runs after MakeBonus and before the check, so it may replace the amount or fill in the
    // tokens, item or category of the bonus. That is why several rows carry an amount of 0.
    std::function<void(PerkActivationTest&, PerkBonus&)> arrange;
    bool usable;
    // Called whether or not the use succeeded. In rows that are not usable it asserts that the
    // refused bonus left the run as it was.
    std::function<void(PerkActivationTest&)> effect;
    // Offered bonuses whose use has no effect defined fail and stay with the contact.
    bool appliesWhenUsable = true;
};

// gtest prints the parameter of a failing case through this operator; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const UseCase& c) { return out << c.name; }

using K = keys::ActionKey;
using B = PerkBonus::BonusType;

// A function-local static is built on the first call, so the suite registration below can read the
// table without depending on the order in which globals are initialised.
const std::vector<UseCase>& UseCases() {
    static const std::vector<UseCase> cases = {
        {"itemThatFits", B::Item, 5, [](auto&, PerkBonus& b) { b.item = ItemData::ItemKey::BOOKS; },
         true,
         [](auto& t) { EXPECT_EQ(t.run->groupInventory.Count(ItemData::ItemKey::BOOKS), 5); }},
        {"itemWithoutRoom", B::Item, 0,
         [](auto& t, PerkBonus& b) {
             b.item = ItemData::ItemKey::BOOKS;
             // One book more than there is room for. The expected count of 0 shows that such an
             // item is refused whole instead of filling the space that is left.
             b.amount = t.run->groupInventory.SpaceFor(ItemData::ItemKey::BOOKS) + 1;
         },
         false,
         [](auto& t) { EXPECT_EQ(t.run->groupInventory.Count(ItemData::ItemKey::BOOKS), 0); }},
        {"tokenAMarkerNeeds", B::Action, 0,
         [](auto& t, PerkBonus& b) {
             // The marker's action waits for exactly the token the bonus offers, which is what
             // makes the token worth giving. Row returns the live row in the run, so the
             // requirement counts for the marker placed next.
             t.Row(K::SPREAD_LEAFLETS_TEMPELHOF_1).requiredTokenChapter = {K::HE_JEWISH_DOCTOR};
             t.Place({K::SPREAD_LEAFLETS_TEMPELHOF_1});
             b.actionToken = {K::HE_JEWISH_DOCTOR};
         },
         true,
         [](auto& t) { EXPECT_EQ(t.run->actionTokens, std::vector<K>{K::HE_JEWISH_DOCTOR}); }},
        {"tokenNoMarkerNeeds", B::Action, 0,
         [](auto& t, PerkBonus& b) {
             // This row asks for no token, so although a marker is on the map, the offered token
             // would serve nothing and the bonus is refused.
             t.Row(K::WRITE_FLYER);
             t.Place({K::WRITE_FLYER});
             b.actionToken = {K::HE_JEWISH_DOCTOR};
         },
         false, [](auto& t) { EXPECT_TRUE(t.run->actionTokens.empty()); }},
        {"finishAShownAffordableAction", B::Finish, 0,
         [](auto& t, PerkBonus& b) {
             // For a Finish bonus actionToken names the action to complete, and the run receives
             // what that action produces: the doctor token, not WRITE_FLYER.
             t.Row(K::WRITE_FLYER).producedTokenChapter = {K::HE_JEWISH_DOCTOR};
             t.Place({K::WRITE_FLYER});
             b.actionToken = {K::WRITE_FLYER};
         },
         true,
         [](auto& t) { EXPECT_EQ(t.run->actionTokens, std::vector<K>{K::HE_JEWISH_DOCTOR}); }},
        {"finishWithNoMarker", B::Finish, 0,
         [](auto& t, PerkBonus& b) {
             // The same row as in the case before, but without Place. The missing marker alone
             // turns the answer to false.
             t.Row(K::WRITE_FLYER).producedTokenChapter = {K::HE_JEWISH_DOCTOR};
             b.actionToken = {K::WRITE_FLYER};
         },
         false, [](auto& t) { EXPECT_TRUE(t.run->actionTokens.empty()); }},
        {"finishBeyondTheGroupsSupport", B::Finish, 0,
         [](auto& t, PerkBonus& b) {
             ActionData& row = t.Row(K::WRITE_FLYER);
             row.producedTokenChapter = {K::HE_JEWISH_DOCTOR};
             t.Place({K::WRITE_FLYER});
             // Raised after the marker was built, and set relative to the current support, so the
             // action is exactly one point out of reach whatever support the run starts with.
             row.supportToUnlockChapter = RunState::Support() + 1;
             b.actionToken = {K::WRITE_FLYER};
         },
         false, [](auto& t) { EXPECT_TRUE(t.run->actionTokens.empty()); }},
        {"districtsUnderThreat", B::HeatDistrict, 3,
         [](auto& t, PerkBonus&) {
             // The amount is a total shared between districts: 3 levels are taken from 2 + 2,
             // which leaves 0 and 1. Two log lines are expected, matching the two districts
             // lowered.
             t.SetThreat(0, 2);
             t.SetThreat(1, 2);
         },
         true,
         [](auto& t) {
             EXPECT_EQ(t.districts->districtDatas[0].currentThreatLevel, 0);
             EXPECT_EQ(t.districts->districtDatas[1].currentThreatLevel, 1);
             EXPECT_EQ(t.Logged().size(), 2u);
         }},
        {"noDistrictUnderThreat", B::HeatDistrict, 3, [](auto&, PerkBonus&) {}, false,
         [](auto& t) {
             for (const auto& d : t.districts->districtDatas) EXPECT_EQ(d.currentThreatLevel, 0);
         }},
        {"twoHotMembersOfFiveToClear", B::HeatClear, 5,
         [](auto& t, PerkBonus&) {
             // The amount of 5 limits how many members are cleared, not how much heat: 4 + 7 = 11
             // points vanish. Having fewer hot members than the amount does not block the use.
             t.Member("Anna", "Kuhn", 4);
             t.Member("Otto", "Brandt", 0);
             t.Member("Lene", "Falk", 7);
         },
         true,
         [](auto& t) {
             for (const auto& m : t.run->allMemberData) EXPECT_EQ(m->GetIndividualHeat(), 0);
         }},
        {"nobodyHotToClear", B::HeatClear, 5,
         [](auto& t, PerkBonus&) { t.Member("Anna", "Kuhn", 0); }, false, [](auto&) {}},
        {"moraleThatFits", B::MoraleBoost, 20,
         [](auto& t, PerkBonus&) { t.run->gameSystemData.morale = 80; }, true,
         [](auto& t) { EXPECT_EQ(t.run->GetMoraleValue(), 100); }},
        {"moraleBeyondTheMaximum", B::MoraleBoost, 20,
         [](auto& t, PerkBonus&) { t.run->gameSystemData.morale = 85; }, false,
         [](auto& t) { EXPECT_EQ(t.run->GetMoraleValue(), 85); }},
        {"gainWhileItsCategoryShows", B::ActionGain, 2,
         [](auto& t, PerkBonus& b) {
             // The check accepts this bonus because a marker of its category shows, yet the use
             // returns false. The closing false of the row, appliesWhenUsable, records that
             // difference.
             t.Row(K::WRITE_FLYER).category = keys::CategoryKey::SUPPLY;
             t.Place({K::WRITE_FLYER});
             b.actionCategory = keys::CategoryKey::SUPPLY;
         },
         true, [](auto&) {}, false},
        {"gainWithNoMarkerOfItsCategory", B::ActionGain, 2,
         [](auto& t, PerkBonus& b) {
             t.Row(K::WRITE_FLYER).category = keys::CategoryKey::SUPPLY;
             t.Place({K::WRITE_FLYER});
             // A marker is on the map but belongs to another category, so its presence is not
             // enough.
             b.actionCategory = keys::CategoryKey::SMUGGLE_THINGS;
         },
         false, [](auto&) {}},
        {"gainWhileItsMarkerIsHidden", B::ActionGain, 2,
         [](auto& t, PerkBonus& b) {
             t.Row(K::WRITE_FLYER).category = keys::CategoryKey::SUPPLY;
             // The marker still exists here and is merely switched off, which proves that the
             // check looks at what is shown and not at what was built.
             for (CM_ActionMarker* marker : t.Place({K::WRITE_FLYER}))
                 marker->gameObject().SetActive(false);
             b.actionCategory = keys::CategoryKey::SUPPLY;
         },
         false, [](auto&) {}},
        {"suppliesForAHideout", B::HideoutSupplies, 2,
         [](auto& t, PerkBonus&) {
             // The hideout has to exist, not just its controller: the next case adds the
             // controller alone and is refused. The word template is required because t is a
             // generic lambda parameter, so the type of RunObject() is not known when the lambda
             // is parsed.
             t.run->RunObject().template AddComponent<HideoutController>()->GetOrCreateHideout(
                 HideoutController::DEFAULT_District);
         },
         true, [](auto&) {}, false},
        {"suppliesWithoutAHideout", B::HideoutSupplies, 2,
         [](auto& t, PerkBonus&) { t.run->RunObject().template AddComponent<HideoutController>(); },
         false, [](auto&) {}},
        {"hideoutUnlock", B::HideoutUnlock, 1, [](auto&, PerkBonus&) {}, false, [](auto&) {}},
        {"unlockCity", B::UnlockCity, 1, [](auto&, PerkBonus&) {}, false, [](auto&) {}},
        {"none", B::NONE, 1, [](auto&, PerkBonus&) {}, false, [](auto&) {}},
    };
    return cases;
}

class PerkUse : public PerkActivationTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(PerkUse, isUsableWhenItCouldTakeEffectAndAFailedUseChangesNothing) {
    const UseCase& c = GetParam();
    PerkBonus bonus = MakeBonus(c.type, c.amount);
    c.arrange(*this, bonus);
    // Asked before the use, since a successful use changes the very state the check reads, for
    // instance by clearing the heat or filling up the morale.
    EXPECT_EQ(CM_PerkActivation::CheckPerkBonus(bonus), c.usable);
    const bool applies = c.usable && c.appliesWhenUsable;
    EXPECT_EQ(CM_PerkActivation::ActivateBonus(bonus), applies);
    c.effect(*this);
    // The failure line must appear exactly when the bonus did not apply. It says NONE because that
    // is the key MakeBonus gives to its bonuses.
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Perk\tCouldn't apply \"NONE\""), !applies);
}

INSTANTIATE_TEST_SUITE_P(EveryBonusType, PerkUse, ::testing::ValuesIn(UseCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PerkActivationTest, anActionBonusWithOneHeldTokenAddsTheOtherAndReopensAFiredMission) {
    ActionData& oneShot = Row(K::SPREAD_LEAFLETS_TEMPELHOF_1);
    oneShot.requiredTokenChapter = {K::HE_JEWISH_DOCTOR};
    // The mission has fired and its token is already held, so the token itself brings nothing new.
    // What the first use achieves is setting the event back to YES_NOT_FIRED, and with that done
    // the second use fails.
    oneShot.oneShotEvent = keys::OneShotEvent::YES_FIRED;
    Place({K::SPREAD_LEAFLETS_TEMPELHOF_1});
    run->actionTokens = {K::HE_JEWISH_DOCTOR};
    PerkBonus bonus = MakeBonus(B::Action);
    bonus.actionToken = {K::HE_JEWISH_DOCTOR};
    ASSERT_TRUE(CM_PerkActivation::ActivateBonus(bonus));
    EXPECT_EQ(oneShot.oneShotEvent, keys::OneShotEvent::YES_NOT_FIRED);
    EXPECT_FALSE(CM_PerkActivation::ActivateBonus(bonus)) << "nothing left to reopen";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Perk\t\"NONE\": Token already existed [\"HE_JEWISH_DOCTOR\"]\n"));
}

TEST_F(PerkActivationTest, finishingAPlannedActionEndsEveryObjectOfItAndFulfilsItOnce) {
    Row(K::WRITE_FLYER).producedTokenChapter = {K::HE_JEWISH_DOCTOR};
    Place({K::WRITE_FLYER});
    // Weak engine references are kept instead of raw pointers, because they turn false once their
    // object is destroyed and can still be tested afterwards.
    std::vector<engine::Ref<ActionObject>> planned;
    for (int i = 0; i < 2; ++i) {
        ActionObject* object = ActionObject::Create(K::WRITE_FLYER);
        object->actionKey = K::WRITE_FLYER;
        planned.emplace_back(object);
    }
    auto member = Member("Anna", "Kuhn", 0);
    // One planned object has a member assigned and the other has none; both must end.
    planned[1]->involvedMember.push_back(member);
    PerkBonus bonus = MakeBonus(B::Finish);
    // The action is listed twice and planned twice, yet the run must end up with a single produced
    // token.
    bonus.actionToken = {K::WRITE_FLYER, K::WRITE_FLYER};
    ASSERT_TRUE(CM_PerkActivation::ActivateBonus(bonus));
    EXPECT_FALSE(planned[0]) << "ended at once";
    EXPECT_FALSE(planned[1]);
    EXPECT_TRUE(run->RunObject().GetComponentsInChildren<ActionObject>().empty());
    EXPECT_EQ(run->actionTokens, std::vector<K>{K::HE_JEWISH_DOCTOR});
}

TEST_F(PerkActivationTest, theWarningNamesTheMembersNearTheLimitAndBearsANameWithoutSurname) {
    // The warning starts at two thirds of the threshold, here 8. Anna at 9 and Emil at exactly 8
    // are named, Lene at 2 is not.
    run->HeatThresholdIndividual = 12;
    Member("Anna", "Kuhn", 9);
    Member("Emil", "", 8);
    Member("Lene", "Falk", 2);
    PerkBonus bonus = MakeBonus(B::HeatWarning, 3);
    ASSERT_TRUE(CM_PerkActivation::ActivateBonus(bonus));
    // The last name is cut to its initial, and an empty one leaves neither a letter nor a trailing
    // space.
    const std::vector<std::string> named = {"Der Pfarrer: Anna K", "Der Pfarrer: Emil"};
    EXPECT_EQ(Logged(), named);
    for (const auto& m : run->allMemberData) m->SetIndividualHeat(7);
    EXPECT_FALSE(CM_PerkActivation::CheckPerkBonus(bonus)) << "7 lies below two thirds of 12";
    EXPECT_FALSE(CM_PerkActivation::ActivateBonus(bonus));
}

}  // namespace
