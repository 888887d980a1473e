/*
 * Exercises the city map's action markers in a small simulated world: rows of action data are made
 * by hand, a placement text is turned into markers by the builder, and frames are stepped until
 * the markers have wired their tokens and judged their visibility. The fixture shares one run
 * controller between the rows, tokens and members a test adds and the markers that read them, so
 * rows are added before markers are placed. Touches go straight into a marker or arrive as
 * simulated keys, and a recording screen shows what they opened. A separate test at the end checks
 * how a building cell is read from a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CSVHelper.h"
#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/ActionMarkerInput.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "citymap/DistrictThreatChangeData.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MapCameraController.h"
#include "citymap/MarkerPlacement.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/TextTools.h"
#include "engine/render/Collider2D.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;
using Type = keys::ActionType;

// A screen that records what the markers asked it to open.
class TestScreen : public engine::Behaviour, public ActionScreenEntry {
public:
    // A running total that is not reset between touches, so a test can prove that a touch opened
    // nothing as well as that it opened once.
    int opened = 0;
    bool lastDraggedMember = false;
    Key lastKey = Key::NONE;
    void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker&,
                              bool draggedMember) override {
        ++opened;
        lastDraggedMember = draggedMember;
        // A null row is recorded as NONE instead of being dereferenced, so a wrong call ends in a
        // failed expectation and not in a crash.
        lastKey = actionData ? actionData->actionKey : Key::NONE;
    }
};

class ActionMarkerTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the log capture and destroyed after it. The raw
    // pointers below own nothing; they refer to components created in SetUp.
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    CityMapController* map = nullptr;
    UI_CityMap* screens = nullptr;
    TestScreen* actionScreen = nullptr;

    void SetUp() override {
        // The service hooks are static. Clearing them here as well as in TearDown keeps a test
        // from calling a lambda that captured another test's locals.
        MarkerServices::Reset();
        run = world.AddController();
        // One frame passes before the tables are emptied, so whatever the controller fills in
        // during that frame goes too, and a test starts with just the rows and tokens it adds.
        world.driver.Step();
        run->allActionData.clear();
        run->actionTokens.clear();
        map = engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
        screens = engine::GameObject::Create("Screens")->AddComponent<UI_CityMap>();
        actionScreen = engine::GameObject::Create("ActionScreen")->AddComponent<TestScreen>();
        // The slot holds a Behaviour reference while the recorded call is declared by
        // ActionScreenEntry, which is why TestScreen derives from both.
        screens->ActionScreen = engine::Ref<engine::Behaviour>(actionScreen);
        // Zoomed in, a tap opens the action. Zoomed out it would send the camera to the marker
        // instead; tests of that case switch the flag off themselves.
        MapCameraController::ShowingDetails = true;
    }
    void TearDown() override {
        MarkerServices::Reset();
        // This reference and the zoom flag are static and outlive the fixture. Left set, they
        // would change what a touch does in the next test.
        DragAndDropItem::draggedItem = {};
        MapCameraController::ShowingDetails = false;
    }

    // Adds a row that is unlocked, needs no building and is content with one member, so a test
    // spoils just the condition it is about. The list holds shared pointers, so the returned
    // reference stays valid when later rows make the list grow.
    ActionData& Row(Key key, Type type = Type::WRITE_FLYER) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = type;
        // A row whose building is none of the accepted values never shows, so the no-building
        // value is written out.
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->minMember = 1;
        run->allActionData.push_back(row);
        return *row;
    }

    // The placement's text: one entry per key, the unlocks given as "A>B".
    std::vector<CM_ActionMarker*> Place(const std::vector<Key>& keys,
                                        const std::vector<std::pair<Key, Key>>& unlocks = {}) {
        std::string text = "markers:\n";
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string name = engine::Enum<Key>::Name(keys[i]);
            // Markers of one call stand three units apart along x: index 0 gives 0, index 2 gives
            // 6. A second call starts at 0 again.
            text += "  - key: " + name + "\n    district: MITTE\n    x: " +
                    std::to_string(3.0 * static_cast<double>(i)) + "\n    y: 0\n    unlocks: [";
            // Pairs that start at this entry's key are joined by commas: A>B and A>C give "[B, C]"
            // under A, and a key without pairs gets "[]".
            bool first = true;
            for (auto [from, to] : unlocks)
                if (from == keys[i]) {
                    text += std::string(first ? "" : ", ") + engine::Enum<Key>::Name(to);
                    first = false;
                }
            text += "]\n";
        }
        // A fatal assertion cannot be used in a function that returns a value, so a text that
        // cannot be read is recorded as a failure and an empty list is returned.
        std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(text, "test");
        EXPECT_TRUE(placement.has_value());
        auto* parent = engine::GameObject::Create("Markers");
        return placement ? ActionMarkerBuilder::Build(*parent, *placement, "test")
                         : std::vector<CM_ActionMarker*>{};
    }

    // Reads the colour from the renderer on the marker's mesh, so the tests compare what is drawn
    // and not the state it came from.
    static engine::Color PinColour(const CM_ActionMarker& marker) {
        return marker.m_markerMesh->GetComponent<engine::VectorRenderer>()->GetColor();
    }

    // Adds active members, whose number decides whether a row's minMember can be met. The
    // numbering starts at Member0 in each call.
    void AddMembers(int count) {
        for (int i = 0; i < count; ++i) {
            auto member = std::make_shared<MemberData>();
            member->surName = "Member" + std::to_string(i);
            member->status = MemberData::Status::active;
            run->allMemberData.push_back(member);
        }
    }
};

// The table's token lists are provisional: the unlocking marker replaces them, so that it produces
// its own key and its follower requires that key. Here HE_JEWISH_DOCTOR in the second row gives
// way to CONTACT_SUPPORTER_TEMPELHOF_1.
TEST_F(ActionMarkerTest, rewiringTwiceChangesNothingFurtherAndALoadRewiresBeforeAnyReader) {
    Row(Key::CONTACT_SUPPORTER_TEMPELHOF_1).producedTokenData = Key::CONTACT_SUPPORTER_TEMPELHOF_1;
    ActionData& second = Row(Key::SPREAD_LEAFLETS_TEMPELHOF_1);
    second.requiredTokenData = Key::HE_JEWISH_DOCTOR;
    second.requiredTokenChapter = {Key::HE_JEWISH_DOCTOR};
    auto markers = Place({Key::CONTACT_SUPPORTER_TEMPELHOF_1, Key::SPREAD_LEAFLETS_TEMPELHOF_1},
                         {{Key::CONTACT_SUPPORTER_TEMPELHOF_1, Key::SPREAD_LEAFLETS_TEMPELHOF_1}});
    ASSERT_EQ(markers.size(), 2u);
    // A few frames let new markers wire their dependencies and judge themselves for the first time
    // before the test looks at them.
    world.driver.Step(4);
    const std::vector<Key> wired = {Key::CONTACT_SUPPORTER_TEMPELHOF_1};
    EXPECT_EQ(second.requiredTokenChapter, wired);
    EXPECT_TRUE(markers[1]->lockedViaMap);
    // Two more rounds by hand: wiring that appended the key instead of replacing the list would
    // now leave it there more than once.
    markers[0]->Chapter_SetDependencies();
    markers[0]->Chapter_SetDependencies();
    EXPECT_EQ(second.requiredTokenChapter, wired);
    EXPECT_EQ(run->FindActionData(Key::CONTACT_SUPPORTER_TEMPELHOF_1)->producedTokenChapter, wired);

    // A load brings the table's lists back; the markers take them over again at once.
    second.requiredTokenChapter = {Key::HE_JEWISH_DOCTOR};
    // No frame is stepped between the event and the check, so the rewiring has to happen inside
    // the event's handler.
    RunState::LoadFinished.Raise();
    EXPECT_EQ(second.requiredTokenChapter, wired);
}

// The token held is the unlocker's key, while the follower's row still asks for HE_JEWISH_DOCTOR.
// The follower unlocks if its required token is replaced before it looks; in the other order it
// would search for a token the run does not hold.
TEST_F(ActionMarkerTest, withAZeroLengthFirstFrameEveryMarkerRewiresBeforeAnyEvaluates) {
    // The unlocked marker comes first, so it would judge its token before the other moved it.
    ActionData& later = Row(Key::SPREAD_LEAFLETS_TEMPELHOF_1);
    later.unlocked = false;
    later.requiredTokenData = Key::HE_JEWISH_DOCTOR;
    later.requiredTokenChapter = {Key::HE_JEWISH_DOCTOR};
    Row(Key::CONTACT_SUPPORTER_TEMPELHOF_1);
    run->actionTokens.push_back(Key::CONTACT_SUPPORTER_TEMPELHOF_1);
    // With no time passing between frames, the order of wiring and judging cannot lean on elapsed
    // seconds; two frames have to do.
    world.driver.SetFrameStep(0);
    auto markers = Place({Key::SPREAD_LEAFLETS_TEMPELHOF_1, Key::CONTACT_SUPPORTER_TEMPELHOF_1},
                         {{Key::CONTACT_SUPPORTER_TEMPELHOF_1, Key::SPREAD_LEAFLETS_TEMPELHOF_1}});
    world.driver.Step(2);
    EXPECT_TRUE(markers[0]->IsVisible()) << "its token was collected under the new name";
    EXPECT_TRUE(later.Unlocked());
}

// Both calls of Place give their object the same name, so the expected message shows that name
// twice. The key stays registered to the first marker, and a refresh, which judges the markers
// again, must not bring the second back.
TEST_F(ActionMarkerTest, aSecondMarkerOfAKeyIsLoggedWithBothObjectsAndTakenOffTheMap) {
    Row(Key::WRITE_FLYER);
    auto first = Place({Key::WRITE_FLYER});
    auto second = Place({Key::WRITE_FLYER});
    world.driver.Step(4);
    EXPECT_TRUE(first[0]->IsVisible());
    EXPECT_FALSE(second[0]->IsVisible());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Map\tTwo markers for WRITE_FLYER: Marker_WRITE_FLYER & "
                             "Marker_WRITE_FLYER; the second is taken off the map"));
    CityMapController::Update_ActionMarker();
    EXPECT_FALSE(second[0]->IsVisible()) << "no ghost comes back with a refresh";
    EXPECT_EQ(map->FindActionMarker(Key::WRITE_FLYER), first[0]);
}

// Once its one-shot event has fired, a rent action's marker gives way to a Hideout location marker
// at the same position and in the same district. The two refreshes prove that this happens once
// and not once per evaluation.
TEST_F(ActionMarkerTest, aFiredRentMarkerLeavesOneLocationMarkerHoweverOftenItIsRefreshed) {
    ActionData& rent = Row(Key::OPEN_A_HIDEOUT_TEMPELHOF_1, Type::RENT_PLACE_FOR_GROUP);
    rent.oneShotEvent = keys::OneShotEvent::YES_FIRED;
    // Answers with a default hideout whichever district is asked. The hook is static, so the test
    // empties it again at its end.
    CM_LocationMarker::HideoutIn = [](keys::DistrictKey) -> std::optional<HideoutShown> {
        return HideoutShown{};
    };
    auto markers = Place({Key::OPEN_A_HIDEOUT_TEMPELHOF_1});
    world.driver.Step(4);
    CityMapController::Update_ActionMarker();
    CityMapController::Update_ActionMarker();
    auto places = engine::FindObjectsOfType<CM_LocationMarker>(true);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0]->type, CM_LocationMarker::Type::Hideout);
    EXPECT_EQ(places[0]->district, keys::DistrictKey::MITTE);
    EXPECT_EQ(places[0]->transform().Position(), markers[0]->transform().Position());
    EXPECT_FALSE(markers[0]->IsVisible());
    CM_LocationMarker::HideoutIn = {};
}

// After the reset no service can answer for the prisoners, so the marker stays hidden and the
// problem is logged. The same marker is judged normally as soon as the services answer.
TEST_F(ActionMarkerTest, theRulesErrorsAndMissingControllersLeaveTheMarkerAsItStood) {
    Row(Key::FREE_PRISONER, Type::FREE_A_PERSON);
    auto markers = Place({Key::FREE_PRISONER});
    world.driver.Step(4);
    EXPECT_FALSE(markers[0]->IsVisible());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ISSUE: FREE_PRISONER no ArrestController"));
    // Zero is a real answer, unlike having no service: with nobody uncared for and nobody
    // protected, the freeing action may show.
    MarkerServices::UncaredPersecutedCount = [] { return std::optional<int>(0); };
    MarkerServices::ProtectedCount = [] { return std::optional<int>(0); };
    EXPECT_TRUE(markers[0]->Update_Visibility());
}

// Lowering the protected count from 2 to 0 is all that brings the hidden marker into view. The
// counter in the prisoner service proves that people are requested after that point and not while
// the marker is hidden.
TEST_F(ActionMarkerTest, onlyAShownFreeingMarkerMakesUpPrisonersAndNamesTwoOfThem) {
    AddMembers(3);
    Row(Key::FREE_PRISONER, Type::FREE_A_PERSON).minMember = 2;
    auto markers = Place({Key::FREE_PRISONER});
    int asked = 0;
    std::vector<std::shared_ptr<MemberData>> prisoners;
    for (const char* name : {"Ida", "Kurt"}) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        prisoners.push_back(person);
    }
    MarkerServices::EnshureArrestedPoliticalPrisoners = [&](int number, keys::DistrictKey) {
        ++asked;
        EXPECT_EQ(number, 2);
        return std::optional<std::vector<std::shared_ptr<MemberData>>>(prisoners);
    };
    // The hook below captures this by reference, so assigning a new value later changes its answer
    // without installing it again.
    int protectedCount = 2;
    MarkerServices::UncaredPersecutedCount = [] { return std::optional<int>(0); };
    MarkerServices::ProtectedCount = [&] { return std::optional<int>(protectedCount); };
    world.driver.Step(4);
    ASSERT_FALSE(markers[0]->IsVisible());
    CityMapController::Update_ActionMarker();
    EXPECT_EQ(asked, 0) << "a hidden marker makes up nobody";
    protectedCount = 0;
    CityMapController::Update_ActionMarker();
    ASSERT_TRUE(markers[0]->IsVisible());
    EXPECT_GT(asked, 0);
    EXPECT_EQ(markers[0]->involved, prisoners);
    // A text without anything to replace has to come back unchanged even though two people are
    // involved.
    EXPECT_EQ(markers[0]->ReplaceMyInvolved("no tokens"), "no tokens");
}

// The checks climb through the precedence of the colours: risk decides when nothing else applies,
// too few members override it, and an action object for the key overrides both.
TEST_F(ActionMarkerTest, thePinTakesRunningPlannedImpossibleOrItsRiskColour) {
    AddMembers(2);
    ActionData& row = Row(Key::WRITE_FLYER);
    auto markers = Place({Key::WRITE_FLYER});
    world.driver.Step(4);
    CM_ActionMarker& marker = *markers[0];
    // Added once the marker has settled, so that the cases can set the threat of MITTE, the
    // district in which Place puts its markers.
    auto* districts = run->gameObject().AddComponent<DistrictController>();
    run->districtController = engine::Ref<DistrictController>(districts);
    struct Case {
        int risk, threat;
        engine::Color colour;
    };
    // The cases fit the sum of mission risk and district threat: 4 is lower, 5 and 6 are medium, 7
    // is higher. Risk 4 at threat 1 makes 5 and turns medium; at threat 3 it makes 7 and turns
    // higher.
    for (const Case& c :
         {Case{4, 0, VOVER_Color::kLowerRisk}, Case{5, 0, VOVER_Color::kMediumRisk},
          Case{6, 0, VOVER_Color::kMediumRisk}, Case{7, 0, VOVER_Color::kHigherRisk},
          Case{4, 1, VOVER_Color::kMediumRisk}, Case{4, 3, VOVER_Color::kHigherRisk}}) {
        row.mission_risk = c.risk;
        districts->FindRecord(keys::DistrictKey::MITTE)->currentThreatLevel = c.threat;
        marker.UpdatePin();
        EXPECT_EQ(PinColour(marker), c.colour) << c.risk << " at threat " << c.threat;
    }
    districts->FindRecord(keys::DistrictKey::MITTE)->currentThreatLevel = 0;
    // Two members against a minimum of five. The risk is still 4 and the threat is back at 0, so
    // without this rule the pin would take the lower-risk colour.
    row.minMember = 5;
    marker.UpdatePin();
    EXPECT_EQ(PinColour(marker), VOVER_Color::kNotPossible);
    row.minMember = 1;

    // A fresh action object counts as planned; clearing actionStartedThisWeek makes the same
    // object a running one.
    ActionObject* action = ActionObject::Create(Key::WRITE_FLYER);
    action->actionKey = Key::WRITE_FLYER;
    marker.UpdatePin();
    EXPECT_EQ(PinColour(marker), VOVER_Color::kPlanned);
    action->actionStartedThisWeek = false;
    marker.UpdatePin();
    EXPECT_EQ(PinColour(marker), VOVER_Color::kRunning);
    const std::string running =
        Localisation::ui().TooltipText(LocalisationUI::Tooltip::StatusRunning);
    EXPECT_EQ(marker.toolTipCurrentStatus,
              "*** " + engine::TextTools::ToUpper(running, "en") + " ***");
    EXPECT_EQ(action->cameraPosition.distance, keys::CameraDistance::Near);
}

// Each thing that holds the action back adds one line: missing items in the row's own order, PAPER
// before MONEY, then too few members, then the preparation line of a locked row. The test adds no
// members, so a minimum of 3 is out of reach.
TEST_F(ActionMarkerTest, statusLinesFollowTheRowsOrderEachOnItsOwnLine) {
    ActionData& row = Row(Key::PRINT_FLYER);
    row.requiredItems = {{ItemData::ItemKey::PAPER, 5}, {ItemData::ItemKey::MONEY, 10}};
    row.minMember = 3;
    row.unlocked = false;
    // This flag lets a locked row appear as a teaser. At threshold 1 its mission is known; the
    // teaser with threshold 50 further down is an unknown one.
    row.showWithoutTokenOrSupport = true;
    row.supportToUnlockChapter = 1;
    auto markers = Place({Key::PRINT_FLYER});
    world.driver.Step(4);
    ASSERT_TRUE(markers[0]->IsVisible()) << "a teaser of threshold 1 is shown with no support";
    auto text = [](LocalisationUI::Tooltip t) { return Localisation::ui().TooltipText(t); };
    auto itemLine = [&](ItemData::ItemKey item) {
        return "*** " +
               engine::TextTools::ReplaceAll(text(LocalisationUI::Tooltip::StatusMissItems),
                                             "{item}", Localisation::vars().Items(item)) +
               " ***";
    };
    // Newlines stand between the lines and not after the last, so a trailing one would fail the
    // comparison.
    const std::string expected = itemLine(ItemData::ItemKey::PAPER) + "\n" +
                                 itemLine(ItemData::ItemKey::MONEY) + "\n*** " +
                                 text(LocalisationUI::Tooltip::StatusMissMembers) + " ***\n*** " +
                                 text(LocalisationUI::Tooltip::StatusPreparation) + " ***";
    EXPECT_EQ(markers[0]->toolTipCurrentStatus, expected);
    EXPECT_EQ(PinColour(*markers[0]), VOVER_Color::kNotPossible);
    EXPECT_FALSE(markers[0]->UnknownMission());
}

// The three icons follow separate rules: unlocked shows while the action can start and has not
// been opened yet, busy while a member is on it, and the badge while the row has an end week, busy
// or not.
TEST_F(ActionMarkerTest,
       statusIconsShowUnlockedUntilOpenedBusyWithMembersAndTheBadgeWithAnEndWeek) {
    AddMembers(2);
    ActionData& row = Row(Key::WRITE_FLYER);
    // weekToDisappear is the first week without the marker. Set to next week, it leaves a
    // difference of 1, the number on the badge.
    row.weekToDisappear = run->week + 1;
    auto markers = Place({Key::WRITE_FLYER});
    world.driver.Step(4);
    CM_ActionMarker& marker = *markers[0];
    ASSERT_TRUE(marker.IsVisible());
    EXPECT_TRUE(marker.unlockedIcon->ActiveSelf()) << "newly unlocked and executable";
    EXPECT_FALSE(marker.busyIcon->ActiveSelf());
    EXPECT_TRUE(marker.lifeTimeIcon->ActiveSelf());
    auto* number = dynamic_cast<engine::Text*>(marker.lifeTimeText.Get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), "1") << "its last visible week";

    marker.OpenMenu(false);
    EXPECT_TRUE(row.unlockedSeen);
    marker.UpdatePin();
    EXPECT_FALSE(marker.unlockedIcon->ActiveSelf());
    EXPECT_EQ(marker.currentState, CM_ActionMarker::ActionMarkerState::Normal);

    ActionObject* action = ActionObject::Create(Key::WRITE_FLYER);
    action->actionKey = Key::WRITE_FLYER;
    action->involvedMember.push_back(run->allMemberData[1]);
    marker.UpdatePin();
    EXPECT_EQ(marker.currentState, CM_ActionMarker::ActionMarkerState::Busy);
    EXPECT_TRUE(marker.busyIcon->ActiveSelf());
    EXPECT_TRUE(marker.lifeTimeIcon->ActiveSelf()) << "a busy marker keeps its end week's badge";

    // With the seen flag cleared, the icon would come back by that rule alone; five required
    // members against two keep it off. The action is destroyed immediately so that the update no
    // longer finds the marker busy.
    row.unlockedSeen = false;
    row.minMember = 5;
    engine::DestroyImmediate(&action->gameObject());
    marker.UpdatePin();
    EXPECT_FALSE(marker.unlockedIcon->ActiveSelf()) << "an action that cannot start has none";
    EXPECT_FALSE(marker.busyIcon->ActiveSelf());
}

// The flags for having appeared and disappeared live in the row and not in the marker, so the
// animations are tied to the run and not to one marker object.
TEST_F(ActionMarkerTest, aMarkerGrowsIntoViewOnceAndShrinksAwayOnceInARun) {
    ActionData& row = Row(Key::WRITE_FLYER);
    auto markers = Place({Key::WRITE_FLYER});
    CM_ActionMarker& marker = *markers[0];
    ASSERT_TRUE(world.driver.RunUntil([&] { return row.alreadyAppeared; }, 10));
    ASSERT_TRUE(marker.IsVisible());
    const float full = 1.4f;
    world.driver.AdvanceSeconds(0.5);
    // Smoothstep, 3t² - 2t³, gives 0.5 at t = 0.5, so the scale should be near 0.7. The margin of
    // 0.084 covers the frame or so by which the start of the animation was missed.
    EXPECT_NEAR(marker.transform().LocalScale().x, full / 2, full * 0.06f)
        << "smoothstep is halfway at half the time";
    // Together with the half second before, this makes 1.1 seconds, past the end of the one-second
    // growth.
    world.driver.AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(marker.transform().LocalScale().x, full);

    // An unlock week in the future makes the row ineligible again, which starts the shrinking. The
    // row is flagged at the start of the animation, while the marker still counts as visible.
    row.weekToUnlock = run->week + 1;
    EXPECT_TRUE(marker.Update_Visibility()) << "still on screen while it shrinks";
    EXPECT_TRUE(row.alreadyDisappeared);
    world.driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(marker.IsVisible());
    EXPECT_FALSE(marker.markerCollider->Enabled()) << "nothing can touch a vanishing marker";
    EXPECT_FALSE(marker.Update_Visibility());
    EXPECT_FALSE(marker.IsVisible()) << "it vanishes once";
}

// Feeds the pressed, held and released flags straight into the marker, so no pointer position or
// camera takes part. The row is already seen and two members are ready, so a touch meets an action
// that can start.
class MarkerTouchTest : public ActionMarkerTest {
protected:
    CM_ActionMarker* marker = nullptr;
    void SetUp() override {
        ActionMarkerTest::SetUp();
        AddMembers(2);
        Row(Key::WRITE_FLYER).unlockedSeen = true;
        marker = Place({Key::WRITE_FLYER})[0];
        world.driver.Step(4);
        ASSERT_TRUE(marker->IsVisible());
    }
    void Press() { marker->PointerOver(true, false, false, 0); }
    // The seconds are the time added by this one call; the marker sums them over a press.
    void Hold(float seconds) { marker->PointerOver(false, true, false, seconds); }
    void Release() { marker->PointerOver(false, false, true, 0); }
};

// The numbers lie around the one-second threshold: 0.6 shows nothing, 0.6 + 0.4 shows the chain,
// and a single 0.9 still counts as a tap.
TEST_F(MarkerTouchTest, aHoldShowsTheChainAndItsReleaseOnlyHidesIt) {
    Press();
    EXPECT_TRUE(marker->scaled);
    Hold(0.6f);
    EXPECT_FALSE(marker->showDependenciesChain());
    Hold(0.4f);
    EXPECT_TRUE(marker->showDependenciesChain());
    Release();
    EXPECT_FALSE(marker->showDependenciesChain());
    EXPECT_EQ(actionScreen->opened, 0) << "a release after a hold opens nothing";
    // Were the timer not back at zero, the 0.9 seconds of the next press would come on top of the
    // last hold and count as a hold too.
    EXPECT_EQ(marker->pressTimer, 0);

    Press();
    Hold(0.9f);
    Release();
    EXPECT_EQ(actionScreen->opened, 1) << "a shorter hold opens when zoomed in";
    EXPECT_TRUE(marker->scaled) << "the pin stays enlarged until the pointer leaves";
    marker->PointerExit();
    EXPECT_FALSE(marker->scaled);
}

// The same press and release is made with a member and then with an item in hand. The marker's
// action reaches the screen both times; what differs is the flag passed along.
TEST_F(MarkerTouchTest, aDraggedMemberOpensTheScreenWithItPlacedAndADraggedItemDoesNot) {
    struct Case {
        DragAndDropItem::Type type;
        bool member;
    };
    for (const Case& c :
         {Case{DragAndDropItem::Type::Member, true}, Case{DragAndDropItem::Type::Item, false}}) {
        auto* item = engine::GameObject::Create("Dragged")->AddComponent<DragAndDropItem>();
        item->type = c.type;
        DragAndDropItem::draggedItem = engine::Ref<DragAndDropItem>(item);
        Press();
        Release();
        EXPECT_EQ(actionScreen->lastDraggedMember, c.member);
        EXPECT_EQ(actionScreen->lastKey, Key::WRITE_FLYER);
    }
}

// A running action swallows the whole touch, down to the enlarging of the pin. Turning the same
// object back into a planned one is enough to make the touch work, without another pin update.
TEST_F(MarkerTouchTest, aRunningActionIgnoresTouchesAndAPlannedOneOpens) {
    ActionObject* action = ActionObject::Create(Key::WRITE_FLYER);
    action->actionKey = Key::WRITE_FLYER;
    action->actionStartedThisWeek = false;
    marker->UpdatePin();
    Press();
    Release();
    EXPECT_EQ(actionScreen->opened, 0);
    EXPECT_FALSE(marker->scaled);
    action->actionStartedThisWeek = true;
    Press();
    Release();
    EXPECT_EQ(actionScreen->opened, 1);
}

// The fixture makes no camera controller, so the warning is the proof that the tap took the
// focusing path.
TEST_F(MarkerTouchTest, zoomedOutATapFocusesTheCameraInsteadOfOpening) {
    MapCameraController::ShowingDetails = false;
    Press();
    Release();
    EXPECT_EQ(actionScreen->opened, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Map\tNo MapCameraController to focus on WRITE_FLYER"));
}

TEST_F(ActionMarkerTest, tabMovesAHighlightThroughTheShownMarkersAndReturnActsAsTheTouch) {
    AddMembers(2);
    for (Key key : {Key::WRITE_FLYER, Key::BUY_PAPER, Key::BUY_PAINT}) Row(key).unlockedSeen = true;
    // Unlocking in week 99 keeps BUY_PAPER hidden between two shown markers, so Tab has to go from
    // the first to the third and Shift with Tab from the third back to the first.
    run->FindActionData(Key::BUY_PAPER)->weekToUnlock = 99;
    auto markers = Place({Key::WRITE_FLYER, Key::BUY_PAPER, Key::BUY_PAINT});
    auto* input = engine::GameObject::Create("Input")->AddComponent<ActionMarkerInput>();
    world.driver.Step(4);
    ASSERT_FALSE(markers[1]->IsVisible());
    world.driver.PressKey(engine::KeyCode::Tab);
    EXPECT_EQ(input->highlighted.Get(), markers[0]);
    world.driver.PressKey(engine::KeyCode::Tab);
    EXPECT_EQ(input->highlighted.Get(), markers[2]) << "a hidden marker is passed over";
    world.driver.HoldKey(engine::KeyCode::LeftShift, true);
    world.driver.PressKey(engine::KeyCode::Tab);
    world.driver.HoldKey(engine::KeyCode::LeftShift, false);
    EXPECT_EQ(input->highlighted.Get(), markers[0]);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Map\tNo MapCameraController to focus on the highlighted marker"));

    world.driver.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(actionScreen->opened, 1);
    EXPECT_EQ(actionScreen->lastKey, Key::WRITE_FLYER);
    world.driver.HoldKey(engine::KeyCode::Return, true);
    // Longer than the one-second threshold. Letting go must then hide the chain and leave the
    // count of openings at the one made by the short press before.
    world.driver.AdvanceSeconds(1.1);
    EXPECT_TRUE(markers[0]->showDependenciesChain()) << "Return held a second is a hold";
    world.driver.HoldKey(engine::KeyCode::Return, false);
    EXPECT_FALSE(markers[0]->showDependenciesChain());
    EXPECT_EQ(actionScreen->opened, 1);
    world.driver.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(input->highlighted);
    EXPECT_FALSE(markers[0]->scaled);
}

// A card over the map that answers Return by going away, as the unlock card does.
class ClosesOnReturn : public engine::Behaviour {
public:
    // Shows that the key reached the card, so a marker that stays closed is not explained by a
    // lost key press.
    int presses = 0;

protected:
    void Update() override {
        if (!engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
        ++presses;
        // Going inactive in the very frame of the press is the hard case: when the marker input
        // reads the same key, the card is no longer on show.
        gameObject().SetActive(false);
    }
};

// The card holds the keys: the Return that takes it away, press and release, is the card's,
// and only the next Return reaches the highlighted marker.
TEST_F(ActionMarkerTest, aReturnThatClosesACardIsNotTheHighlightedMarkers) {
    AddMembers(2);
    Row(Key::WRITE_FLYER).unlockedSeen = true;
    auto markers = Place({Key::WRITE_FLYER});
    // Made first, the card hears the key before the markers do.
    engine::GameObject* card = engine::GameObject::Create("Card");
    auto* closes = card->AddComponent<ClosesOnReturn>();
    auto* input = engine::GameObject::Create("Input")->AddComponent<ActionMarkerInput>();
    world.driver.Step(4);
    world.driver.PressKey(engine::KeyCode::Tab);
    ASSERT_EQ(input->highlighted.Get(), markers[0]);

    // Selecting the card gives it the keys, and a frame passes with it selected before Return is
    // pressed.
    engine::EventSystem::Ensure()->SetSelectedGameObject(card);
    world.driver.Step();
    world.driver.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(closes->presses, 1);
    EXPECT_EQ(actionScreen->opened, 0) << "the card's Return opened the marker behind it";
    world.driver.Step(2);
    world.driver.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(actionScreen->opened, 1);
}

// A locked teaser whose threshold of 50 is out of reach counts as unknown. The zoom normally
// decides between opening and focusing; here both levels have to end in the same refusal.
TEST_F(ActionMarkerTest, anUnknownMissionIsRefusedWithTheDeniedSoundAndThePulseAtAnyZoom) {
    ActionData& teaser = Row(Key::FLYER_BOMB_BERLIN_DOME);
    teaser.unlocked = false;
    teaser.showWithoutTokenOrSupport = true;
    teaser.supportToUnlockChapter = 50;
    auto markers = Place({Key::FLYER_BOMB_BERLIN_DOME});
    world.driver.Step(4);
    ASSERT_TRUE(markers[0]->IsVisible());
    ASSERT_TRUE(markers[0]->UnknownMission());
    int denied = 0;
    CM_ActionMarker::Denied.Subscribe([&] { ++denied; });
    for (bool zoomedIn : {true, false}) {
        MapCameraController::ShowingDetails = zoomedIn;
        // Cleared before each touch, so the second round proves its own pulse and not the one left
        // by the first.
        screens->supportBarBlinkOngoing = false;
        markers[0]->PointerOver(true, false, false, 0);
        markers[0]->PointerOver(false, false, true, 0);
        EXPECT_TRUE(screens->supportBarBlinkOngoing) << zoomedIn;
    }
    EXPECT_EQ(denied, 2);
    EXPECT_EQ(actionScreen->opened, 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Map\tNo MapCameraController"))
        << "a teaser never zooms";
}

// A marker listens while it is active, stops when disabled, listens again when enabled and stops
// for good when destroyed. Nothing else here listens to the events checked, so HasSubscribers
// speaks for the one marker.
TEST_F(ActionMarkerTest, aDestroyedWeeksMarkersAreNeverCalledByTheGlobalEvents) {
    Row(Key::WRITE_FLYER);
    auto markers = Place({Key::WRITE_FLYER});
    world.driver.Step(4);
    ASSERT_TRUE(GlobalEvent::ScreenActive_Action.HasSubscribers());
    markers[0]->gameObject().SetActive(false);
    EXPECT_FALSE(GlobalEvent::ScreenActive_Action.HasSubscribers()) << "dropped on disable";
    markers[0]->gameObject().SetActive(true);
    EXPECT_TRUE(GlobalEvent::Change_UpdateLanguage.HasSubscribers());
    engine::DestroyImmediate(&markers[0]->gameObject());
    EXPECT_FALSE(GlobalEvent::Change_UpdateLanguage.HasSubscribers()) << "dropped on destroy";
    EXPECT_FALSE(RunState::LoadFinished.HasSubscribers());
    // With the marker gone, a subscription left behind would call into a destroyed object here.
    GlobalEvent::ScreenActive_Action.Raise(false);
    RunState::LoadFinished.Raise();
}

// An unknown key or district costs the entry its marker, while an unknown unlock target costs just
// that link. Of the three entries, one marker is left.
TEST_F(ActionMarkerTest, aPlacementEntryWithAnUnknownKeyAndARowWithoutMarkerAreLogged) {
    Row(Key::WRITE_FLYER);
    Row(Key::BUY_PAPER);
    std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(
        "markers:\n"
        "  - {key: WRITE_FLYER, district: MITTE, x: 0, y: 0, unlocks: [NOT_A_KEY]}\n"
        "  - {key: NOT_AN_ACTION, district: MITTE, x: 1, y: 0}\n"
        "  - {key: WRITE_FLYER, district: NOWHERE, x: 2, y: 0}\n",
        "test");
    ASSERT_TRUE(placement.has_value());
    auto* parent = engine::GameObject::Create("Markers");
    // The last argument lists the rows expected to have a marker; BUY_PAPER is in it without an
    // entry and so causes the fourth warning.
    auto markers =
        ActionMarkerBuilder::Build(*parent, *placement, "test", {Key::WRITE_FLYER, Key::BUY_PAPER});
    EXPECT_EQ(markers.size(), 1u);
    for (const char* line : {"Map\ttest: unknown action key 'NOT_AN_ACTION'; no marker",
                             "Map\ttest: unknown district 'NOWHERE' for WRITE_FLYER; no marker",
                             "Map\ttest: WRITE_FLYER unlocks 'NOT_A_KEY', which has no marker here",
                             "Map\ttest has no marker for BUY_PAPER"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;
}

// The cell is compared letter for letter, so an empty cell or a different case draws a warning.
// The value is still stored as written and not corrected.
TEST(ActionDataBuilding, aBuildingCellOtherThanTheThreeExactValuesIsWarnedAtLoad) {
    TestWorld world;
    engine::LogCapture log;
    struct Case {
        const char* cell;
        bool warned;
    };
    for (const Case& c : {Case{"NONE", false}, Case{"WORKSHOP", false}, Case{"HIDEOUT", false},
                          Case{"", true}, Case{"Workshop", true}, Case{"Hideout", true}}) {
        auto table = CSVHelper::CreateFromString(
            std::string("ActionName,ActionType,RequiredBuilding\nPRINT_FLYER,PRINT_FLYER,") +
                c.cell + "\n",
            ",");
        ActionData row;
        row.SerializeFromCSV(table[0]);
        EXPECT_EQ(row.requiredBuilding, c.cell);
        const std::string line = std::string("Data\tPRINT_FLYER: RequiredBuilding '") + c.cell +
                                 "' is none of NONE, WORKSHOP and HIDEOUT; the action never shows";
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, line), c.warned) << c.cell;
    }
}

}  // namespace
