/*
 * Runs the map's marker presentation in a small engine world: markers are built from a generated
 * placement text over hand-made action rows, frames are stepped on a scripted clock, and
 * positions, scales, draw orders and lines are read back. Tests add their rows with Row before
 * they call Place, so that a marker finds the data it presents. ChainTest builds on this with rows
 * linked by tokens, MapPortraitTest with members assigned to actions. Static state such as the
 * path overrides, MarkerServices and ShowingDetails is shared between tests, so SetUp puts it in a
 * known state and TearDown resets the last two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "citymap/ActionMarkerAppear.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/ActionMarkerInfo.h"
#include "citymap/ActionMarkerLayout.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapPortraitController.h"
#include "citymap/MarkerPlacement.h"
#include "citymap/MarkerServices.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "members/PortraitContainer.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;
using Ability = MemberData::Ability;
using Item = ItemData::ItemKey;
using Chain = ActionMarkerChainVisualiser;

// A map with markers of chosen rows, laid out in a row one apart from the next.
class MapFixture : public ::testing::Test {
protected:
    // The pictures come from the real content, taken before the world moves the paths.
    std::string contentData = engine::Paths::DataPath();
    // Members are initialised in the order of their declaration, so contentData has to stay above
    // world: below it, the path would be read only after TestWorld's constructor had run.
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;

    void SetUp() override {
        // Persistent files go below the test world's own root, while content is read from the real
        // data folder. Without the second path the skill hint cases would find no pictures.
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent", contentData);
        MarkerServices::Reset();
        run = world.AddController();
        world.driver.Step();
        // Whatever rows and tokens the controller holds by now are dropped. A test then sees just
        // the rows it adds with Row and the tokens it pushes itself, so no other action can act as
        // a producer or count as done.
        run->allActionData.clear();
        run->actionTokens.clear();
        engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
        engine::GameObject* eye = engine::GameObject::Create("MapCamera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({6, 0, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(8);
        // Stands for the zoomed-in map. HideAll on the chain reads as fading the hints back in
        // while this is true and leaving them faded while it is false; being static, it is put
        // back in TearDown.
        MapCameraController::ShowingDetails = true;
    }
    void TearDown() override {
        MarkerServices::Reset();
        MapCameraController::ShowingDetails = false;
    }

    // Adds an unlocked row that needs no building and one member at least, so a test changes just
    // the fields it is about. The list holds shared pointers, so the returned reference stays
    // valid while further rows are added and the vector grows.
    ActionData& Row(Key key) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->minMember = 1;
        run->allActionData.push_back(row);
        return *row;
    }

    // Writes one placement entry per key, with marker i at x = 4 * i and y = 0, so three keys
    // stand at 0, 4 and 8. The markers come back in the order of the keys, which lets tests
    // address them by index. A text that can't be parsed gives a failed expectation and an empty
    // vector; ASSERT can't be used here, as it needs a function returning void.
    std::vector<CM_ActionMarker*> Place(const std::vector<Key>& keys) {
        std::string text = "markers:\n";
        for (size_t i = 0; i < keys.size(); ++i)
            text += "  - key: " + engine::Enum<Key>::Name(keys[i]) +
                    "\n    district: MITTE\n    x: " + std::to_string(4 * i) + "\n    y: 0\n";
        std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(text, "test");
        EXPECT_TRUE(placement.has_value());
        if (!placement) return {};
        auto markers =
            ActionMarkerBuilder::Build(*engine::GameObject::Create("Markers"), *placement, "test");
        // The frames let the new components start, and the 1.1 seconds outlast the growth, which
        // takes one second on the scripted clock. Scales read after this are the markers' full
        // ones.
        world.driver.Step(4);
        world.driver.AdvanceSeconds(1.1);  // grown into view
        return markers;
    }
};

// --- skill hints -------------------------------------------------------------------------

struct HintCase {
    const char* name;
    Ability first = Ability::none, second = Ability::none;
    std::vector<ActionData::RequiredItem> items = {};
    bool locked = false;
    int supportToUnlock = 0;
    Key requiredToken = Key::NONE;
    // What the two icons show, none for a disabled icon, with their scales.
    std::function<IconManager::SVG()> left = {}, right = {};
    // A side without a picture keeps scale 0, and that 0 is compared with nothing, because the
    // check returns early for a disabled icon.
    float leftScale = 0, rightScale = 0;
    bool background = true, inactive = false;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HintCase. It makes a failure print the case's name instead of raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class SkillHintTest : public MapFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SkillHintTest, showsSkillsInAbilityOrderOrWhatIsMissing) {
    const HintCase& c = GetParam();
    ActionData& row = Row(Key::WRITE_FLYER);
    row.required_skill_1 = c.first;
    row.required_skill_2 = c.second;
    row.requiredItems = c.items;
    // Set for every case, but it matters for the locked ones: they are to present what is missing,
    // so they need to be on the map although they are not unlocked.
    row.showWithoutTokenOrSupport = true;
    if (c.locked) {
        row.unlocked = false;
        row.supportToUnlockChapter = c.supportToUnlock;
        row.requiredTokenData = c.requiredToken;
        // The token is written to both fields that name it. The support case leaves it at NONE in
        // both, so there it is the threshold of 50 that the hint reports.
        row.requiredTokenChapter = {c.requiredToken};
    }
    // The pictures are fetched here and not in the case table, because the table is built before
    // any fixture has run and the path overrides are not yet in place then. An empty function
    // means the icon is expected to be disabled.
    const IconManager::SVG left = c.left ? c.left() : nullptr;
    const IconManager::SVG right = c.right ? c.right() : nullptr;
    if (c.left) {
        // A picture that failed to load would be null, and null means a disabled icon below.
        // Without this stop, missing content would turn the case into a different one.
        ASSERT_NE(left, nullptr) << "the icons are on disk";
    }
    if (c.right) {
        ASSERT_NE(right, nullptr) << "the icons are on disk";
    }
    // The vector is a temporary and gone after this line, but the reference is to the marker
    // itself, which the scene keeps alive.
    CM_ActionMarker& marker = *Place({Key::WRITE_FLYER})[0];
    auto* info = marker.ActionMarkerInfo->gameObject().GetComponent<ActionMarkerInfo>();
    ASSERT_NE(info, nullptr);
    engine::VectorRenderer& one = *info->skill_1_icon;
    engine::VectorRenderer& two = *info->skill_2_icon;
    // Checks one icon: it is enabled exactly when a picture is expected, and only then are
    // picture, scale and position compared. The side's name goes into each message, since both
    // icons share these lines.
    auto expect = [&](engine::VectorRenderer& icon, const IconManager::SVG& picture, float scale,
                      float x, const char* which) {
        EXPECT_EQ(icon.Enabled(), picture != nullptr) << which;
        if (!picture) return;
        EXPECT_EQ(icon.VectorImage(), engine::Picture::Of(picture)) << which;
        EXPECT_FLOAT_EQ(icon.transform().LocalScale().x, scale) << which;
        EXPECT_FLOAT_EQ(icon.transform().LocalPosition().x, x) << which;
    };
    // The spread depends on the right icon alone. With one there, the icons stand at -kIconSpacing
    // and +kIconSpacing; without one the first sits at 0. A second skill on its own therefore
    // shows off centre, at +kIconSpacing.
    const float spread = c.right ? ActionMarkerInfo::kIconSpacing : 0;
    expect(one, left, c.leftScale, -spread, "first");
    expect(two, right, c.rightScale, spread, "second");
    EXPECT_EQ(info->bg->Enabled(), c.background);
    if (c.background) {
        EXPECT_EQ(info->bg->Sprite(), c.inactive ? info->bgInactiveSprite : info->bgActiveSprite);
    }
}

std::vector<HintCase> HintCases() {
    // Both helpers return a closure that runs long after the call, so the inner lambda captures
    // its argument by value.
    auto ability = [](Ability a) { return [a] { return IconManager::GetSVG(a); }; };
    auto item = [](Item i) { return [i] { return IconManager::GetSVG(i); }; };
    // The order of precedence can be read from the cases that all have empathy as their skill: one
    // or two missing items replace it, a missing token or too little support replaces it too, but
    // three items don't fit two icons and the skill comes back. Where two skills show, the ability
    // decides the side, not the field: empathy in the first field still goes to the right of
    // conspiracy.
    return {
        {.name = "empathyAndConspiracyShowConspiracyFirst",
         .first = Ability::empathy,
         .second = Ability::conspiracy,
         .left = ability(Ability::conspiracy),
         .right = ability(Ability::empathy),
         .leftScale = 1.3f,
         .rightScale = 1.2f},
        {.name = "oneSkillSitsCentred",
         .first = Ability::literacy,
         .left = ability(Ability::literacy),
         .leftScale = 0.75f},
        {.name = "theSecondSkillAloneStillShows",
         .second = Ability::strength,
         .right = ability(Ability::strength),
         .rightScale = 0.35f},
        {.name = "propagandaTakesItsSmallScreenPicture",
         .first = Ability::propaganda,
         .left = [] { return IconManager::GetPropagandaMobileVersion(); },
         .leftScale = 1.05f},
        {.name = "noSkillNoBackground", .background = false},
        {.name = "missingPaperAndMoneyShowBothOnTheInactiveBackground",
         .first = Ability::empathy,
         .items = {{Item::PAPER, 5}, {Item::MONEY, 10}},
         .left = item(Item::PAPER),
         .right = item(Item::MONEY),
         .leftScale = 0.45f,
         .rightScale = 1.1f,
         .inactive = true},
        {.name = "threeMissingItemsAreTooManyAndTheSkillsShow",
         .first = Ability::empathy,
         .items = {{Item::PAPER, 5}, {Item::MONEY, 10}, {Item::INTEL, 1}},
         .left = ability(Ability::empathy),
         .leftScale = 1.2f},
        {.name = "tooLittleSupportShowsTheSupporter",
         .first = Ability::empathy,
         .locked = true,
         .supportToUnlock = 50,
         .left = item(Item::SUPPORTER),
         .leftScale = 1,
         .inactive = true},
        {.name = "anAbsentTokenShowsMakingContact",
         .first = Ability::empathy,
         .locked = true,
         .requiredToken = Key::HE_JEWISH_DOCTOR,
         .left = [] { return IconManager::GetSVG(keys::ActionType::MAKE_CONTACT); },
         .leftScale = 0.9f,
         .inactive = true},
    };
}

// The names become part of the test names, so they may hold just letters, digits and underscores,
// and each has to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, SkillHintTest, ::testing::ValuesIn(HintCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the three-item case in the table above: that one checks the fallback to the
// skills, this one that the fallback is also reported as an error.
TEST_F(MapFixture, tooManyMissingItemsAreLogged) {
    Row(Key::WRITE_FLYER).requiredItems = {{Item::PAPER, 5}, {Item::MONEY, 10}, {Item::INTEL, 1}};
    Place({Key::WRITE_FLYER});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There are too many requirements for this mission, to display it"));
}

// --- dependency chain ----------------------------------------------------------------------

class ChainTest : public MapFixture {
protected:
    Chain* chain = nullptr;
    std::vector<CM_ActionMarker*> markers;
    // homes[i] is the local position of markers[i] before any hold. Hiding moves a marker instead
    // of deactivating it, so these positions are the measure for shown and hidden.
    std::vector<engine::Vector3> homes;

    // Rows joined by tokens: each pair (from, to) makes `to` need a token `from` produces.
    void Build(const std::vector<Key>& keys, const std::vector<std::pair<Key, Key>>& links) {
        // All rows have to exist before the first link, because the result of FindActionData is
        // dereferenced for both ends. A producer's token is its own action key, so pushing that
        // key to actionTokens later marks the producer as done.
        for (Key key : keys) Row(key);
        for (auto [from, to] : links) {
            run->FindActionData(from)->producedTokenChapter.push_back(from);
            run->FindActionData(to)->requiredTokenChapter.push_back(from);
        }
        chain = engine::GameObject::Create("Chain")->AddComponent<Chain>();
        markers = Place(keys);
        for (CM_ActionMarker* m : markers) homes.push_back(m->transform().LocalPosition());
        // Zoomed in, every hint shows before the hold.
        chain->ToggleActionMarkerHintVisibility(true);
        // Half a second is enough for the hints to finish fading in. A FADE_OUT or FADE_IN seen
        // later is then the work of a hold or a release and not a remnant of this call.
        world.driver.AdvanceSeconds(0.5);
    }
    CM_ActionMarker& M(size_t i) { return *markers[i]; }
    int LinesDrawn() const {
        int drawn = 0;
        // The search is asked for inactive objects too, so both conditions are needed: a line may
        // be disabled itself or hang below an inactive object, and neither counts as drawn.
        for (auto* line : engine::FindObjectsOfType<engine::LineRenderer>(true))
            if (line->Enabled() && line->gameObject().ActiveInHierarchy()) ++drawn;
        return drawn;
    }
    // Compares positions exactly, without a tolerance. A marker that came back slightly off its
    // place would count as hidden.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (size_t i = 0; i < markers.size(); ++i)
            shown.push_back(markers[i]->transform().LocalPosition() == homes[i]);
        return shown;
    }
    bool AllHome() {
        for (bool shown : Shown())
            if (!shown) return false;
        return true;
    }
};

TEST_F(ChainTest, aHeldMarkerShowsItsChainOneLevelPerFrameFromItsRoot) {
    // A -> B -> C, and D stands apart.
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER, Key::SPREAD_LEAFLETS_TEMPELHOF_1,
           Key::CONTACT_SUPPORTER_TEMPELHOF_1},
          {{Key::WRITE_FLYER, Key::PRINT_FLYER},
           {Key::PRINT_FLYER, Key::SPREAD_LEAFLETS_TEMPELHOF_1}});
    // The last marker of the chain is held, so the search has to climb from C over B to A. D is
    // moved away at once, while A, B and C stay in place from the start, before their lines are
    // complete.
    chain->Initialise(&M(2));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(LinesDrawn(), 1) << "the root's level is drawn at once";
    EXPECT_EQ(M(0).infoDisplayState, CM_ActionMarker::InfoDisplayState::FADE_OUT);
    // The second level, B to C, needs one more frame. The three frames after it add nothing, since
    // C produces no token that another marker needs, and the walk ends.
    world.driver.Step();
    EXPECT_EQ(LinesDrawn(), 2);
    world.driver.Step(3);
    EXPECT_EQ(LinesDrawn(), 2);
    EXPECT_EQ(chain->RunningWalks(), 0);
    // The order of the points counts: the producer comes first, then the marker it unlocks. The
    // same two points the other way round would not be equal.
    const std::vector<engine::Vector3> ends = {M(1).transform().Position(),
                                               M(2).transform().Position()};
    bool found = false;
    for (auto* line : engine::FindObjectsOfType<engine::LineRenderer>(true))
        if (line->Enabled() && line->Positions() == ends) found = true;
    EXPECT_TRUE(found) << "a line joins the unlocking marker to the one it unlocks";
    EXPECT_FALSE(chain->HighlightMissionsWithNeededItems()) << "nothing needs items";

    chain->HideAll();
    EXPECT_TRUE(AllHome());
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(M(0).infoDisplayState, CM_ActionMarker::InfoDisplayState::FADE_IN);
}

TEST_F(ChainTest, aDoneRootStaysAloneAndAReleaseZoomedOutLeavesTheHintsFaded) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER}, {{Key::WRITE_FLYER, Key::PRINT_FLYER}});
    // With its token present, the held action counts as done and has nothing left to unlock. Its
    // follower is therefore hidden like a stranger, and the four frames show that no walk brings
    // it back later.
    run->actionTokens.push_back(Key::WRITE_FLYER);
    chain->Initialise(&M(0));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    world.driver.Step(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(M(0).infoDisplayState, CM_ActionMarker::InfoDisplayState::FADE_OUT);
    // Changed between hold and release, as if the player had zoomed out meanwhile. The release
    // reads the value at that moment, so the markers return but the hints don't fade in.
    MapCameraController::ShowingDetails = false;
    chain->HideAll();
    EXPECT_TRUE(AllHome());
    EXPECT_NE(M(0).infoDisplayState, CM_ActionMarker::InfoDisplayState::FADE_IN);
}

TEST_F(ChainTest, inactiveMarkersNeverJoinAChain) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER, Key::SPREAD_LEAFLETS_TEMPELHOF_1},
          {{Key::WRITE_FLYER, Key::PRINT_FLYER},
           {Key::PRINT_FLYER, Key::SPREAD_LEAFLETS_TEMPELHOF_1}});
    // With A inactive, the search from B finds no producer and B becomes the root, which leaves
    // the one line from B to C. A is still moved out of place with the others outside the chain.
    M(0).gameObject().SetActive(false);
    chain->Initialise(&M(1));
    world.driver.Step(4);
    EXPECT_EQ(LinesDrawn(), 1) << "the inactive producer is no root";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(ChainTest, aCircleOfTokensEndsTheRootSearchAndTheWalk) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER},
          {{Key::WRITE_FLYER, Key::PRINT_FLYER}, {Key::PRINT_FLYER, Key::WRITE_FLYER}});
    // Each of the two needs the other's token, so neither is a natural root. The search has to
    // notice a marker it has already visited, and the walk has to stop there too, or RunningWalks
    // would never fall to 0.
    chain->Initialise(&M(0));
    world.driver.Step(6);
    EXPECT_EQ(chain->RunningWalks(), 0);
    EXPECT_EQ(LinesDrawn(), 2) << "each link of the circle once";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unlock each other in a circle"));
}

TEST_F(ChainTest, aReleaseRightAfterTheHoldStopsTheWalksAndBringsTheMapBack) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER, Key::CONTACT_SUPPORTER_TEMPELHOF_1},
          {{Key::WRITE_FLYER, Key::PRINT_FLYER}});
    chain->Initialise(&M(0));  // its own root: its walk waits a frame first
    EXPECT_EQ(LinesDrawn(), 0);
    // The release comes before the waiting walk has drawn anything. The frames after it would show
    // a walk that was left running, as a line or as a marker moved away again.
    chain->HideAll();
    world.driver.Step(4);
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(chain->RunningWalks(), 0);
    EXPECT_TRUE(AllHome());
    EXPECT_NE(M(0).infoDisplayState, CM_ActionMarker::InfoDisplayState::FADE_OUT);
}

TEST_F(ChainTest, aMarkerHiddenTwiceComesBackToItsPlace) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER}, {});
    // This entry is made by the test and is apart from those the chain keeps. The second Hide must
    // neither add the distance again nor remember the displaced position as home: the marker stays
    // at home + distance, and one Show is enough.
    Chain::MissionVisibilityEntry entry{engine::Ref<CM_ActionMarker>(&M(1))};
    entry.Hide();
    entry.Hide();
    EXPECT_EQ(M(1).transform().LocalPosition(),
              homes[1] + Chain::MissionVisibilityEntry::OUT_OF_SIGHT_DISTANCE);
    entry.Show();
    EXPECT_EQ(M(1).transform().LocalPosition(), homes[1]);
    // Two holds without a release between them.
    chain->Initialise(&M(0));
    // The second hold starts while marker 1 is already out of sight. If it took that position as
    // the home, the release would leave the marker there.
    chain->Initialise(&M(0));
    chain->HideAll();
    EXPECT_TRUE(AllHome());
}

TEST_F(ChainTest, producersOfNeededItemsPulseAndShrinkBackAfterTheRelease) {
    Build({Key::WRITE_FLYER, Key::BUY_PAPER, Key::CONTACT_SUPPORTER_TEMPELHOF_1}, {});
    // The two rows share an item and no token, so the chain walk from the held marker would hide
    // the paper's producer. It is the highlight that brings it back into view.
    run->FindActionData(Key::WRITE_FLYER)->requiredItems = {{Item::PAPER, 2}};
    run->FindActionData(Key::BUY_PAPER)->gainedItem = Item::PAPER;
    // Read before the hold, as the size everything below is measured by. It is taken from one
    // marker and used for all three, which start at the same scale.
    const float own = M(1).transform().LocalScale().x;
    world.driver.SetFrameStep(0.1);
    chain->Initialise(&M(0));
    EXPECT_TRUE(chain->HighlightMissionsWithNeededItems());
    world.driver.Step(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "the producer's walk shows it";
    // The pulse grows to 1.25 times the own size, so halfway is 1 + 0.25 / 2 = 1.125. The
    // tolerance is one percent of the own scale.
    EXPECT_NEAR(M(1).transform().LocalScale().x, own * 1.125f, own * 0.01f) << "half grown";
    EXPECT_NEAR(M(0).transform().LocalScale().x, own * 1.125f, own * 0.01f) << "the held too";
    EXPECT_FLOAT_EQ(M(2).transform().LocalScale().x, own);
    world.driver.Step(5);
    // After nine frames of 0.1 seconds the growth has turned into shrinking, and nine frames later
    // it has turned again. Two more frames take the markers off their smallest size, so the
    // release below has something to shrink.
    EXPECT_EQ(chain->highlightState, Chain::HighlightState::PULSE_SMALL);
    EXPECT_LT(M(1).transform().LocalScale().x, own * 1.25f);
    world.driver.Step(9);
    EXPECT_EQ(chain->highlightState, Chain::HighlightState::PULSE_BIG);
    world.driver.Step(2);
    chain->HideAll();
    // A release doesn't snap the scale back. It switches to a fade that is still under way after
    // one frame and over after five, and only its end empties the list and restores the exact
    // scale.
    EXPECT_EQ(chain->highlightState, Chain::HighlightState::FADE_HIGHLIGHT);
    world.driver.Step(1);
    EXPECT_GT(M(1).transform().LocalScale().x, own * 1.01f) << "still shrinking";
    world.driver.Step(4);
    EXPECT_EQ(chain->highlightState, Chain::HighlightState::NO_HIGHLIGHT);
    EXPECT_TRUE(chain->missionsWithNeededItems.empty());
    EXPECT_FLOAT_EQ(M(1).transform().LocalScale().x, own);
    EXPECT_FLOAT_EQ(M(0).transform().LocalScale().x, own);
}

TEST_F(ChainTest, theEndOfAZoomFadesEveryHint) {
    Build({Key::WRITE_FLYER, Key::PRINT_FLYER}, {});
    // Zooming out comes first because Build leaves the hints visible. In this order each of the
    // two calls has to change something.
    for (bool zoomedIn : {false, true}) {
        chain->ToggleActionMarkerHintVisibility(zoomedIn);
        world.driver.AdvanceSeconds(0.5);
        for (CM_ActionMarker* m : markers) {
            EXPECT_EQ(m->infoDisplayState, zoomedIn ? CM_ActionMarker::InfoDisplayState::VISIBLE
                                                    : CM_ActionMarker::InfoDisplayState::INVISIBLE);
            EXPECT_FLOAT_EQ(m->ActionMarkerInfo->LocalScale().x,
                            zoomedIn ? m->actionMarkerInfoSizeDefault : 0);
        }
    }
}

// --- layout ----------------------------------------------------------------------------

TEST_F(MapFixture, eachMarkerTakesItsOwnBandOfDrawOrdersAboveThePreviousOne) {
    Row(Key::WRITE_FLYER);
    Row(Key::PRINT_FLYER);
    auto markers = Place({Key::WRITE_FLYER, Key::PRINT_FLYER});
    engine::GameObject& parent = markers[0]->transform().Parent()->gameObject();
    auto* fix = parent.AddComponent<ActionMarkerDrawOrderFix>();
    fix->baseOrder = 100;
    fix->FixIt();
    // A name that isn't found gives -1000, which is far from every expected order, so a renamed
    // part fails instead of passing unnoticed. Inactive children are searched as well.
    auto order = [](CM_ActionMarker& marker, const std::string& name) {
        for (auto* r : marker.gameObject().GetComponentsInChildren<engine::Renderer>(true))
            if (r->gameObject().Name() == name) return r->SortingOrder();
        return -1000;
    };
    struct Case {
        const char* part;
        int first, second;
    };
    // Apart from the pin, which stays at the base order of 100 for both, a part of the second
    // marker lies 14 above the same part of the first: 102 becomes 116, 113 becomes 127. As 113 is
    // below 116, the first marker's parts listed here stay behind those of the second.
    for (const Case& c :
         {Case{"Pin", 100, 100}, Case{"ui_action_icon_base", 102, 116},
          Case{"action_item_icon", 104, 118}, Case{"ui_action_life_time", 105, 119},
          Case{"ui_exclamation_mark_A", 108, 122}, Case{"ui_busy_icon__A", 110, 124},
          Case{"Background", 111, 125}, Case{"RequiredSkill_2", 113, 127}}) {
        EXPECT_EQ(order(*markers[0], c.part), c.first) << c.part;
        EXPECT_EQ(order(*markers[1], c.part), c.second) << c.part;
    }
    EXPECT_EQ(markers[1]->gameObject().GetComponentInChildren<engine::Canvas>(true)->SortingOrder(),
              121)
        << "the label";
    // The child is picked by its position in the hierarchy and not by name, so reordering the
    // marker's children changes what is measured here.
    EXPECT_FLOAT_EQ(markers[1]->transform().GetChild(2)->LocalPosition().z, -1.2f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Final Z: -8.5"));
}

TEST_F(MapFixture, theHeadStandsOnACircleAtTheRotatorsAngle) {
    Row(Key::WRITE_FLYER);
    CM_ActionMarker& marker = *Place({Key::WRITE_FLYER})[0];
    auto* head = marker.HeadTransform()->gameObject().GetComponent<ActionMarkerHeadRotator>();
    ASSERT_NE(head, nullptr);
    // The head is squashed to half its height, yet the radius below is 1.5 both upwards and
    // sideways: the scale must not turn the circle into an ellipse.
    head->transform().SetLocalScale({1, 0.5f, 1});
    struct Case {
        float degrees, x, y;
    };
    for (const Case& c : {Case{0, 0, 1.5f}, Case{90, -1.5f, 0}, Case{-90, 1.5f, 0}}) {
        head->transform().SetLocalRotation(c.degrees);
        head->FixRotation();
        const engine::Vector3 at = marker.ActionMarkerInfo->LocalPosition();
        // Positive angles turn counterclockwise, so the point is (-1.5 * sin, 1.5 * cos): 90
        // degrees gives (-1.5, 0). The small tolerance absorbs that the cosine of 90 degrees isn't
        // exactly 0 in floating point.
        EXPECT_NEAR(at.x, c.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(at.y, c.y, 1e-5f) << c.degrees;
    }
}

// --- portraits on the map ------------------------------------------------------------------

class MapPortraitTest : public MapFixture {
protected:
    MapPortraitController* portraits = nullptr;
    std::vector<CM_ActionMarker*> markers;

    void SetUp() override {
        MapFixture::SetUp();
        Row(Key::WRITE_FLYER);
        Row(Key::PRINT_FLYER);
        markers = Place({Key::WRITE_FLYER, Key::PRINT_FLYER});
        // The group is replaced by four known members before the controller is created, so slot i
        // belongs to member i and the fourth member has none.
        run->allMemberData.clear();
        for (int i = 0; i < 4; ++i) {
            auto member = std::make_shared<MemberData>();
            member->charID = 10 + i;
            member->surName = "Member" + std::to_string(i);
            run->allMemberData.push_back(member);
        }
        portraits = NewController();
    }
    MapPortraitController* NewController() {
        engine::RectTransform* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        engine::RectTransform* holder =
            engine::RectTransform::CreateObject("MapPortraits", &canvas->gameObject());
        auto* controller = holder->gameObject().AddComponent<MapPortraitController>();
        controller->CreateSlots(3);  // one short of the group
        return controller;
    }
    MemberData& Member(int i) { return *run->allMemberData[static_cast<size_t>(i)]; }
    // Puts a member on an action, or takes them off it with NONE. Pass the action from an earlier
    // call to let a second member join it; without one, a new object is created and a second frame
    // would be expected. The member is left in involvedMember of an action they quit.
    ActionObject* Assign(int member, Key key, ActionObject* action = nullptr) {
        if (!action && key != Key::NONE) {
            action = ActionObject::Create(key);
            action->actionKey = key;
        }
        if (action)
            action->involvedMember.push_back(run->allMemberData[static_cast<size_t>(member)]);
        Member(member).currentActionKey = key;
        Member(member).currentActionObject = engine::Ref<ActionObject>(action);
        // Comes last, because listeners read the key and the action object while the event is
        // raised. The portraits react within this call, which is why tests look at frames without
        // stepping.
        GlobalEvent::Member_ValueChanged.Raise(Member(member));
        return action;
    }
    PortraitContainer& Slot(int i) { return *portraits->memberPortraits[static_cast<size_t>(i)]; }
    // A slot in use hangs below its action's frame, an idle one directly below the controller.
    // Null therefore means that the member stands at no marker.
    engine::GameObject* FrameOf(int i) {
        engine::Transform* parent = Slot(i).transform().Parent();
        return parent && parent != &portraits->transform() ? &parent->gameObject() : nullptr;
    }
    // Frames are placed by their anchor, which is a fraction of the canvas just like the camera's
    // viewport point. That makes the two directly comparable.
    static engine::Vector2 Anchor(engine::GameObject& frame) {
        return frame.GetComponent<engine::RectTransform>()->AnchorMin();
    }
    static engine::Vector2 IconPoint(CM_ActionMarker& marker) {
        return marker.iconController->ViewportPoint();
    }
};

TEST_F(MapPortraitTest, membersStandInOneFrameAtTheirActionsMarkerAndLeaveIt) {
    world.driver.AdvanceSeconds(0.1);  // the first placement finds nobody on an action
    EXPECT_FALSE(Slot(0).gameObject().ActiveSelf());
    ActionObject* flyer = Assign(0, Key::WRITE_FLYER);
    // Passing the first member's action is what makes them share a frame, as Assign would
    // otherwise create a second object for the same key.
    Assign(2, Key::WRITE_FLYER, flyer);
    Assign(1, Key::PRINT_FLYER);
    ASSERT_NE(FrameOf(0), nullptr);
    EXPECT_EQ(FrameOf(0), FrameOf(2)) << "two members of one action share its frame";
    EXPECT_NE(FrameOf(0), FrameOf(1));
    EXPECT_EQ(FrameOf(0)->Name(), "MapPortraits WRITE_FLYER");
    EXPECT_TRUE(Slot(0).gameObject().ActiveSelf());
    EXPECT_EQ(Anchor(*FrameOf(0)), IconPoint(*markers[0]));
    EXPECT_EQ(Anchor(*FrameOf(1)), IconPoint(*markers[1]));
    EXPECT_EQ(flyer->actionMarker.Get(), markers[0]) << "the search stored the link";
    EXPECT_NE(Slot(0).transform().LocalPosition().x, Slot(2).transform().LocalPosition().x)
        << "side by side, not on top of each other";

    engine::GameObject* frame = FrameOf(0);
    Assign(0, Key::NONE);
    EXPECT_EQ(FrameOf(0), nullptr);
    EXPECT_FALSE(Slot(0).gameObject().ActiveSelf());
    EXPECT_EQ(FrameOf(2), frame) << "the other member stays";
    EXPECT_TRUE(frame->ActiveSelf());
    // The two are the frame that still holds member 2 and the one of the other action. One member
    // leaving must not remove a frame that others use.
    EXPECT_EQ(portraits->actionmarkerFrames.size(), 2u);
}

TEST_F(MapPortraitTest, framesFollowTheMapAfterAPanOrAZoom) {
    Assign(0, Key::WRITE_FLYER);
    engine::GameObject& frame = *FrameOf(0);
    const engine::Vector2 before = Anchor(frame);
    engine::Camera* camera = engine::Camera::Main();
    // No event is raised after the move, so the frame has to notice the camera's change by itself
    // in the next step. The reference from before the pan is used throughout: the frame is moved,
    // not replaced.
    camera->transform().SetPosition({2, 1, -10});
    world.driver.Step();
    EXPECT_NE(Anchor(frame), before);
    EXPECT_EQ(Anchor(frame), IconPoint(*markers[0])) << "after the pan";
    camera->SetOrthographicSize(3);
    world.driver.Step();
    EXPECT_EQ(Anchor(frame), IconPoint(*markers[0])) << "after the zoom";
}

TEST_F(MapPortraitTest, aMemberWithoutASlotIsLeftOutWithAWarning) {
    Assign(3, Key::WRITE_FLYER);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Map\tNo portrait slot for group position 3; Member3 is not shown"));
    // This member is in no group list, so the position lookup finds nobody. Neither this event nor
    // the one for the member without a slot may leave an empty frame behind.
    MemberData stranger;
    stranger.charID = 99;
    stranger.currentActionKey = Key::WRITE_FLYER;
    GlobalEvent::Member_ValueChanged.Raise(stranger);
    EXPECT_TRUE(portraits->actionmarkerFrames.empty()) << "no frame for nobody on the map";
}

TEST_F(MapPortraitTest, nextWeeksSceneFindsTheActionsNewMarker) {
    ActionObject* flyer = Assign(0, Key::WRITE_FLYER);
    ASSERT_EQ(flyer->actionMarker.Get(), markers[0]);
    // The week's scene goes; the action object stays and keeps its link to the old marker.
    for (CM_ActionMarker* m : markers) engine::DestroyImmediate(&m->gameObject());
    engine::DestroyImmediate(&portraits->gameObject());
    // The controller is reached through a static instance, so the old one has to be gone before
    // the new week's controller is created.
    engine::DestroyImmediate(&CityMapController::instance->gameObject());
    world.driver.Step();
    EXPECT_EQ(flyer->actionMarker.Get(), nullptr) << "the old marker's link reads empty";
    engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
    // The keys are swapped, so the flyer's marker now stands at x = 4 instead of 0. A frame placed
    // by the old position would miss the point checked below.
    markers = Place({Key::PRINT_FLYER, Key::WRITE_FLYER});
    portraits = NewController();
    // No member event is raised in the new scene. The new controller has to find the existing
    // assignment in its own first placement, and replace the emptied link on the way.
    world.driver.AdvanceSeconds(0.1);
    EXPECT_EQ(flyer->actionMarker.Get(), markers[1]);
    ASSERT_NE(FrameOf(0), nullptr);
    EXPECT_EQ(Anchor(*FrameOf(0)), IconPoint(*markers[1]));
}

TEST_F(MapPortraitTest, aFrameGoesWithItsMarkerWhenTheChainPutsItOutOfSight) {
    Assign(0, Key::WRITE_FLYER);
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<Chain>();
    world.driver.Step();
    // The two actions share no token, so holding the second marker sends the first one away, and
    // with it the portrait of the member standing there.
    chain->Initialise(markers[1]);
    world.driver.Step();
    EXPECT_EQ(Anchor(*FrameOf(0)), IconPoint(*markers[0]));
    // The screen ends at 1 in viewport coordinates, so a larger x lies beyond its right edge.
    EXPECT_GT(Anchor(*FrameOf(0)).x, 1.0f) << "off the screen with its marker";
}

// --- appear -------------------------------------------------------------------------------

TEST_F(MapFixture, aMarkerGrowsAlongTheSmoothstepCurveOnTheScriptedClock) {
    world.driver.SetFrameStep(0.125);
    engine::GameObject* object = engine::GameObject::Create("Grows");
    object->transform().SetLocalScale({2, 2, 2});
    auto* appear = object->AddComponent<ActionMarkerAppear>();
    // Lets the new component start before Appear is called, so the curve's first frame is the one
    // counted by the call itself.
    world.driver.Step();
    appear->Appear();
    struct Point {
        int frames;
        float scale;
    };
    // Smoothstep of t = 0.125, 0.25, 0.5, 0.75, the first frame counted at once.
    for (const Point& p : {Point{0, 2 * 0.04296875f}, Point{1, 2 * 0.15625f}, Point{2, 2 * 0.5f},
                           Point{2, 2 * 0.84375f}, Point{2, 2}}) {
        // The frames add up over the loop: 0, 1, 3, 5 and 7 steps plus the one counted at once
        // give t = 0.125, 0.25, 0.5, 0.75 and 1. With 3t² - 2t³ the second point is 0.1875 -
        // 0.03125 = 0.15625, times the object's own scale of 2.
        world.driver.Step(p.frames);
        EXPECT_NEAR(object->transform().LocalScale().x, p.scale, 1e-4f) << p.frames;
    }
    appear->Disappear();
    // Eight frames of 0.125 seconds are the full second. Only after it is the object deactivated,
    // and its scale is then exactly 0.
    world.driver.Step(8);
    EXPECT_FALSE(object->ActiveSelf()) << "gone once shrunk away";
    EXPECT_EQ(object->transform().LocalScale().x, 0);
}

}  // namespace
