#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/actions/ActionData.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapTooltip.h"
#include "citymap/MarkerPlacement.h"
#include "citymap/MarkerServices.h"
#include "citymap/worldTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using District = keys::DistrictKey;

constexpr const char* kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"100 100 200 100\">"
    "<path d=\"M100.0 100.0 L300.0 100.0 L300.0 200.0 L100.0 200.0 Z\" fill=\"#fff\"/></svg>";

TEST(DistrictOutline, readsTheFirstPathAboutTheViewBoxCentreAndRefusesWhatItCannotRead) {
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
    for (const Bad& bad : {
             Bad{"<svg><path d=\"M0 0 L10 0 L10 10 Z\"/></svg>", "no viewBox"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 0 C1 1 2 2 3 3 Z\"/></svg>", "a curve"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 0 L10 0 Z\"/></svg>", "two points"},
             Bad{"<svg viewBox=\"0 0 10 10\"><path d=\"M0 L10 0 L3 3 Z\"/></svg>", "a lone x"},
             Bad{"<svg viewBox=\"0 0 10 10\"/>", "no path"},
         })
        EXPECT_TRUE(worldTooltip::OutlineOf(bad.svg, 100).empty()) << bad.why;
}

class DistrictHookTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    MapTooltip* card = nullptr;

    void SetUp() override {
        MarkerServices::Reset();
        run = world.AddController();
        world.driver.Step();
        run->allActionData.clear();
        engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = &MapTooltip::Build(canvas->gameObject());
        world.driver.Step();
    }
    void TearDown() override { MarkerServices::Reset(); }

    ActionData& Row(Key key, Item gains) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = keys::ActionType::WRITE_FLYER;
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->unlockedSeen = true;
        row->minMember = 1;
        row->gainedItem = gains;
        run->allActionData.push_back(row);
        return *row;
    }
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
    for (const Probe& probe :
         {Probe{{5, 5}, &mitte}, Probe{{5.9f, 5.4f}, &mitte}, Probe{{6.1f, 5}, nullptr},
          Probe{{5, 7.2f}, &wedding}, Probe{{5, 6}, nullptr}})
        EXPECT_EQ(worldTooltip::DistrictAt(probe.at), probe.found)
            << probe.at.x << "," << probe.at.y;

    auto* box = mitte.gameObject().AddComponent<engine::BoxCollider2D>();
    mitte.Active(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(worldTooltip::DistrictAt({5, 5}), nullptr);
    mitte.Active(true);
    EXPECT_TRUE(box->Enabled());
    mitte.tooltipType = MapTooltip::Type::MapElement;
    EXPECT_EQ(worldTooltip::DistrictAt({5, 5}), nullptr) << "a figure is no district";
}

TEST_F(DistrictHookTest, leavingADistrictHidesItsCardUnlessSwitchedOffAndAnUntypedHookWarns) {
    worldTooltip& hook = Hook(District::MITTE, {0, 0, 0});
    hook.ShowCard();
    world.driver.AdvanceSeconds(0.6);
    ASSERT_TRUE(card->Visible());
    hook.Active(false);
    hook.PointerExit();
    EXPECT_TRUE(card->Visible()) << "a switched-off hook ignores the pointer";
    hook.Active(true);
    hook.PointerExit();
    EXPECT_FALSE(card->Visible());

    hook.tooltipType = MapTooltip::Type::NONE;
    hook.PointerExit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for NONE"));
}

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
    dancingMarker->gameObject().SetActive(false);

    worldTooltip& hook = Hook(District::MITTE, {0, 0, 0});
    EXPECT_FALSE(hook.setConnected);
    hook.CheckItems();
    EXPECT_TRUE(hook.setConnected);
    ASSERT_EQ(hook.connectedItems.size(), 2u);
    EXPECT_EQ(std::set<Item>(hook.connectedItems.begin(), hook.connectedItems.end()),
              (std::set<Item>{Item::PAPER, Item::PAINT}));
    EXPECT_LT(Localisation::vars().Item(hook.connectedItems[0]),
              Localisation::vars().Item(hook.connectedItems[1]));

    dancingMarker->gameObject().SetActive(true);
    hook.CheckItems();
    EXPECT_EQ(hook.connectedItems.size(), 3u) << "a shown story action promises its item";
}

}  // namespace
