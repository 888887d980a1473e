/*
 * Checks the card that tells a player what an action still lacks: items, members, the leader, or a
 * chapter token that other actions produce. The fixture builds a bare card, a map and an emptied
 * controller, and each test adds the rows, markers and icon places it needs. Rows go into the
 * controller's action list and markers into the map; the card is then asked through FindSources or
 * UpdateMissing. Results are read from the list of sources, the text line, the active icons and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/actions/ActionObject.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "planning/CM_ActionScreenMissingCard.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;

// The card is put together by hand, not taken from a scene, so its text fields and icon list are
// filled by SetUp and Places. A test that looks at icons has to call Places before UpdateMissing.
class MissingCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The overrides come before anything is loaded: persistent data goes below the world's own
        // root, while content is read from the source tree, so the tests see the real icons and
        // texts.
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent",
                                    ContentSource::SourceDir() + "/content");
        // Assets and icons are held outside the fixture, so they are dropped here and again in
        // TearDown to keep one test's pictures out of the next.
        engine::Resources::UnloadUnusedAssets();
        IconManager::Clear();
        run = world.AddController();
        world.driver.Step();
        // The clearing comes after the controller is added and stepped, so whatever that brought
        // in is gone. Exact results such as "3 (5)" or a source list of one key depend on the
        // test's own rows and items being alone.
        run->allActionData.clear();
        run->actionTokens.clear();
        run->groupInventory.Clear();
        // Marker registers with this map, so it must exist before a test makes its first marker.
        map = engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        card = engine::GameObject::Create("Card")->AddComponent<CM_ActionScreenMissingCard>();
        card->missingTitle = engine::Ref<engine::Text>(
            engine::GameObject::Create("Title", &card->gameObject())->AddComponent<engine::Text>());
        card->missingElement = engine::Ref<engine::Text>(
            engine::GameObject::Create("Line", &card->gameObject())->AddComponent<engine::Text>());
    }

    // Calls add up, because the icons are appended. The count is the limit on how many pictures
    // the card can draw.
    void Places(int count) {
        for (int i = 0; i < count; ++i)
            card->missingIcons.emplace_back(
                engine::GameObject::Create("Icon" + std::to_string(i), &card->gameObject())
                    ->AddComponent<engine::Image>());
    }

    // The returned row is shared with the controller's list, so setting requiredItems or
    // missionType on it afterwards changes the listed row too.
    ActionData::Ref Row(Key key, std::vector<Key> produced, std::vector<Key> required) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = keys::ActionType::WRITE_FLYER;
        row->producedTokenChapter = std::move(produced);
        row->requiredTokenChapter = std::move(required);
        run->allActionData.push_back(row);
        return row;
    }

    // A marker on the map for a row, shown or hidden.
    void Marker(const ActionData::Ref& row, bool shown) {
        engine::GameObject* object =
            engine::GameObject::Create("Marker" + engine::Enum<Key>::Name(row->actionKey));
        auto* marker = object->AddComponent<CM_ActionMarker>();
        marker->m_Action = row->actionKey;
        marker->actionData = row;
        map->RegisterActionMarker(row->actionKey, *marker);
        // Hiding comes after registration: a hidden marker is still known to the map, and just its
        // object is inactive.
        object->SetActive(shown);
    }

    // An active place without a picture is listed as "(none)". The size therefore counts the
    // active places, and a missing picture fails the name check instead of dereferencing null.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& place : card->missingIcons)
            if (place->gameObject().ActiveSelf())
                names.push_back(place->VectorImage() ? place->VectorImage()->Name() : "(none)");
        return names;
    }

    void TearDown() override {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
    }

    TestWorld world;
    DataController* run = nullptr;
    CityMapController* map = nullptr;
    CM_ActionScreenMissingCard* card = nullptr;
};

// Tokens by name: T1..T3 stand for any three chapter tokens.
constexpr Key T1 = Key::PRINT_FLYER;
constexpr Key T2 = Key::BUY_PAPER;
constexpr Key T3 = Key::BUY_PAINT;

struct SourceCase {
    const char* name;
    // Rows beside the action (which needs T1): key, produced, required, shown.
    struct Producer {
        Key key;
        std::vector<Key> produced;
        std::vector<Key> required;
        bool shown;
    };
    std::vector<Producer> producers;
    // Expected keys in the order FindSources returns them, since the two vectors are compared
    // element by element.
    std::vector<Key> sources;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class SourcesTest : public MissingCardTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourcesTest, ShownProducersAreSourcesAndHiddenOnesLeadToTheirOwn) {
    // The action is on the map and shown, but it produces nothing, so it cannot appear among its
    // own sources.
    ActionData::Ref action = Row(Key::PRINT_BOOKS, {}, {T1});
    Marker(action, true);
    // Each producer is entered as a row first and then given its marker, because the marker holds
    // the row.
    for (const auto& p : GetParam().producers) Marker(Row(p.key, p.produced, p.required), p.shown);
    std::vector<ActionData::Ref> found;
    CM_ActionScreenMissingCard::FindSources(*action, found);
    std::vector<Key> keys;
    for (const auto& row : found) keys.push_back(row->actionKey);
    EXPECT_EQ(keys, GetParam().sources);
}

// HiddenCycleEnds goes T1, CONVINCE_FRIENDS (hidden, needs T2), then the producers of T2:
// GO_DANCING (hidden, needs T1 again) and JOIN_PROTEST (shown). The search must not follow T1 a
// second time, and it ends with JOIN_PROTEST as the one source. In HiddenProducerLeadsOn the
// hidden row is left out of the result and replaced by the shown row that makes its T2.
INSTANTIATE_TEST_SUITE_P(
    Chains, SourcesTest,
    ::testing::Values(
        SourceCase{
            "ShownProducer", {{Key::CONVINCE_FRIENDS, {T1}, {}, true}}, {Key::CONVINCE_FRIENDS}},
        SourceCase{"OtherTokenIsNoSource", {{Key::CONVINCE_FRIENDS, {T2}, {}, true}}, {}},
        SourceCase{"HiddenProducerLeadsOn",
                   {{Key::CONVINCE_FRIENDS, {T1}, {T2}, false}, {Key::GO_DANCING, {T2}, {}, true}},
                   {Key::GO_DANCING}},
        SourceCase{"TwoTokensOneSourceOnce",
                   {{Key::CONVINCE_FRIENDS, {T1, T3}, {}, true}},
                   {Key::CONVINCE_FRIENDS}},
        SourceCase{"HiddenCycleEnds",
                   {{Key::CONVINCE_FRIENDS, {T1}, {T2}, false},
                    {Key::GO_DANCING, {T2}, {T1}, false},
                    {Key::JOIN_PROTEST, {T2}, {}, true}},
                   {Key::JOIN_PROTEST}}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// The line reads "name have (need)", where have is the pack plus the group. At first 3 paper are
// packed and the group holds none, giving "3 (5)".
TEST_F(MissingCardTest, ItemLinesCountGroupAndPackedAsTheFulfilmentTestDoes) {
    Places(2);
    ActionData::Ref action = Row(Key::PRINT_BOOKS, {}, {});
    action->requiredItems = {{Item::PAPER, 5}, {Item::MONEY, 20}};
    auto* packed = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
    packed->missionInventory.Add(Item::PAPER, 3);
    packed->missionInventory.Add(Item::MONEY, 20);
    // Money is required as well, but it is not in the list passed in, so it gets neither text nor
    // icon.
    card->UpdateMissing({Item::PAPER}, action, packed);
    EXPECT_EQ(card->missingElement->GetText(), Localisation::vars().Item(Item::PAPER) + " 3 (5)");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("PAPER_icon"), std::string::npos);

    // With the pack emptied, the 5 money counted can come from the group alone: paper turns to "0
    // (5)" and money to "5 (20)", joined by a comma in the order of the list.
    run->groupInventory.Add(Item::MONEY, 5);
    packed->missionInventory.Clear();
    card->UpdateMissing({Item::PAPER, Item::MONEY}, action, packed);
    EXPECT_EQ(card->missingElement->GetText(), Localisation::vars().Item(Item::PAPER) + " 0 (5), " +
                                                   Localisation::vars().Item(Item::MONEY) +
                                                   " 5 (20)");
    EXPECT_EQ(Shown().size(), 2u);
}

// The text line has no limit of its own, so the comma proves that both items were written although
// one icon fits. The surplus is reported as a warning, not an error.
TEST_F(MissingCardTest, MoreMissingItemsThanPlacesAreWrittenButNotDrawn) {
    Places(1);
    engine::LogCapture log;
    ActionData::Ref action = Row(Key::PRINT_BOOKS, {}, {});
    action->requiredItems = {{Item::PAPER, 5}, {Item::MONEY, 20}};
    card->UpdateMissing({Item::PAPER, Item::MONEY}, action);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_NE(card->missingElement->GetText().find(", "), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Too many missing items"));
}

struct MembersCase {
    const char* name;
    keys::MissionType type;
    // Whether the single member of the run is active; otherwise he is arrested.
    bool playerActive;
    LocalisationUI::Tooltip text;
};

void PrintTo(const MembersCase& c, std::ostream* os) { *os << c.name; }

class MissingMembersTest : public MissingCardTest,
                           public ::testing::WithParamInterface<MembersCase> {};

// With no missing items and no required tokens, the card falls back to explaining who is missing.
// The run holds one member, who is thus the one a leader mission is judged by.
TEST_P(MissingMembersTest, NothingMissingMeansMembersOrTheLeaderAreMissing) {
    Places(2);
    auto player = std::make_shared<MemberData>();
    player->status =
        GetParam().playerActive ? MemberData::Status::active : MemberData::Status::arrested;
    run->allMemberData = {player};
    ActionData::Ref action = Row(Key::PRINT_BOOKS, {}, {});
    action->missionType = GetParam().type;
    // If both texts were equal in the loaded language, the cases below could not tell one reason
    // from the other.
    ASSERT_NE(Localisation::ui().TooltipText(LocalisationUI::Tooltip::StatusMissLeader),
              Localisation::ui().TooltipText(LocalisationUI::Tooltip::StatusMissMembers));
    card->UpdateMissing({}, action);
    EXPECT_EQ(card->missingElement->GetText(), Localisation::ui().TooltipText(GetParam().text));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("CANDIDATE_icon"), std::string::npos);
}

// The leader text needs both conditions: a leader mission and an arrested player. LeaderFree has
// the mission type but an active player, and Normal has the arrest but no leader mission, so both
// get the members text.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissingMembersTest,
    ::testing::Values(MembersCase{"Normal", keys::MissionType::Normal, false,
                                  LocalisationUI::Tooltip::StatusMissMembers},
                      MembersCase{"LeaderFree", keys::MissionType::Leader, true,
                                  LocalisationUI::Tooltip::StatusMissMembers},
                      MembersCase{"LeaderArrested", keys::MissionType::Leader, false,
                                  LocalisationUI::Tooltip::StatusMissLeader}),
    [](const ::testing::TestParamInfo<MembersCase>& info) { return std::string(info.param.name); });

// A missing token takes precedence over missing items: paper is passed as missing too, yet the
// text ends up empty and the icon place goes to the source.
TEST_F(MissingCardTest, AMissingTokenShowsItsSourcesUpToThePlacesAndWarnsBeyond) {
    Places(1);
    engine::LogCapture log;
    ActionData::Ref action = Row(Key::PRINT_BOOKS, {}, {T1});
    action->requiredItems = {{Item::PAPER, 5}};
    Marker(action, true);
    Marker(Row(Key::CONVINCE_FRIENDS, {T1}, {}), true);
    // Old text is put in so that the empty string below proves the card cleared the line, not that
    // it was empty all along.
    card->missingElement->SetText("stale");
    card->UpdateMissing({Item::PAPER}, action);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(card->missingElement->GetText(), "");
    EXPECT_FALSE(log.Contains("Too many Sources"));
    // A second shown producer of T1 makes two sources for one place. The warning names the action
    // and the number of sources found, not the number drawn.
    Marker(Row(Key::GO_DANCING, {T1}, {}), true);
    card->UpdateMissing({Item::PAPER}, action);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Missing\tToo many Sources: PRINT_BOOKS(2)"));
}

// Walks the whole enum, so an item added later without a picture fails here under its own name.
// NONE is skipped because it stands for no item.
TEST_F(MissingCardTest, EveryItemAnInventoryCanHoldHasAPicture) {
    for (Item item : engine::Enum<Item>::Values()) {
        if (item == Item::NONE) continue;
        EXPECT_NE(IconManager::GetSVG(item), nullptr) << engine::Enum<Item>::Name(item);
    }
    EXPECT_NE(IconManager::UngroupedSVG("RANDOM_icon"), nullptr);
    EXPECT_NE(IconManager::UngroupedSVG(CM_ActionScreenMissingCard::kCandidateIcon), nullptr);
}

}  // namespace
