/*
 * Checks the marker, place and district cards, and the input and hooks that open them, in a small
 * world built by hand. The fixtures empty the run's actions and members or write their own
 * messages, so that each expected text follows from values in the test. Filling a card and showing
 * it are tested apart: the first is read from the fields straight after the call, the second needs
 * clock time for the delay. Cards are refilled with changing data throughout, because what an
 * earlier fill left behind must not stay. Several callbacks and flags are static, so teardown
 * clears them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/GameTexts.h"
#include "base/actions/ActionData.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/ActionMarkerInput.h"
#include "citymap/ActionMarkerTooltip.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/LocationMarkerTooltip.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapCardLook.h"
#include "citymap/MapChapterSwap.h"
#include "citymap/MapTooltip.h"
#include "citymap/MarkerPlacement.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "citymap/VOVER_Color.h"
#include "citymap/worldTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/io/VectorImage.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CircleCollider2D.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;

// Risk words in one language, so the case change is seen with letters beyond ASCII.
class RiskWords : public UiTextSource {
public:
    std::string language = "en";
    // The transparent comparison lets a string view be looked up without building a string first.
    std::map<std::string, std::string, std::less<>> words;
    // An unknown id comes back as itself, so a card asking for an unexpected degree shows that id
    // and fails the comparison with a readable text.
    std::string GetText(std::string_view id) const override {
        auto found = words.find(id);
        return found == words.end() ? std::string(id) : found->second;
    }
    std::string Month(VOVER::Month) const override { return {}; }
    std::string LanguageAbbreviation() const override { return language; }
};

class MarkerCardTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    ActionMarkerTooltip* card = nullptr;

    // The first step lets the controller start, and its actions and members are cleared after
    // that, so counts and lists hold only what a test adds. The map controller and the palette are
    // in place before the card is built.
    void SetUp() override {
        MarkerServices::Reset();
        run = world.AddController();
        world.driver.Step();
        run->allActionData.clear();
        run->allMemberData.clear();
        engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = &ActionMarkerTooltip::Build(canvas->gameObject());
        world.driver.Step();
    }
    // ShowingDetails is static and is set by hand in the input tests, so it has to go back to
    // false for the next test.
    void TearDown() override {
        MarkerServices::Reset();
        MapCameraController::ShowingDetails = false;
    }

    // Adds an unlocked action, already seen and without a building, so that a test changes only
    // the field it is about. The run's list shares ownership of the row, which keeps the returned
    // reference valid when more rows are added, but not after the list is cleared.
    ActionData& Row(Key key) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = keys::ActionType::WRITE_FLYER;
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->unlockedSeen = true;
        row->minMember = 1;
        run->allActionData.push_back(row);
        return *row;
    }

    // The row goes straight to the card, so several rows with the same key do not get in each
    // other's way.
    void Fill(const ActionData& row) { card->SetBase(row, keys::DistrictKey::MITTE, {}); }

    // The surname takes the number of members so far, Member0 and then Member1, which keeps the
    // names apart.
    void AddMember(int energy) {
        auto member = std::make_shared<MemberData>();
        member->surName = "Member" + std::to_string(run->allMemberData.size());
        member->status = MemberData::Status::active;
        member->energy = energy;
        run->allMemberData.push_back(member);
    }

    // Exact comparison is enough here, since the expected colours are the constants themselves and
    // not results of arithmetic.
    static bool SameColour(engine::Color a, engine::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
};

TEST_F(MarkerCardTest, costSlotsMarkALackingItemAndFollowTheStockOnEveryRequest) {
    struct Case {
        int owned;
        bool lacking;
    };
    ActionData& row = Row(Key::WRITE_FLYER);
    row.requiredItems = {{Item::PAPER, 2}, {Item::PAINT, 1}};
    // Two sheets are needed. Owning one still counts as lacking, and the zero after five shows
    // that the mark returns once it has been taken off.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{5, false}, Case{0, true}}) {
        // The inventory takes a difference, so the wanted stock less the present one is passed: +3
        // to get from 2 to 5, and -5 to get from 5 back to 0.
        run->groupInventory.ChangeBy(c.owned - RunState::GroupOwned(Item::PAPER), Item::PAPER);
        ASSERT_EQ(RunState::GroupOwned(Item::PAPER), c.owned);
        Fill(row);
        engine::Text* amount = card->m_tooltip_costs_amounts[0].Get();
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetText(), "x2");
        EXPECT_TRUE(
            SameColour(amount->GetColor(), c.lacking ? MapCardLook::kAccent : MapCardLook::kInk))
            << "owning " << c.owned;
        // The item's picture is drawn at half strength while it is lacking, in addition to the
        // accent colour of the amount.
        EXPECT_FLOAT_EQ(card->costsImages[0]->GetColor().a, c.lacking ? 0.5f : 1.f)
            << "owning " << c.owned;
    }
    EXPECT_TRUE(card->m_tooltip_costs_amounts[1]->Enabled());
    EXPECT_EQ(card->m_tooltip_costs_amounts[1]->GetText(), "x1");
    EXPECT_FALSE(card->m_tooltip_costs_amounts[2]->Enabled()) << "two items, three slots";
    EXPECT_FALSE(card->costsImages[2]->Enabled());
    EXPECT_TRUE(card->costsArrowImage->Enabled());

    // The slots were filled by the previous call, so switching them off must be part of every
    // fill, and the arrow goes with them.
    row.requiredItems.clear();
    Fill(row);
    EXPECT_FALSE(card->costsArrowImage->Enabled());
    EXPECT_FALSE(card->m_tooltip_costs_amounts[0]->Enabled());
}

TEST_F(MarkerCardTest, theRiskWordFollowsTheThreatAndIsUpperCasedForItsLanguage) {
    struct Case {
        const char* language;
        const char* word;
        const char* shown;
    };
    ActionData& row = Row(Key::WRITE_FLYER);
    row.mission_risk = 3;
    // The German word grows from five letters to six, because its sharp s becomes two, so the
    // change cannot be made in place. The Russian and French words have letters of two bytes each
    // in UTF-8.
    for (Case c : {Case{"de", "mäßig", "MÄSSIG"}, Case{"ru", "низкий", "НИЗКИЙ"},
                   Case{"fr", "élevé", "ÉLEVÉ"}}) {
        // Nothing passes this object to the card: while it exists, the card's words come from it.
        // It is declared before the fill and is gone at the end of the round.
        RiskWords words;
        words.language = c.language;
        // The other degree has a word of its own, so a threat of 3 that was read as very high
        // would show up as a wrong text.
        words.words = {{"Degree_low", c.word}, {"Degree_veryHigh", "other"}};
        Fill(row);
        EXPECT_EQ(card->m_risk_value->GetText(), c.shown) << c.language;
    }
    RiskWords words;
    words.words = {{"Degree_low", "low"}, {"Degree_veryHigh", "very high"}};
    Fill(row);
    EXPECT_EQ(card->m_risk_value->GetText(), "LOW");
    // Only the threat of the row changes, from 3 to 7, so a card that skipped a fill for an action
    // it already shows would keep the old word.
    row.mission_risk = 7;
    Fill(row);
    EXPECT_EQ(card->m_risk_value->GetText(), "VERY HIGH") << "the same action is refilled";
}

TEST_F(MarkerCardTest, membersAndEnergyReadTheRowForANormalActionAndTheGroupForRest) {
    struct Case {
        keys::MissionType type;
        int minMember;
        int energyInfluence;
        std::vector<int> energies;
        const char* members;
        const char* energy;
    };
    // A normal action shows its minimum up to 3, and a minimum of 4 leaves a plain "3"; its energy
    // is printed as stored. Rest counts the members and shows the gain up to 100: energies 40 and
    // 80 lack 60 and 20, hence 20-60. With nobody in the group the full 100 is shown.
    const std::vector<Case> cases = {
        {keys::MissionType::Normal, 1, 0, {}, "1-3", "0"},
        {keys::MissionType::Normal, 2, -20, {}, "2-3", "-20"},
        {keys::MissionType::Normal, 4, 5, {}, "3", "5"},
        {keys::MissionType::Recreational, 1, 0, {100, 100}, "2", "+0"},
        {keys::MissionType::Recreational, 1, 0, {40, 80}, "2", " + 20-60"},
        {keys::MissionType::Recreational, 1, 0, {}, "0", "+100"},
    };
    for (const Case& c : cases) {
        // Members from the previous case would be counted by the rest actions, so the group is
        // emptied for each case.
        run->allMemberData.clear();
        for (int energy : c.energies) AddMember(energy);
        ActionData& row = Row(Key::WRITE_FLYER);
        row.missionType = c.type;
        row.minMember = c.minMember;
        row.energyInfluence = c.energyInfluence;
        Fill(row);
        EXPECT_EQ(card->m_members_value->GetText(), c.members) << c.energy;
        EXPECT_EQ(card->m_energy_value->GetText(), c.energy) << c.members;
    }
}

TEST_F(MarkerCardTest, anActionBehindTwoOrMoreSupportersShowsOnlyTheNeededSupporters) {
    struct Case {
        int threshold;
        bool unlocked;
        bool unknown;
    };
    // One supporter is not enough to hide the action, two are. The last case has the same 50 as
    // the one before but is unlocked, and that alone brings the normal card back.
    for (Case c : {Case{1, false, false}, Case{2, false, true}, Case{50, false, true},
                   Case{50, true, false}}) {
        ActionData& row = Row(Key::WRITE_FLYER);
        row.unlocked = c.unlocked;
        row.showWithoutTokenOrSupport = true;
        row.supportToUnlockChapter = c.threshold;
        Fill(row);
        EXPECT_EQ(card->useUnknown, c.unknown) << c.threshold;
        // The two sides are checked as opposites, because a refill has to switch one off as well
        // as the other on.
        EXPECT_EQ(card->unknowntooltipContainer->ActiveSelf(), c.unknown) << c.threshold;
        EXPECT_EQ(card->actiontooltipContainer->ActiveSelf(), !c.unknown) << c.threshold;
        if (c.unknown) {
            EXPECT_EQ(card->unknown_NeededSupporters_value->GetText(),
                      "x" + std::to_string(c.threshold));
        }
    }
}

// The real marker input: a keyboard highlight and a resting mouse ask for the card after the
// marker's delay, a finger never does.
class MarkerCardInputTest : public MarkerCardTest {
protected:
    CM_ActionMarker* marker = nullptr;
    ActionMarkerInput* input = nullptr;
    engine::Camera* camera = nullptr;

    // Builds on the card's world. The row is added before the marker is built from the placement
    // with the same key, and no map camera runs here, so the details flag is set by hand.
    void SetUp() override {
        MarkerCardTest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // Five units are visible above and below the middle, which leaves the marker at the origin
        // well inside the picture.
        camera->SetOrthographicSize(5);
        Row(Key::WRITE_FLYER);
        MapCameraController::ShowingDetails = true;
        std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(
            "markers:\n  - key: WRITE_FLYER\n    district: MITTE\n    x: 0\n    y: 0\n"
            "    unlocks: []\n",
            "test");
        ASSERT_TRUE(placement.has_value());
        auto* parent = engine::GameObject::Create("Markers");
        // The placement names a single marker, so the first entry of the result is the one to
        // test.
        std::vector<CM_ActionMarker*> built =
            ActionMarkerBuilder::Build(*parent, *placement, "test");
        ASSERT_EQ(built.size(), 1u);
        marker = built[0];
        input = engine::GameObject::Create("Input")->AddComponent<ActionMarkerInput>();
        // Until the marker has grown in, its touch area moves.
        world.driver.AdvanceSeconds(2);
        ASSERT_TRUE(marker->IsVisible());
    }

    // Asks for the collider's centre on each call, so the point is right even if the marker has
    // moved since the last one.
    engine::Vector2 MarkerOnScreen() const {
        const engine::Vector3 middle = marker->markerCollider->GetBounds().center;
        engine::Vector3 at = camera->WorldToScreenPoint(middle);
        return {at.x, at.y};
    }
};

TEST_F(MarkerCardInputTest, theHighlightShowsTheCardAfterTheDelayAndEscapeHidesIt) {
    // With one marker in the scene, the first Tab can highlight no other.
    world.driver.PressKey(engine::KeyCode::Tab);
    ASSERT_EQ(input->highlighted.Get(), marker);
    world.driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(card->Visible()) << "shown before the delay";
    world.driver.AdvanceSeconds(0.3);
    EXPECT_TRUE(card->Visible());
    EXPECT_EQ(card->lastShown, Key::WRITE_FLYER);
    // Escape takes effect without any further clock time, unlike the opening.
    world.driver.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(card->Visible());
}

TEST_F(MarkerCardInputTest, aRestingMouseShowsTheCardLeavingHidesItAndAFingerNever) {
    world.driver.MoveMouse(MarkerOnScreen());
    world.driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(card->Visible());
    world.driver.AdvanceSeconds(0.3);
    EXPECT_TRUE(card->Visible());
    world.driver.MoveMouse({2, 2});
    world.driver.Step(2);
    EXPECT_FALSE(card->Visible());

    world.driver.MoveMouse(MarkerOnScreen());
    // The pointer leaves after 0.1 seconds, inside the delay. The half second that follows is
    // longer than the card needed above, so a request that was still pending would have opened it.
    world.driver.AdvanceSeconds(0.1);
    world.driver.MoveMouse({2, 2});
    world.driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(card->Visible()) << "leaving within the delay drops the pending card";

    // The tap lands on the same point that opened the card for the mouse, so the kind of pointer
    // is what makes the difference.
    world.driver.TapAt(MarkerOnScreen());
    world.driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(card->Visible());
}

// The location card with messages carrying the district and amount tokens.
class LocationCardTest : public ::testing::Test {
protected:
    using Status = keys::LocationStatus;
    using Type = keys::LocationType;
    TestWorld world;
    engine::LogCapture log;
    LocationMarkerTooltip* card = nullptr;
    CM_LocationMarker* marker = nullptr;
    // Read by the callback at the time of the fill, so a test sets it before SetBase. Without a
    // value the district has no hideout.
    std::optional<HideoutShown> hideout;

    // Writes a message table with known words in place of loaded ones, then builds the card and
    // one place in the district that the callback answers for. Both the table and the callback are
    // static and are put back in teardown.
    void SetUp() override {
        world.AddController();
        world.driver.Step();
        LocalisationTexts& texts = Localisation::texts();
        texts.locationMessages.emplace();
        // The rows have no entry for the type value zero, so the index is the type less one, while
        // the status is used as it is.
        auto& hideoutRow = (*texts.locationMessages)[static_cast<size_t>(Type::Hideout) - 1];
        hideoutRow[static_cast<size_t>(Status::Title)] = "Cellar in {district}";
        hideoutRow[static_cast<size_t>(Status::Active)] = "Food for {amount} weeks.";
        hideoutRow[static_cast<size_t>(Status::Inactive)] = "Empty, stocked for {amount} weeks.";
        hideoutRow[static_cast<size_t>(Status::InNeed)] = "Runs short in {district}.";
        auto& workshopRow = (*texts.locationMessages)[static_cast<size_t>(Type::Workshop) - 1];
        workshopRow[static_cast<size_t>(Status::Title)] = "Workshop";
        workshopRow[static_cast<size_t>(Status::Active)] = "Presses run for {amount} weeks.";
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = &LocationMarkerTooltip::Build(canvas->gameObject());
        marker = engine::GameObject::Create("Place")->AddComponent<CM_LocationMarker>();
        marker->district = keys::DistrictKey::WEDDING;
        // Any other district gets no hideout, so the card must ask for the marker's own one. The
        // callback keeps a pointer to this fixture and must not outlive it.
        CM_LocationMarker::HideoutIn = [this](keys::DistrictKey district) {
            return district == keys::DistrictKey::WEDDING ? hideout : std::nullopt;
        };
        world.driver.Step();
    }
    void TearDown() override {
        CM_LocationMarker::HideoutIn = {};
        Localisation::texts() = LocalisationTexts{};
    }

    static std::shared_ptr<MemberData> Person(const std::string& sur, const std::string& last) {
        auto person = std::make_shared<MemberData>();
        person->surName = sur;
        person->lastName = last;
        return person;
    }
    // Looks at each slot's own switch, whatever the state of the container around it.
    int ShownSlots() const {
        int shown = 0;
        for (const auto& slot : card->hiddenSlots) shown += slot.slot->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(LocationCardTest, titleAndDescriptionFollowTypeAndStatusWithTheDistrictNamed) {
    struct Case {
        Type type;
        Status status;
        float weeks;
        bool withHideout;
        std::string description;
        bool supplies;
    };
    const std::string wedding = LocalisationVariables::District(keys::DistrictKey::WEDDING);
    // Supplies show for a hideout that has data, and whole weeks are printed without decimals, 2
    // and not 2.0. Without data the amount token stays in the text, and so it does for a workshop
    // even though the callback has a value for the district.
    const std::vector<Case> cases = {
        {Type::Hideout, Status::InNeed, 0.5f, true, "Runs short in " + wedding + ".", true},
        {Type::Hideout, Status::Inactive, 2, true, "Empty, stocked for 2 weeks.", true},
        {Type::Hideout, Status::Active, 1.5f, true, "Food for 1.5 weeks.", true},
        {Type::Hideout, Status::Active, 0, false, "Food for {amount} weeks.", false},
        {Type::Workshop, Status::Active, 3, true, "Presses run for {amount} weeks.", false},
    };
    for (const Case& c : cases) {
        marker->type = c.type;
        marker->currentStatus = c.status;
        hideout.reset();
        if (c.withHideout) hideout = HideoutShown{c.weeks, {}};
        card->SetBase(*marker);
        EXPECT_EQ(card->description->GetText(), c.description);
        EXPECT_EQ(card->suppliedWeeksText->gameObject().ActiveSelf(), c.supplies) << c.description;
        if (!c.supplies) {
            // The card still held 1.5 from the case before, so the value has to be emptied as well
            // as hidden.
            EXPECT_EQ(card->suppliedWeeksValue->GetText(), "");
        }
        EXPECT_FALSE(card->hiddenCharactersContainer->ActiveSelf()) << "nobody is hidden";
    }
    // The last case left the marker a workshop, so the type is set back before the title is
    // checked.
    marker->type = Type::Hideout;
    card->SetBase(*marker);
    EXPECT_EQ(card->title->GetText(), "Cellar in " + wedding);
}

TEST_F(LocationCardTest, portraitSlotsFollowThePeopleHiddenOnEveryFill) {
    marker->type = Type::Hideout;
    marker->currentStatus = Status::Active;
    // The numbers go down, up, to nobody and then to five, so slots switched off by one fill must
    // come back with the next. Five people show how the count is capped at kPortraitSlots.
    const std::vector<std::vector<std::string>> fills = {
        {"Ida", "Kurt"}, {"Ida"}, {"Ida", "Kurt"}, {}, {"Ida", "Kurt", "Lene", "Max", "Otto"}};
    for (const auto& names : fills) {
        hideout = HideoutShown{2, {}};
        for (const std::string& name : names) hideout->inhabitants.push_back(Person(name, "Roth"));
        card->SetBase(*marker);
        EXPECT_EQ(card->suppliedWeeksValue->GetText(), "2");
        EXPECT_EQ(card->hiddenCharactersContainer->ActiveSelf(), !names.empty());
        // With nobody hidden the whole container is off, and what its slots say no longer matters.
        if (names.empty()) continue;
        const int expected =
            std::min<int>(static_cast<int>(names.size()), LocationMarkerTooltip::kPortraitSlots);
        EXPECT_EQ(ShownSlots(), expected) << names.size() << " hidden";
        // The first slot has the first person of the list, so the order of the people is kept.
        EXPECT_EQ(card->hiddenSlots[0].name->GetText(), "Ida Roth");
    }
}

TEST_F(LocationCardTest, aPlaceWithoutItsOwnIconGoesBackToTheCardsIcon) {
    marker->type = Type::Workshop;
    // The two pictures have different view boxes, 8 and 9 wide, which keeps them apart.
    marker->iconTooltipTitle = engine::VectorImage::FromMemory(
        "own", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"/>");
    card->defaultTitleIcon = engine::VectorImage::FromMemory(
        "default", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\"/>");
    ASSERT_TRUE(marker->iconTooltipTitle && card->defaultTitleIcon);
    card->SetBase(*marker);
    EXPECT_EQ(card->titleIcon->VectorImage(), engine::Picture::Of(marker->iconTooltipTitle));
    // The card still shows the place's own picture from the first fill. The second must replace it
    // and not just leave it when the place has none.
    marker->iconTooltipTitle = nullptr;
    card->SetBase(*marker);
    EXPECT_EQ(card->titleIcon->VectorImage(), engine::Picture::Of(card->defaultTitleIcon));
}

TEST_F(MarkerCardInputTest, aRestingMouseOnTheGroupsPlaceShowsItsCardAndAFingerDoesNot) {
    auto* canvas = engine::RectTransform::CreateObject("PlaceCanvas", nullptr);
    canvas->gameObject().AddComponent<engine::Canvas>();
    LocationMarkerTooltip& placeCard = LocationMarkerTooltip::Build(canvas->gameObject());
    engine::GameObject* placeObject = engine::GameObject::Create("Hideout");
    // Three units to the right of the marker at the origin, with a radius of 0.5, so the pointer
    // can only mean this place.
    placeObject->transform().SetPosition({3, 0, 0});
    placeObject->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto* place = placeObject->AddComponent<CM_LocationMarker>();
    place->type = keys::LocationType::Hideout;
    world.driver.Step();
    engine::Vector3 at = camera->WorldToScreenPoint({3, 0, 0});
    const engine::Vector2 onPlace{at.x, at.y};

    world.driver.MoveMouse(onPlace);
    world.driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(placeCard.Visible());
    world.driver.AdvanceSeconds(0.3);
    EXPECT_TRUE(placeCard.Visible());
    EXPECT_FALSE(placeCard.title->GetText().empty());
    world.driver.MoveMouse({2, 2});
    // The move back to the corner is enough to close the card; no further frame is stepped here.
    EXPECT_FALSE(placeCard.Visible());

    world.driver.TapAt(onPlace);
    world.driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(placeCard.Visible());
}

class DistrictCardTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    MapTooltip* card = nullptr;

    // There are no markers or hooks in this world, so the card changes only through the static
    // Show and Hide calls of the tests.
    void SetUp() override {
        world.AddController();
        world.driver.Step();
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = &MapTooltip::Build(canvas->gameObject());
        world.driver.Step();
    }
};

TEST_F(DistrictCardTest, aRequestShowsAfterHalfASecondUnlessHiddenBefore) {
    MapTooltip::Show(keys::DistrictKey::WEDDING, {}, nullptr);
    world.driver.AdvanceSeconds(0.3);
    EXPECT_FALSE(card->Visible());
    // Hidden after 0.3 of the half second. Another 0.5 brings the clock to 0.8, past the moment
    // when the first request would have opened the card.
    MapTooltip::Hide();
    world.driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(card->Visible()) << "hidden within the delay, never shown";

    MapTooltip::Show(keys::DistrictKey::WEDDING, {}, nullptr);
    world.driver.AdvanceSeconds(0.6);
    EXPECT_TRUE(card->Visible());
    // The request came without a picture, so the name is in the title that has no icon beside it.
    EXPECT_EQ(card->titleNoIcon->GetText(),
              LocalisationVariables::District(keys::DistrictKey::WEDDING));
    MapTooltip::Hide();
    EXPECT_FALSE(card->Visible());
}

TEST_F(DistrictCardTest, aPictureMovesTheTitleBesideItAndWithoutACardNothingShows) {
    auto picture = engine::VectorImage::FromMemory(
        "district", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"/>");
    MapTooltip::Show(keys::DistrictKey::MITTE, {}, picture);
    // Checked straight after the request and before the delay is over, since the card is filled
    // when it is asked for and only its appearance waits.
    EXPECT_TRUE(card->icon->Enabled());
    EXPECT_TRUE(card->titleWithIcon->Enabled());
    EXPECT_FALSE(card->titleNoIcon->Enabled());
    EXPECT_EQ(card->icon->VectorImage(), engine::Picture::Of(picture));

    engine::DestroyImmediate(&card->gameObject());
    EXPECT_EQ(MapTooltip::instance.Get(), nullptr);
    // Counted beforehand so that Show and Hide can be seen to warn once each, whatever was logged
    // earlier.
    const size_t before = log.Count(engine::LogLevel::Warning);
    MapTooltip::Show(keys::DistrictKey::MITTE, {}, picture);
    MapTooltip::Hide();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), before + 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Instance of MapTooltip"));
}

using District = keys::DistrictKey;

// The view box starts at (100, 100) and is 200 x 100, so its centre is (200, 150) and not the
// origin. A reader that ignored the offset would give other points.
constexpr const char* kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"100 100 200 100\">"
    "<path d=\"M100.0 100.0 L300.0 100.0 L300.0 200.0 L100.0 200.0 Z\" fill=\"#fff\"/></svg>";

TEST(DistrictOutline, readsTheFirstPathAboutTheViewBoxCentreAndRefusesWhatItCannotRead) {
    // At 100 picture units to one world unit the first corner becomes (100 - 200) / 100 = -1 and
    // -(100 - 150) / 100 = 0.5. The closing command adds no fifth point.
    const std::vector<engine::Vector2> square = worldTooltip::OutlineOf(kSquare, 100);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_FLOAT_EQ(square[0].x, -1);
    EXPECT_FLOAT_EQ(square[0].y, 0.5f) << "the picture's y runs down, the world's up";
    EXPECT_FLOAT_EQ(square[2].x, 1);
    EXPECT_FLOAT_EQ(square[2].y, -0.5f);

    struct Bad {
        const char* svg;
        const char* why;
    };
    // Each text breaks one condition, and the answer is an empty outline rather than a partial
    // one. Two points are refused because they enclose no area.
    for (const Bad& bad : {
             Bad{"<svg><path d=\"M0 0 L10 0 L10 10 Z\"/></svg>", "no viewBox"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 0 C1 1 2 2 3 3 Z\"/></svg>", "a curve"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 0 L10 0 Z\"/></svg>", "two points"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 L10 0 L3 3 Z\"/></svg>", "a lone x"},
             Bad{"<svg viewBox=\"0 0 10 10\"/>", "no path"},
         })
        EXPECT_TRUE(worldTooltip::OutlineOf(bad.svg, 100).empty()) << bad.why;
}

// The district hooks over the marker card's world, with a district card to show.
class DistrictHookTest : public MarkerCardTest {
protected:
    MapTooltip* districtCard = nullptr;

    void SetUp() override {
        MarkerCardTest::SetUp();
        auto* canvas = engine::RectTransform::CreateObject("DistrictCanvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        districtCard = &MapTooltip::Build(canvas->gameObject());
        world.driver.Step();
    }
    // This overload hides the one-argument Row of the base class, so that one is called by its
    // full name and tests in this fixture always state the gain.
    ActionData& Row(Key key, Item gains) {
        ActionData& row = MarkerCardTest::Row(key);
        row.gainedItem = gains;
        return row;
    }
    // The outline is set directly from the square, which gives an area two units wide and one high
    // around the given position.
    static worldTooltip& Hook(District district, engine::Vector3 at) {
        engine::GameObject* area = engine::GameObject::Create("Area");
        area->transform().SetPosition(at);
        auto* hook = area->AddComponent<worldTooltip>();
        hook->district = district;
        hook->outline = worldTooltip::OutlineOf(kSquare, 100);
        return *hook;
    }
};

TEST_F(DistrictHookTest, anOutlineHoldsItsPointsAndOnlyASwitchedOnDistrictHookIsFound) {
    worldTooltip& mitte = Hook(District::MITTE, {5, 5, 0});
    worldTooltip& wedding = Hook(District::WEDDING, {5, 7, 0});
    struct Probe {
        engine::Vector2 at;
        worldTooltip* found;
    };
    // The first area spans x 4 to 6 and y 4.5 to 5.5, the second y 6.5 to 7.5. So (5.9, 5.4) is
    // just inside, (6.1, 5) just outside, and (5, 6) falls in the gap between them.
    for (const Probe& probe :
         {Probe{{5, 5}, &mitte}, Probe{{5.9f, 5.4f}, &mitte}, Probe{{6.1f, 5}, nullptr},
          Probe{{5, 7.2f}, &wedding}, Probe{{5, 6}, nullptr}})
        EXPECT_EQ(worldTooltip::DistrictAt(probe.at), probe.found)
            << probe.at.x << "," << probe.at.y;

    // Added so that the test can see the switch reach the collider too, and not just the hook's
    // own flag.
    auto* box = mitte.gameObject().AddComponent<engine::BoxCollider2D>();
    mitte.Active(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(worldTooltip::DistrictAt({5, 5}), nullptr);
    mitte.Active(true);
    EXPECT_TRUE(box->Enabled());
    // The hook is on again and the point lies inside its outline, so only the type can keep it
    // from being found.
    mitte.tooltipType = MapTooltip::Type::MapElement;
    EXPECT_EQ(worldTooltip::DistrictAt({5, 5}), nullptr) << "a figure is no district";
}

TEST_F(DistrictHookTest, leavingADistrictHidesItsCardUnlessSwitchedOffAndAnUntypedHookWarns) {
    worldTooltip& hook = Hook(District::MITTE, {0, 0, 0});
    hook.ShowCard();
    world.driver.AdvanceSeconds(0.6);
    ASSERT_TRUE(districtCard->Visible());
    // Switching the hook off does not close a card that is already open. It only makes the
    // following exit do nothing, and the same exit closes the card once the hook is on again.
    hook.Active(false);
    hook.PointerExit();
    EXPECT_TRUE(districtCard->Visible()) << "a switched-off hook ignores the pointer";
    hook.Active(true);
    hook.PointerExit();
    EXPECT_FALSE(districtCard->Visible());

    hook.tooltipType = MapTooltip::Type::NONE;
    hook.PointerExit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for NONE"));
}

// Two actions promise paper and one paint, so two items remain. The first money action is a
// one-shot event that has fired, the second lies in another district, and the swing record needs a
// token and its marker is switched off.
TEST_F(DistrictHookTest, theItemsAreTheDistrictsPromisesOnceEachByTheirNames) {
    Row(Key::BUY_PAPER, Item::PAPER);
    Row(Key::BUY_PAINT, Item::PAINT);
    Row(Key::WRITE_FLYER, Item::PAPER);
    Row(Key::FIND_MEMBER, Item::MONEY).oneShotEvent = ActionData::OneShotEvent::YES_FIRED;
    ActionData& dancing = Row(Key::GO_DANCING, Item::SWING_RECORD);
    dancing.requiredTokenChapter = {Key::HE_GO_DANCING_GIRAFFE};
    Row(Key::JOIN_PROTEST, Item::MONEY);
    std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(
        "markers:\n"
        "  - {key: BUY_PAPER, district: MITTE, x: 0, y: 0, unlocks: []}\n"
        "  - {key: BUY_PAINT, district: MITTE, x: 1, y: 0, unlocks: []}\n"
        "  - {key: WRITE_FLYER, district: MITTE, x: 2, y: 0, unlocks: []}\n"
        "  - {key: FIND_MEMBER, district: MITTE, x: 3, y: 0, unlocks: []}\n"
        "  - {key: GO_DANCING, district: MITTE, x: 4, y: 0, unlocks: []}\n"
        "  - {key: JOIN_PROTEST, district: WEDDING, x: 5, y: 0, unlocks: []}\n",
        "test");
    ASSERT_TRUE(placement.has_value());
    std::vector<CM_ActionMarker*> built =
        ActionMarkerBuilder::Build(*engine::GameObject::Create("Markers"), *placement, "test");
    ASSERT_EQ(built.size(), 6u);
    world.driver.Step();
    CM_ActionMarker* dancingMarker = CityMapController::instance->FindActionMarker(Key::GO_DANCING);
    ASSERT_NE(dancingMarker, nullptr);
    // Hidden by hand, so that the only difference between the two checks below is whether this
    // marker is shown.
    dancingMarker->gameObject().SetActive(false);

    worldTooltip& hook = Hook(District::MITTE, {0, 0, 0});
    EXPECT_FALSE(hook.setConnected);
    hook.CheckItems();
    EXPECT_TRUE(hook.setConnected);
    ASSERT_EQ(hook.connectedItems.size(), 2u);
    // Compared as a set, because the order depends on the displayed names and is checked on its
    // own below. The size above already rules out paper being listed twice.
    EXPECT_EQ(std::set<Item>(hook.connectedItems.begin(), hook.connectedItems.end()),
              (std::set<Item>{Item::PAPER, Item::PAINT}));
    // The order is that of the words the player reads and not of the item keys, and the strict
    // comparison also fails on equal names.
    EXPECT_LT(Localisation::vars().Item(hook.connectedItems[0]),
              Localisation::vars().Item(hook.connectedItems[1]));

    dancingMarker->gameObject().SetActive(true);
    // The list is built anew on each call, so the third item appears without a new hook.
    hook.CheckItems();
    EXPECT_EQ(hook.connectedItems.size(), 3u) << "a shown story action promises its item";
}

TEST_F(DistrictHookTest, theChaptersSceneryHooksAreSwitchedOffAtTheStartAndTheDistrictsStayOn) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    // The map stays inactive until the scenery is attached and the chapter is set, because the
    // swap does its work as the map is switched on.
    map->SetActive(false);
    engine::GameObject* scenery = engine::GameObject::Create("Scenery", map);
    worldTooltip& figure = Hook(District::MITTE, {0, 0, 0});
    figure.gameObject().transform().SetParent(&scenery->transform());
    figure.tooltipType = MapTooltip::Type::MapElement;
    // This hook is not placed under the scenery and keeps its default type, so it must come
    // through the start still switched on and still be found at its position.
    worldTooltip& district = Hook(District::WEDDING, {9, 9, 0});
    auto* swap = map->AddComponent<MapChapterSwap>();
    swap->mapOne = engine::Ref<engine::GameObject>(scenery);
    run->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter1;
    map->SetActive(true);
    EXPECT_FALSE(figure.active);
    EXPECT_TRUE(district.active);
    EXPECT_EQ(worldTooltip::DistrictAt({9, 9}), &district);
}

}  // namespace
