/*
 * Checks how the city map presents its places: a hideout's status, the marker that stands for a
 * hideout or workshop, the swap of one building for another, and the pictures of action places.
 * The status test needs no world, because it passes plain values to a static function. The marker
 * tests share a fixture whose renting marker supplies district and position, while each hideout
 * test puts its own answer into the static HideoutIn before a marker is initialised. The building
 * tests call ApplySwitch directly with a chapter and week, and the last test compares a table on
 * disk with the icon files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/CM_SwitchBuildingMesh.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

using Status = CM_LocationMarker::StatusElement;
using Type = CM_LocationMarker::Type;
using District = keys::DistrictKey;

struct HideoutCase {
    const char* name;
    int inhabitants;
    bool suppliesLow;
    int lostReminder;
    Status expected;
};

// People are weighed first: with anyone hidden, low supplies give InNeed and otherwise Active, so
// three people with a reminder of 2 are still Active. In an empty hideout supplies no longer
// matter, and a reminder above zero turns Description into Inactive.
TEST(LocationStatusTest, aHideoutsStatusFollowsItsPeopleSuppliesAndLosses) {
    const HideoutCase cases[] = {
        {"one hidden, supplies low", 1, true, 0, Status::InNeed},
        {"one hidden, enough supplies", 1, false, 0, Status::Active},
        {"three hidden, a recent loss does not count", 3, false, 2, Status::Active},
        {"empty after a recent loss", 0, false, 1, Status::Inactive},
        {"empty, low supplies and no loss", 0, true, 0, Status::Description},
        {"empty, nothing to remind of", 0, false, 0, Status::Description},
    };
    for (const HideoutCase& c : cases) {
        HideoutShown shown;
        shown.inhabitantCount = c.inhabitants;
        shown.suppliesLow = c.suppliesLow;
        shown.lostCharacterReminder = c.lostReminder;
        EXPECT_EQ(CM_LocationMarker::StatusOf(shown), c.expected) << c.name;
    }
}

class LocationMarkerTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    CM_ActionMarker* renting = nullptr;
    CityMapController* map = nullptr;

    void SetUp() override {
        world.AddController();
        map = engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        engine::GameObject* markers = engine::GameObject::Create("Markers");
        engine::GameObject* rentObject = engine::GameObject::Create("Rent", markers);
        // The position lies away from the origin, so a marker that failed to take it over would
        // show in the test.
        rentObject->transform().SetPosition({4, -2, 0});
        renting = rentObject->AddComponent<CM_ActionMarker>();
        renting->m_District = District::WEDDING;
        world.driver.Step();
    }
    // HideoutIn is static and outlives the fixture. The tests store lambdas that capture their own
    // locals by reference, so one left in place could write to a variable that no longer exists.
    void TearDown() override { CM_LocationMarker::HideoutIn = {}; }

    // Initialise looks the hideout up during this call, so HideoutIn must be set before a Hideout
    // is placed.
    CM_LocationMarker* Place(Type type) {
        auto* place = engine::GameObject::Create("Place")->AddComponent<CM_LocationMarker>();
        place->Initialise(*renting, type);
        return place;
    }
};

TEST_F(LocationMarkerTest, aHideoutTakesTheDistrictNamePlaceAndStatusOfItsWeek) {
    // Left empty until the lookup runs, so the test can tell a lookup that never happened from one
    // for the wrong district.
    std::optional<District> asked;
    CM_LocationMarker::HideoutIn = [&asked](District district) -> std::optional<HideoutShown> {
        asked = district;
        HideoutShown shown;
        shown.inhabitantCount = 2;
        shown.suppliesLow = true;
        return shown;
    };
    CM_LocationMarker* place = Place(Type::Hideout);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(*asked, District::WEDDING);
    EXPECT_EQ(place->district, District::WEDDING);
    EXPECT_EQ(place->currentStatus, Status::InNeed);
    EXPECT_EQ(place->gameObject().Name(), "LocationMarker Hideout_WEDDING");
    const engine::Vector3 at = place->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, -2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "without Hideout"));
}

TEST_F(LocationMarkerTest, aHideoutMarkerWithoutAHideoutWarnsAndLosesItsComponent) {
    CM_LocationMarker::HideoutIn = [](District) -> std::optional<HideoutShown> {
        return std::nullopt;
    };
    CM_LocationMarker* place = Place(Type::Hideout);
    // The object is fetched while the component still exists. After the step the place pointer
    // must not be used, but the object itself lives on and keeps its name.
    engine::GameObject& object = place->gameObject();
    world.driver.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             " called Hideout Location Marker, without Hideout."));
    EXPECT_EQ(object.GetComponent<CM_LocationMarker>(), nullptr);
    EXPECT_EQ(object.Name(), "LocationMarker Hideout_WEDDING");
}

TEST_F(LocationMarkerTest, aWorkshopKeepsItsTemplateStatusAndHasNoHideout) {
    bool asked = false;
    CM_LocationMarker::HideoutIn = [&asked](District) -> std::optional<HideoutShown> {
        asked = true;
        return HideoutShown{};
    };
    // Built by hand instead of through Place, because the template's status has to be there before
    // Initialise runs.
    auto* place = engine::GameObject::Create("Place")->AddComponent<CM_LocationMarker>();
    place->currentStatus = Status::Active;
    place->Initialise(*renting, Type::Workshop);
    EXPECT_EQ(place->currentStatus, Status::Active);
    EXPECT_FALSE(place->hideOut().has_value());
    EXPECT_FALSE(asked);
    EXPECT_EQ(place->gameObject().Name(), "LocationMarker Workshop_WEDDING");

    place->type = Type::Workshop;
    place->Initialise(*renting, Type::NONE);
    EXPECT_EQ(place->type, Type::Workshop) << "no type keeps the template's";
}

TEST_F(LocationMarkerTest, hoveringEnlargesOnceAndLeavingShrinksUnlessAMenuStandsInTheWay) {
    CM_LocationMarker* place = Place(Type::Workshop);
    place->transform().SetLocalScale({1, 1, 1});
    // Entering twice must give 1.2, not 1.2 times 1.2 = 1.44, and leaving twice must end at 1
    // rather than shrink below it.
    place->PointerEnter();
    place->PointerEnter();
    EXPECT_TRUE(place->mouseOverActor);
    EXPECT_FLOAT_EQ(place->transform().LocalScale().x, 1.2f);
    place->PointerExit();
    place->PointerExit();
    EXPECT_FALSE(place->mouseOverActor);
    EXPECT_FLOAT_EQ(place->transform().LocalScale().y, 1.f);

    map->newsPaperVisible = true;
    place->PointerEnter();
    EXPECT_TRUE(place->mouseOverActor);
    EXPECT_FLOAT_EQ(place->transform().LocalScale().x, 1.f) << "the newspaper is up";
    map->newsPaperVisible = false;

    // mouseOverActor is still true from the entry under the newspaper, yet this entry has to
    // enlarge the marker. The guard against enlarging twice therefore cannot rest on that flag
    // alone.
    place->PointerEnter();
    map->menuVisible = true;
    place->PointerExit();
    EXPECT_FLOAT_EQ(place->transform().LocalScale().x, 1.2f) << "a menu keeps the size";
}

struct SwitchCase {
    GameSystemData::Chapter chapter;
    int week;
    bool switched;
};

// The chapter must match exactly and the week is a lower bound: with chapter 2 and week 5 set,
// week 4 is too early and weeks 5 and 9 switch, while week 12 of chapter 3 does not.
TEST(BuildingSwitchTest, theNewBuildingStandsFromItsWeekOfItsChapterOnly) {
    using Chapter = GameSystemData::Chapter;
    const SwitchCase cases[] = {
        {Chapter::Chapter2, 4, false},  {Chapter::Chapter2, 5, true},
        {Chapter::Chapter2, 9, true},   {Chapter::Chapter1, 5, false},
        {Chapter::Chapter3, 12, false}, {Chapter::Chapter4, 5, false},
    };
    TestWorld world;
    for (const SwitchCase& c : cases) {
        engine::GameObject* before = engine::GameObject::Create("Old");
        engine::GameObject* after = engine::GameObject::Create("New");
        after->SetActive(false);
        auto* change = engine::GameObject::Create("Switch")->AddComponent<CM_SwitchBuildingMesh>();
        change->currentBuilding = engine::Ref<engine::GameObject>(before);
        change->buildingToSwitchTo = engine::Ref<engine::GameObject>(after);
        change->chapterToSwitchFrom = Chapter::Chapter2;
        change->weekFromWhichBuildingShouldBeSwitched = 5;
        change->switchBuilding = true;
        change->ApplySwitch(c.chapter, c.week);
        const std::string name =
            engine::Enum<Chapter>::Name(c.chapter) + " week " + std::to_string(c.week);
        EXPECT_EQ(after->ActiveSelf(), c.switched) << name;
        EXPECT_EQ(before->ActiveSelf(), !c.switched) << name;

        // The buildings are put back by hand since the first call may have swapped them. Week 6 of
        // chapter 2 would switch, so the flag alone holds the old building in place.
        change->switchBuilding = false;
        after->SetActive(false);
        before->SetActive(true);
        change->ApplySwitch(Chapter::Chapter2, 6);
        EXPECT_FALSE(after->ActiveSelf()) << "a switch that is off never changes the map";
        EXPECT_TRUE(before->ActiveSelf());
    }
}

// The chapter matches and the switch is on, but buildingToSwitchTo stays unset. Hiding the old
// building here would leave a gap on the map.
TEST(BuildingSwitchTest, aSwitchWithoutItsNewBuildingKeepsTheOldOne) {
    TestWorld world;
    engine::GameObject* before = engine::GameObject::Create("Old");
    auto* change = engine::GameObject::Create("Switch")->AddComponent<CM_SwitchBuildingMesh>();
    change->currentBuilding = engine::Ref<engine::GameObject>(before);
    change->chapterToSwitchFrom = GameSystemData::Chapter::Chapter1;
    change->switchBuilding = true;
    change->ApplySwitch(GameSystemData::Chapter::Chapter1, 3);
    EXPECT_TRUE(before->ActiveSelf());
}

TEST(PlacePictureContentTest, everyPlaceTheActionsNameHasItsOwnPicture) {
    const std::string root = ContentSource::SourceDir() + "/content/";
    std::ifstream table(root + "datatables/ActionTextPics.tsv");
    ASSERT_TRUE(table.is_open());
    // A set, so a place shared by several actions is checked once.
    std::set<std::string> places;
    std::string line;
    // Drops the heading row, which would otherwise count as a place.
    std::getline(table, line);
    while (std::getline(table, line)) {
        // A file with Windows line ends leaves a carriage return here, which would end up inside
        // the picture's file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Everything after the first tab is the place, so "x", a tab and "park" lead to
        // location_park.svg. Rows without a tab or with nothing behind it are skipped.
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && tab + 1 < line.size()) places.insert(line.substr(tab + 1));
    }
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_GE(places.size(), 10u) << "the table names the places of the actions";
    for (const std::string& place : places) {
        const std::string file = root + "Resources/Icons/location_" + place + ".svg";
        std::ifstream picture(file);
        ASSERT_TRUE(picture.is_open()) << file;
        std::stringstream text;
        text << picture.rdbuf();
        EXPECT_NE(text.str().find("<svg"), std::string::npos) << file;
    }
}

}  // namespace
