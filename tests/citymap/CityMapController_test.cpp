/*
 * Drives the city map's controller, interface, markers and scenery through a simulated world,
 * checking their state and log lines after hand-stepped frames. Most tests share one fixture,
 * which starts a run and clears the static services around the test; they then build the objects
 * they need in an empty world. Singletons, static events and the log outlive single calls, so the
 * order of creating, stepping and destroying is part of what is tested. The last test stands apart
 * and reads tuning values from text, with no world at all.
 */
#include "citymap/CityMapController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapServices.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapChapterSwap.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "scenes/ChapterScene.h"
#include "scenes/ChapterSceneTuning.h"
#include "support/TestWorld.h"
#include "ui/DarkeningPanel.h"
#include "ui/MenueBase_VOVER.h"
#include "ui/UI_Management.h"

namespace {

using Key = keys::ActionKey;

// The world is a member, so a new one exists for each test, while CityMapServices is static and
// would carry hooks from one test to the next. It is therefore reset on both sides of the test
// body.
class CityMapControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    // Set in SetUp; tests change its data directly to arrange a case.
    DataController* run = nullptr;

    void SetUp() override {
        CityMapServices::Reset();
        run = world.AddController();
    }
    void TearDown() override { CityMapServices::Reset(); }

    static CityMapController* MakeController(const std::string& name = "CityMapController") {
        return engine::GameObject::Create(name)->AddComponent<CityMapController>();
    }
    // The key is written to the marker before registration so both agree. The result of
    // registering is dropped: a marker refused because its key is taken is still returned, alive
    // but not listed.
    static CM_ActionMarker* MakeMarker(CityMapController& controller, Key key) {
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<CM_ActionMarker>();
        marker->actionKey = key;
        controller.RegisterActionMarker(key, *marker);
        return marker;
    }
};

TEST_F(CityMapControllerTest, theWeeklyDeclineIsTakenUnlessTheSceneWasEnteredByTheOpeningSave) {
    for (bool afterOpening : {false, true}) {
        // The lambda captures the flag by value, so it stays valid after this pass of the loop;
        // TearDown removes it.
        CityMapServices::EnteredAfterWeekOpening = [afterOpening] { return afterOpening; };
        // Read anew in each pass, because the first pass has already changed the morale, and
        // before the controller exists, so that the whole effect of its arrival is measured.
        const int before = run->GetMoraleValue();
        CityMapController* controller = MakeController();
        world.driver.Step();
        EXPECT_EQ(controller->currentWeek, run->week);
        // The weekly amount is added, not subtracted, so it carries its own sign.
        EXPECT_EQ(run->GetMoraleValue(),
                  afterOpening ? before : before + run->gameSystemData.weeklyDeductedMorale)
            << afterOpening;
        // Without this the next pass would create a second controller while the first lives, and
        // that one would destroy itself instead of starting the week.
        engine::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(CityMapControllerTest, aSecondControllerDestroysItsOwnObject) {
    CityMapController* first = MakeController("First");
    CityMapController* second = MakeController("Second");
    // A Ref turns false once its object is destroyed, whereas the raw pointer to the second
    // controller can't be used after the step.
    engine::Ref<engine::GameObject> secondObject(&second->gameObject());
    world.driver.Step();
    EXPECT_EQ(CityMapController::instance.Get(), first);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(first->firstTimeHereToday);
    engine::DestroyImmediate(&first->gameObject());
    EXPECT_FALSE(CityMapController::instance) << "an unloaded scene leaves no controller behind";
    EXPECT_FALSE(CityMapController::MapVisible());
}

// The opposite rule to the controller's: here the newcomer becomes the instance, and the warning
// names the old object first.
TEST_F(CityMapControllerTest, aSecondMapInterfaceReplacesTheFirstWithAWarning) {
    auto* first = engine::GameObject::Create("Old")->AddComponent<UI_CityMap>();
    auto* second = engine::GameObject::Create("New")->AddComponent<UI_CityMap>();
    EXPECT_EQ(UI_CityMap::instance.Get(), second);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Double UI_CityMap: Old & New"));
    (void)first;
}

TEST_F(CityMapControllerTest, markersAreVisitedInTheOrderTheyEntered) {
    CityMapController* controller = MakeController();
    // The keys are deliberately unsorted: a container ordered by key would give 2, 5, 9 and fail,
    // while entry order gives 5, 2, 9.
    const Key keys[] = {static_cast<Key>(5), static_cast<Key>(2), static_cast<Key>(9)};
    std::vector<CM_ActionMarker*> markers;
    for (Key key : keys) markers.push_back(MakeMarker(*controller, key));
    CM_ActionMarker* again = MakeMarker(*controller, keys[1]);
    ASSERT_EQ(controller->actionmarkerInScene().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(controller->actionmarkerInScene()[i].first, keys[i]);
    EXPECT_EQ(controller->FindActionMarker(keys[1]), markers[1])
        << "a second marker of a key is refused while the first lives";
    // Destroying the holder frees the key but not its position, so the marker refused above can
    // now take over index 1, between keys 5 and 9.
    engine::DestroyImmediate(&markers[1]->gameObject());
    EXPECT_TRUE(controller->RegisterActionMarker(keys[1], *again));
    EXPECT_EQ(controller->FindActionMarker(keys[1]), again);
    EXPECT_EQ(controller->actionmarkerInScene()[1].first, keys[1]) << "it keeps its place";
}

TEST_F(CityMapControllerTest, frozenMarkersStayFrozenWhenTheLastDarkeningPanelCloses) {
    CityMapController* controller = MakeController();
    CM_ActionMarker* marker = MakeMarker(*controller, static_cast<Key>(3));
    controller->OnDarkeningModeChanged(true);
    EXPECT_FALSE(marker->isInteractable);
    marker->isInteractable = false;
    controller->OnDarkeningModeChanged(false);
    EXPECT_TRUE(marker->isInteractable) << "the last panel closing frees every marker";

    // This freeze is separate from the panel's. Opening and closing a panel afterwards must not
    // lift it; only the matching call with true does.
    CityMapController::SetActionMarker_Interactive(false);
    controller->OnDarkeningModeChanged(true);
    controller->OnDarkeningModeChanged(false);
    EXPECT_FALSE(marker->isInteractable) << "the end of turn's freeze outlasts the panel";
    EXPECT_TRUE(log.Contains("CityMap\tSet Actionmarker non-interactive.\n"));
    CityMapController::SetActionMarker_Interactive(true);
    EXPECT_TRUE(marker->isInteractable);
}

TEST_F(CityMapControllerTest, closingAScreenRefreshesTheMenuFlag) {
    // Connected after SetUp's reset, so that closing a screen can reach the controller's flag.
    ChapterScene::ConnectServices();
    engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
    // A minimal screen whose visibility is just a flag, enough for the menu check to find it open
    // or closed.
    struct Screen : MenueBase_VOVER {
        bool shown = false;
        bool IsVisible() const override { return shown; }
        void SetVisible(bool show) override { shown = show; }
    };
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    CityMapController* controller = MakeController();
    UI_Management::Open(screen);
    // The flag is filled in by hand because the test only claims that closing refreshes it, not
    // that opening does.
    controller->menuVisible = CityMapController::instance->CheckForOpenMenues();
    EXPECT_TRUE(controller->menuVisible);
    UI_Management::Close(screen);
    EXPECT_FALSE(controller->menuVisible);
    EXPECT_TRUE(log.Contains("Menu\tChecking Menu Visible:False\n"));
    UI_Management::Open(screen);
    // Raised by hand again so that CloseAllMenues has a true value to clear.
    controller->menuVisible = true;
    UI_Management::CloseAllMenues();
    EXPECT_FALSE(controller->menuVisible);
}

TEST_F(CityMapControllerTest, theDarkeningHandlerGoesWithItsScene) {
    ChapterScene::ConnectServices();
    // Connecting the services alone subscribes nothing; the handler arrives with the built scene
    // and must leave with it, or the static event would call into a destroyed controller.
    EXPECT_FALSE(DarkeningPanel::OnDarkeningModeChanged.HasSubscribers());
    engine::SceneManager::Register("ChapterUnderTest", [](engine::Scene scene) {
        ChapterScene::Build(scene, GameSystemData::Chapter::Chapter1);
    });
    engine::SceneManager::LoadScene("ChapterUnderTest");
    world.driver.Step(2);
    ASSERT_TRUE(CityMapController::instance);
    EXPECT_TRUE(DarkeningPanel::OnDarkeningModeChanged.HasSubscribers());
    // The replacement scene holds one plain object, so no new controller or subscription can hide
    // one left over from the chapter.
    engine::SceneManager::Register(
        "Elsewhere", [](engine::Scene scene) { engine::GameObject::Create("x", scene); });
    engine::SceneManager::LoadScene("Elsewhere");
    world.driver.Step(2);
    EXPECT_FALSE(CityMapController::instance);
    EXPECT_FALSE(DarkeningPanel::OnDarkeningModeChanged.HasSubscribers());
}

TEST_F(CityMapControllerTest, membersAvailableCountsTheActiveAndFree) {
    CityMapController* controller = MakeController();
    // Starts from an empty list, so that the counts below come from these three members alone.
    run->allMemberData.clear();
    for (int i = 0; i < 3; ++i) run->allMemberData.push_back(std::make_shared<MemberData>());
    run->allMemberData[0]->weeksBusy = 0;
    run->allMemberData[1]->weeksBusy = 2;
    // A negative value counts as free just like 0; only the member with 2 weeks left is busy,
    // which gives 2 available. Arresting this one then leaves 1.
    run->allMemberData[2]->weeksBusy = -1;
    EXPECT_EQ(controller->MembersAvailable(), 2);
    run->allMemberData[2]->status = MemberData::Status::arrested;
    EXPECT_EQ(controller->MembersAvailable(), 1);
}

// Being a Behaviour lets it sit on an object and in the map's window fields, and being a
// CityMapWindow gives it Open and Close. Each call adds the object's name with + or - to the
// journal, which must be set before the first call.
class FakeWindow : public engine::Behaviour, public CityMapWindow {
public:
    std::vector<std::string>* journal = nullptr;
    void Open() override { journal->push_back(gameObject().Name() + "+"); }
    void Close() override { journal->push_back(gameObject().Name() + "-"); }
};

TEST_F(CityMapControllerTest, theMapOpensItsTwoInventoryWindowsByCodeAndRefusesTheRest) {
    std::vector<std::string> journal;
    auto* map = engine::GameObject::Create("Interface")->AddComponent<UI_CityMap>();
    // Each pair couples an object name with the address of a map field, so the assignment through
    // the pointer fills the map itself. The names are what the journal shows later.
    for (auto [name, field] :
         {std::pair{"Group", &map->Inventory}, std::pair{"Excess", &map->Inventory_Excess}}) {
        auto* window = engine::GameObject::Create(name)->AddComponent<FakeWindow>();
        window->journal = &journal;
        *field = engine::Ref<engine::Behaviour>(window);
    }
    UI_CityMap::CheckExcessInventory();
    EXPECT_TRUE(journal.empty()) << "an empty excess inventory opens nothing";
    run->excessInventory.AddToSlot(0, 1, ItemData::ItemKey::MONEY);
    UI_CityMap::CheckExcessInventory();
    // The order matters too: the excess window opens first, then the group inventory.
    EXPECT_EQ(journal, (std::vector<std::string>{"Excess+", "Group+"}));
    map->Close(UI_CityMap::MenueElement::Inventory);
    EXPECT_EQ(journal.back(), "Group-");
    // Cleared so that the empty log below speaks for the EndTurn close alone. Closing EndTurn is
    // silent, though opening it is an error; closing LevelUp is an error as well.
    log.Clear();
    map->Close(UI_CityMap::MenueElement::EndTurn);
    EXPECT_TRUE(log.Entries().empty());
    map->Open(UI_CityMap::MenueElement::EndTurn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "undefined EndTurn"));
    map->Close(UI_CityMap::MenueElement::LevelUp);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MISSING TYPE LevelUp"));
}

TEST_F(CityMapControllerTest, theSupporterIconPulsesTwiceAndIgnoresACallWhileItRuns) {
    auto* map = engine::GameObject::Create("Interface")->AddComponent<UI_CityMap>();
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    map->SupporterBarIcon = engine::Ref<engine::Transform>(&icon->transform());
    map->BlinkSupportBar();
    ASSERT_TRUE(map->supportBarBlinkOngoing);
    // The largest scale is gathered over five frames, since a single frame may miss the top of the
    // pulse. The tolerance further down accepts a peak from 1.25 to 1.55.
    float peak = 0;
    for (int frame = 0; frame < 5; ++frame) {
        world.driver.Step();
        peak = std::max(peak, icon->transform().LocalScale().x);
    }
    map->BlinkSupportBar();
    // Four spans of 0.16 s make 0.64 s, and 0.2 s of margin brings the wait to 0.84 s. After it
    // the flag must be down and the scale back at 1.
    world.driver.AdvanceSeconds(0.16 * 4 + 0.2);
    EXPECT_FALSE(map->supportBarBlinkOngoing);
    EXPECT_NEAR(peak, 1.4f, 0.15f);
    EXPECT_FLOAT_EQ(icon->transform().LocalScale().x, 1.0f);
}

}  // namespace

namespace {

TEST_F(CityMapControllerTest, onlyTheSceneryOfTheRunsChapterStaysActive) {
    run->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter3;
    engine::GameObject* map = engine::GameObject::Create("Map");
    // The map is inactive while the component is added and its fields are filled; activating it
    // later makes the swap run with everything in place.
    map->SetActive(false);
    auto* swap = map->AddComponent<MapChapterSwap>();
    // The array follows chapter order, so index 2 is the scenery of Chapter3.
    engine::Ref<engine::GameObject>* fields[] = {&swap->mapOne, &swap->mapTwo, &swap->mapThree,
                                                 &swap->mapFour};
    std::vector<engine::GameObject*> sceneries;
    for (auto* field : fields) {
        sceneries.push_back(engine::GameObject::Create("Scenery", map));
        *field = engine::Ref<engine::GameObject>(sceneries.back());
    }
    // Only the swap's reference is emptied; the second scenery object still exists. As the swap
    // can't reach it, it stays active although its chapter isn't the current one.
    swap->mapTwo.Reset();
    map->SetActive(true);
    EXPECT_EQ(swap->usedChapter, GameSystemData::Chapter::Chapter3);
    EXPECT_EQ(std::vector<bool>({sceneries[0]->ActiveSelf(), sceneries[2]->ActiveSelf(),
                                 sceneries[3]->ActiveSelf()}),
              std::vector<bool>({false, true, false}));
    EXPECT_TRUE(sceneries[1]->ActiveSelf()) << "a missing scenery is skipped without a word";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Chapter Swap undefinded"));
    // The value 7 matches none of the four sceneries, so it reaches the error branch that the
    // missing scenery above did not.
    swap->SetActive(static_cast<GameSystemData::Chapter>(7), true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Chapter Swap undefinded: "));
}

}  // namespace

namespace {

// Uses plain TEST because parsing needs no world, and so brings its own log capture. Fallback
// works per value: the two given numbers are kept while the absent ones take the camera's
// defaults.
TEST(ChapterSceneTuningTest, aMissingValueOrABrokenFileTakesTheDefaultWithALogLine) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    ChapterSceneTuning some = ChapterSceneTuning::FromText("moveSpeed: 20\nzoomMin: 8\n");
    EXPECT_FLOAT_EQ(some.moveSpeed, 20);
    EXPECT_FLOAT_EQ(some.zoomMin, 8);
    EXPECT_FLOAT_EQ(some.doubleTapTime, MapCameraController::kDoubleTapTimeDefault);
    EXPECT_FLOAT_EQ(some.mapBoundsMaxX, MapCameraController::kMapBoundsMaxDefault.x);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lacks doubleTapTime"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "lacks moveSpeed"));

    // Cleared so that the next warning can only come from the broken text.
    log.Clear();
    // The unclosed bracket makes the whole text unreadable, so even moveSpeed, which is named in
    // it, takes its default.
    ChapterSceneTuning broken = ChapterSceneTuning::FromText("moveSpeed: [fast\n");
    EXPECT_FLOAT_EQ(broken.moveSpeed, MapCameraController::kMoveSpeedDefault);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not read"));
    // An unknown name is not matched to a similar one: zoomMin keeps its default rather than
    // becoming 3.
    ChapterSceneTuning unknown = ChapterSceneTuning::FromText("zoomMinimum: 3\n");
    EXPECT_FLOAT_EQ(unknown.zoomMin, MapCameraController::kZoomMinDefault);
}

}  // namespace
