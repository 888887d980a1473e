/*
 * Plays stretches of the game on its real chapter scenes: a run is started, the newspaper is
 * clicked away, the city map is reached through the headquarters, and weeks are ended through the
 * calendar and the results scene. Tests act by simulated input or by setting the run's state, and
 * read the outcome from the live controllers, districts and markers. The map's own controllers
 * last as long as their scene, while the run and the district records carry over to the next week.
 * Parameterised suites repeat the map for changing landmarks and draw it off screen in a desktop
 * and a phone size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "adaptation/CameraRatioAdjust.h"
#include "audio/AmbientManager.h"
#include "base/GameIO.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/ActionMarkerChainVisualiser.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CM_ActionMarkerIconController.h"
#include "citymap/CM_SwitchBuildingMesh.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "citymap/MapCameraController.h"
#include "citymap/MapPortraitController.h"
#include "citymap/UI_CityMap.h"
#include "citymap/VOVER_Color.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/VectorRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "game/DataController.h"
#include "hq/CM_EndTurn.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "planning/CM_UnlockActionScreen.h"
#include "resolution/ArrestController.h"
#include "save/SaveGameSerialiser.h"
#include "support/ChapterPlayFixture.h"
#include "support/DrawnFrame.h"
#include "support/ResultsPlayer.h"
#include "support/SaveDurably.h"
#include "ui/TutorialManager.h"

namespace {

using Key = DistrictData::DistrictKey;
using ActionKey = keys::ActionKey;

// A screen standing in for the action screen, so a tap that opens an action can be seen.
class StandInActionScreen : public engine::Behaviour, public ActionScreenEntry {
public:
    // Keeps the keys in order, so a test can check how often the screen was asked as well as for
    // which action. A missing row is kept as NONE and still counts.
    std::vector<ActionKey> opened;
    void InitiateActionScreen(const ActionData::Ref& actionData, CM_ActionMarker&, bool) override {
        opened.push_back(actionData ? actionData->actionKey : ActionKey::NONE);
    }
};

// A run in chapter 1 on the real content, played through the real chapter scene; the map's
// tutorials would cover what these tests tap, and they are tested with them.
class ChapterScenePlayTest : public ChapterPlayFixture {
protected:
    // Whatever a test checks itself, it also fails if the real content made the game log one of
    // these lines. The log is read before the base class takes the run apart.
    void TearDown() override {
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "CityMap\t"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Tuning\t"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ISSUE: "));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "RequiredBuilding"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no marker for"));
        ChapterPlayFixture::TearDown();
    }

    // Onto the map at once; the tests wait for the map's camera themselves where they need it.
    bool ToMap() {
        // The conditions are chained, so a button that cannot be clicked ends the walk with false.
        // The comma expression steps two frames and then yields true.
        return driver.Click("ChapterCanvas/NewsPaper/Continue") &&
               driver.Click("ChapterCanvas/Headquarter/ToCityMap") && (driver.Step(2), true);
    }
    static engine::Camera& MapCamera() { return *engine::Camera::Main(); }
    // Looks the district up among those on the map, a list that is emptied when the scene is left;
    // at() throws for a missing key where the index operator would add an empty entry. Without a
    // renderer the clear colour is returned.
    static engine::Color TintOf(Key key) {
        DistrictData* district = DistrictController::Current()->districtsOnMap.at(key).Get();
        auto* renderer = district->mapObject->GetComponent<engine::VectorRenderer>();
        return renderer ? renderer->GetColor() : engine::Color::Clear();
    }
    // Adds 1 for each indicator object that is switched on, so a district at threat 2 is expected
    // to give 2.
    static int LitMarks(Key key) {
        DistrictData* district = DistrictController::Current()->districtsOnMap.at(key).Get();
        int lit = 0;
        for (const auto& indicator : district->threatIndicators) lit += indicator->ActiveSelf();
        return lit;
    }
    // The map of a later chapter in a given week with a given number of supporters.
    bool MapOfChapter(GameSystemData::Chapter chapter, int week, int support) {
        DataController& controller = StartRun();
        // The chapter is prepared first and week and support are set afterwards, so the
        // preparation cannot overwrite them. The scene loads last and finds the finished state.
        controller.PrepareChapter(chapter);
        controller.week = week;
        // The call takes a difference and not a target: to reach 40 from 15 supporters it is given
        // 25.
        controller.ChangeSupportValue(support - RunState::Support(), false, false,
                                      RunState::supporterChangeReason::NONE);
        if (!VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter())) return false;
        // The enum counts from 0 and the scene names from 1, so Chapter2 has the value 1 and gives
        // "Game_Ch02".
        const std::string scene = "Game_Ch0" + std::to_string(static_cast<int>(chapter) + 1);
        if (!ReachScene(scene)) return false;
        driver.Step(2);
        if (!ToMap()) return false;
        driver.AdvanceSeconds(1.2);
        return true;
    }
    bool MarkersOnMap() {
        if (!EnterChapter() || !ToMap()) return false;
        // Past any appear animation, so every marker stands at its full size.
        driver.AdvanceSeconds(1.2);
        return true;
    }
    // Collects the keys of the visible markers and passes over entries whose marker is gone. As a
    // set, the result compares without regard to order.
    static std::set<ActionKey> Shown() {
        std::set<ActionKey> shown;
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
            if (marker && marker->IsVisible()) shown.insert(key);
        return shown;
    }
    // Looks the marker up on each call, because the markers are built anew with each map scene.
    // The key must be on the map, as the result is dereferenced.
    static CM_ActionMarker& Marker(ActionKey key) {
        return *CityMapController::instance->FindActionMarker(key);
    }
    // Aims 0.75 units above the marker's position, at its head, and converts that point with the
    // map's camera. The screen position changes with the zoom, so it is worked out for each tap.
    void Tap(const CM_ActionMarker& marker) {
        engine::Vector3 head = marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
        engine::Vector3 screen = MapCamera().WorldToScreenPoint(head);
        driver.ClickAt({screen.x, screen.y});
        driver.Step();
    }
    // The first two members planned on the marker's action, as the action screen leaves them.
    static void SendTwoMembers(DataController& run, CM_ActionMarker& marker) {
        // A fatal assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_GE(run.allMemberData.size(), 2u);
        ActionObject* action = ActionObject::Create(marker.m_Action);
        action->Initialise(marker.actionData);
        for (int i = 0; i < 2; ++i) {
            MemberData& member = *run.allMemberData[static_cast<size_t>(i)];
            // The link runs both ways: the action lists the member, and the member names the
            // action's key and object. The event is raised last, so its listeners see the finished
            // link.
            action->involvedMember.push_back(run.allMemberData[static_cast<size_t>(i)]);
            member.currentActionKey = marker.m_Action;
            member.currentActionObject = engine::Ref<ActionObject>(action);
            GlobalEvent::Member_ValueChanged.Raise(member);
        }
    }
    // Waits for the camera to come to rest, with an upper limit so that a camera that stays in
    // motion cannot hang the test.
    void WaitForCamera() {
        driver.RunUntil(
            [] { return MapCameraController::Instance->state == MapCameraController::State::IDLE; },
            300);
    }
    // One turn of the wheel carries the camera to the end of its range. The pointer is moved to
    // the centre first, so the zoom does not depend on where an earlier click left it.
    void ZoomFully(bool in) {
        const engine::Vector2 centre{engine::Screen::Width() / 2.0f,
                                     engine::Screen::Height() / 2.0f};
        driver.MoveMouse(centre);
        driver.Scroll({0, in ? 1.0f : -1.0f});
        driver.RunUntil(
            [] { return MapCameraController::Instance->state == MapCameraController::State::IDLE; },
            300);
    }
};

// PANKOW's threat of 2 is the thread through the week: two marks and the matching tint on the
// first map, one mark and the lighter step on the map of week 2.
TEST_F(ChapterScenePlayTest, aWeekGoesFromTheNewspaperOverTheMapToTheResultsAndTintsDecay) {
    DataController& controller = StartRun();
    DistrictController& districts = *DistrictController::Current();
    // Set before the chapter is entered, because the districts are tinted while the scene loads.
    districts.FindRecord(Key::PANKOW)->currentThreatLevel = 2;
    const int morale = controller.GetMoraleValue();

    ASSERT_TRUE(EnterChapter());
    // The weekly amount is added and not subtracted, so it brings its own sign.
    EXPECT_EQ(controller.GetMoraleValue(), morale + controller.gameSystemData.weeklyDeductedMorale);
    ASSERT_TRUE(CityMapController::instance);
    EXPECT_TRUE(CityMapController::instance->newsPaperVisible);
    EXPECT_FALSE(CityMapController::MapVisible());
    ASSERT_TRUE(ToMap());
    EXPECT_TRUE(CityMapController::MapVisible());
    EXPECT_FALSE(CityMapController::instance->newsPaperVisible);
    EXPECT_EQ(districts.districtsOnMap.size(), 20u);
    EXPECT_EQ(LitMarks(Key::PANKOW), 2);
    EXPECT_EQ(LitMarks(Key::MITTE), 0);
    EXPECT_EQ(TintOf(Key::PANKOW), VOVER_Color::instance->DistrictThreatColor(2));
    EXPECT_EQ(TintOf(Key::MITTE), VOVER_Color::instance->districtThreatMin);

    ZoomFully(true);
    EXPECT_TRUE(MapCameraController::ShowingDetails);
    // A smaller orthographic size shows less of the map, so the nearest view is the controller's
    // minimum. The farthest view is the size worked out for the screen's ratio.
    EXPECT_FLOAT_EQ(MapCamera().OrthographicSize(), MapCameraController::Instance->ZoomMin);
    ZoomFully(false);
    EXPECT_FALSE(MapCameraController::ShowingDetails);
    EXPECT_FLOAT_EQ(MapCamera().OrthographicSize(), CameraRatioAdjust::OrthographicSizeMap());

    // The calendar opens the end-turn card, and its confirm button ends the week.
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar") &&
                driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
    // The map's controllers have gone with their scene. The district controller remains, with an
    // empty list of districts on the map but with the records that take the threat into the next
    // week.
    EXPECT_FALSE(CityMapController::instance);
    EXPECT_FALSE(MapCameraController::Instance);
    EXPECT_TRUE(districts.districtsOnMap.empty());
    ASSERT_TRUE(PlayResultsThrough(driver, 3000, nullptr, true));
    driver.Step(2);
    ASSERT_EQ(controller.week, 2);
    // The chapter is entered by hand just when the results have not led straight into its scene.
    if (Scene() != "Game_Ch01") {
        ASSERT_TRUE(EnterChapter());
    }
    ASSERT_TRUE(ToMap());
    EXPECT_EQ(LitMarks(Key::PANKOW), 1);
    EXPECT_EQ(TintOf(Key::PANKOW), VOVER_Color::instance->DistrictThreatColor(1));
}

// A language chosen over the map (in the pause menu's options) reaches the buttons built before
// it, the hidden ones when they are shown again.
TEST_F(ChapterScenePlayTest, theMapsButtonsFollowALanguageChangedOverTheMap) {
    StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    // A wrong path or a button without text yields "(none)", so the failure shows which label was
    // missing instead of crashing.
    auto label = [&](const std::string& path) {
        engine::GameObject* button = driver.Find(path);
        engine::Text* text = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->GetText() : std::string("(none)");
    };
    // Kept for the comparison after the change: a label equal to the German text proves little if
    // it was equal before.
    const std::string englishEnd = label("ChapterCanvas/MapInterface/Calendar/EndPlanning");
    Localisation::ChangeLanguage(Localisation::Language::German);
    driver.Step(5);
    ASSERT_EQ(Localisation::CurrentLanguage(), Localisation::Language::German);
    EXPECT_EQ(label("ChapterCanvas/MapInterface/Calendar/EndPlanning"),
              Localisation::ui().CityMapText(LocalisationUI::CityMap::EndPlanning));
    EXPECT_NE(label("ChapterCanvas/MapInterface/Calendar/EndPlanning"), englishEnd);
    EXPECT_EQ(label("ChapterCanvas/MapInterface/ToHeadquarter"),
              Localisation::ui().BaseText(LocalisationUI::Base::Back));
    // The headquarters' buttons were out of sight when the language changed, so their label is
    // read after going back to them.
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/ToHeadquarter"));
    driver.Step(2);
    EXPECT_EQ(label("ChapterCanvas/Headquarter/ToCityMap"),
              Localisation::ui().HQText(LocalisationUI::HQ::TagPlanMissions));
}

// The loops of the two places fade into each other, so each check waits three seconds after the
// click. By then the new loop is at full volume and the old one is at zero.
TEST_F(ChapterScenePlayTest, theHeadquartersAndTheCityMapEachSoundLikeTheirPlace) {
    StartRun();
    ASSERT_TRUE(EnterChapter());
    AmbientManager* ambience = AmbientManager::instance.Get();
    ASSERT_NE(ambience, nullptr);
    using Ambient = AmbientManager::Ambient;
    // The sources are stored in the order of the enum; at() throws for a group without a source
    // instead of reading past the end.
    const auto loop = [&](Ambient group) -> engine::AudioSource& {
        return *ambience->ambientLoopSources.at(static_cast<size_t>(group));
    };
    const auto clipOf = [&](Ambient group) {
        const auto& clip = loop(group).Clip();
        return clip ? clip->Name() : std::string("(none)");
    };
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    driver.AdvanceSeconds(3);
    EXPECT_EQ(ambience->currentGlobalAmbient, Ambient::HeadQuarter);
    EXPECT_EQ(clipOf(Ambient::HeadQuarter), "Ambience_HeadQuarter");
    EXPECT_FLOAT_EQ(loop(Ambient::HeadQuarter).Volume(), 1.f);

    // Recording starts right before the click, so the one street sound counted below belongs to
    // the opening of the map and not to the rooms before it.
    engine::AudioCapture heard;
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.AdvanceSeconds(3);
    std::vector<std::string> street;
    for (const engine::AudioRecord& r : heard.Of(engine::AudioRecordKind::PlayOneShot))
        if (r.source == "StreetSounds") street.push_back(r.clip);
    ASSERT_EQ(street.size(), 1u) << "one street sound as the map opens";
    // Which of the three sounds plays is left open, so the test asks whether the clip is one of
    // them.
    const std::set<std::string> city = {"City_TramBell", "City_Horn", "City_Cart"};
    EXPECT_EQ(city.count(street[0]), 1u) << street[0];
    EXPECT_EQ(ambience->currentGlobalAmbient, Ambient::CityMap);
    EXPECT_EQ(clipOf(Ambient::CityMap), "Ambience_CityMap");
    EXPECT_FLOAT_EQ(loop(Ambient::CityMap).Volume(), 1.f);
    EXPECT_FLOAT_EQ(loop(Ambient::HeadQuarter).Volume(), 0.f) << "the meeting room fell quiet";

    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/ToHeadquarter"));
    driver.AdvanceSeconds(3);
    EXPECT_EQ(ambience->currentGlobalAmbient, Ambient::HeadQuarter);
    EXPECT_FLOAT_EQ(loop(Ambient::CityMap).Volume(), 0.f);
}

// The rise reaches the records when week 5 opens, after the scene has set its marks: TEMPELHOF
// goes from 1 to 2 and MITTE from 0 to 1, while the map still shows 1 and 0. The map of week 6
// catches up with 2 and 1.
TEST_F(ChapterScenePlayTest, theCityWideRiseOfWeekFiveShowsOnTheMapOnlyFromWeekSix) {
    DataController& controller = StartRun();
    DistrictController& districts = *DistrictController::Current();
    districts.FindRecord(Key::TEMPELHOF)->currentThreatLevel = 1;
    controller.week = 5;
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    EXPECT_EQ(districts.GetDistrictThreatLevel(Key::TEMPELHOF), 2);
    EXPECT_EQ(districts.GetDistrictThreatLevel(Key::MITTE), 1);
    EXPECT_EQ(LitMarks(Key::TEMPELHOF), 1) << "the tint was set as the scene loaded";
    EXPECT_EQ(LitMarks(Key::MITTE), 0);
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar") &&
                driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
    // Holds the week at 5 for the results, so that they close week 5 and lead into week 6.
    controller.week = 5;
    ASSERT_TRUE(PlayResultsThrough(driver, 3000, nullptr, true));
    driver.Step(2);
    if (Scene() != "Game_Ch01") {
        ASSERT_TRUE(EnterChapter());
    }
    ASSERT_TRUE(ToMap());
    EXPECT_EQ(controller.week, 6);
    EXPECT_EQ(LitMarks(Key::TEMPELHOF), 2) << "the raised districts did not ebb in week 5";
    EXPECT_EQ(LitMarks(Key::MITTE), 1);
}

// The weekly loss of morale is taken when the chapter opens and the save is made after that. The
// loaded value has to equal the one after the opening, or the loss would have been taken twice.
TEST_F(ChapterScenePlayTest, loadingTheSaveAfterTheOpeningTakesNoSecondDecline) {
    DataController& controller = StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    const int afterOpening = controller.GetMoraleValue();
    // Pending writes are waited for before the name is read, so that the load further down meets a
    // finished save.
    WaitForSaveWrites();
    const std::string save = controller.LastSaveGame();
    ASSERT_FALSE(save.empty());
    // An empty name and the word NONE both mean that there is no save to load.
    ASSERT_NE(save, "NONE");

    ASSERT_TRUE(SaveGameSerialiser::instance->Load(save));
    driver.Step(2);
    ASSERT_TRUE(ReachScene("Game_Ch01"));
    driver.Step(2);
    // Fetched again after the load, because the reference from the start of the test belongs to
    // the run before it.
    DataController& loaded = *DataController::instance.Get();
    EXPECT_EQ(loaded.GetMoraleValue(), afterOpening);
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    EXPECT_EQ(SaveGameSerialiser::loadingState, SaveGameSerialiser::SavePoint::Done);
    EXPECT_EQ(loaded.LastSaveGame(), save) << "the week's save is not written a second time";
}

// The unlocked actions without a building, the group's search while it has room, and the two
// teasers (workshop and hideout) that wait for supporters.
const std::set<ActionKey> kWeekOne = {ActionKey::WRITE_FLYER,
                                      ActionKey::OPEN_A_WORKSHOP,
                                      ActionKey::BUY_PAPER,
                                      ActionKey::BUY_PAINT,
                                      ActionKey::COLLECT_DONATIONS_MEMBER_KREUZBERG_1,
                                      ActionKey::CONVINCE_FRIENDS,
                                      ActionKey::FIND_MEMBER,
                                      ActionKey::CONTACT_SUPPORTER_TEMPELHOF_1,
                                      ActionKey::OPEN_A_HIDEOUT_TEMPELHOF_1,
                                      ActionKey::HAVE_A_PARTY,
                                      ActionKey::VISIT_A_MUSEUM,
                                      ActionKey::STEAL_EXPLOSIVES_WEISSENSEE_1};

// A row with an unknown building never shows its action, which is easy to overlook on a full map.
// The failure message therefore names the action and the cell.
TEST_F(ChapterScenePlayTest, everyRealRowNamesABuildingTheVisibilityRuleAccepts) {
    DataController& controller = StartRun();
    for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        controller.PrepareChapter(chapter);
        // Without this check, a chapter whose table came back empty would pass the loop below
        // unexamined.
        ASSERT_FALSE(controller.allActionData.empty());
        for (const ActionData::Ref& row : controller.allActionData)
            EXPECT_TRUE(ActionData::IsKnownBuilding(row->requiredBuilding))
                << engine::Enum<ActionKey>::Name(row->actionKey) << " '" << row->requiredBuilding
                << "'";
    }
}

// Follows one run from week 1 into week 2: the first set of markers, two taps on one of them, an
// action unlocked by support, and the same set again on the rebuilt map.
TEST_F(ChapterScenePlayTest, weekOneShowsItsMarkersATapZoomsASecondOpensAndSupportUnlocks) {
    DataController& controller = StartRun();
    ASSERT_TRUE(MarkersOnMap());
    ASSERT_TRUE(CityMapController::instance);
    EXPECT_EQ(CityMapController::instance->actionmarkerInScene().size(),
              ActionMarkerBuilder::ChapterRows(GameSystemData::Chapter::Chapter1).size())
        << "one marker per row of the chapter";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "has no marker for"));
    EXPECT_EQ(Shown(), kWeekOne);

    // Takes the place of the real action screen, so an opening is recorded without that screen
    // covering the map.
    auto* screen = engine::GameObject::Create("StandIn")->AddComponent<StandInActionScreen>();
    UI_CityMap::instance->ActionScreen = engine::Ref<engine::Behaviour>(screen);
    CM_ActionMarker& write = Marker(ActionKey::WRITE_FLYER);
    // The map opens zoomed out, so the first tap is spent on the camera. The second has to wait
    // until the camera rests, because the marker's place on the screen has changed by then.
    Tap(write);
    WaitForCamera();
    EXPECT_TRUE(MapCameraController::ShowingDetails) << "the first tap zooms onto the marker";
    EXPECT_TRUE(screen->opened.empty());
    Tap(write);
    ASSERT_EQ(screen->opened.size(), 1u) << "the second tap opens the action";
    EXPECT_EQ(screen->opened[0], ActionKey::WRITE_FLYER);
    // The first opening is announced by the unlock card over the screen; Escape closes it.
    CM_UnlockActionScreen* card = CM_UnlockActionScreen::instance.Get();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsVisible());
    // Compares addresses, so the card must hold the marker's own row and not one with equal
    // contents.
    EXPECT_EQ(card->unlockedActionData.get(), write.actionData.get());
    driver.PressKey(engine::KeyCode::Escape);
    driver.Step();
    EXPECT_FALSE(card->IsVisible());

    // The guard can be bribed once 30 supporters stand behind the group, for four weeks.
    ActionData::Ref guard = controller.FindActionData(ActionKey::BRIBE_PRISON_GUARD);
    ASSERT_FALSE(guard->Unlocked());
    ASSERT_FALSE(Marker(ActionKey::BRIBE_PRISON_GUARD).IsVisible());
    // Supporters alone are not enough at this point: the row unlocks and its end week is set by
    // the marker refresh that follows.
    controller.ChangeSupportValue(30 - RunState::Support(), false, false,
                                  RunState::supporterChangeReason::NONE);
    CityMapController::Update_ActionMarker();
    EXPECT_TRUE(guard->Unlocked());
    EXPECT_EQ(guard->weekToDisappear, controller.week + 4);
    EXPECT_TRUE(guard->alreadyAppeared);
    EXPECT_TRUE(Marker(ActionKey::BRIBE_PRISON_GUARD).IsVisible());
    EXPECT_TRUE(Marker(ActionKey::BRIBE_PRISON_GUARD).lifeTimeIcon->ActiveSelf());
    EXPECT_TRUE(controller.FindActionData(ActionKey::OPEN_A_WORKSHOP)->Unlocked());
    CityMapController::Update_ActionMarker();
    EXPECT_EQ(guard->weekToDisappear, controller.week + 4) << "the end week is fixed once";
    // The week's results take the weekly support loss; enough stand behind the group that the
    // guard stays within reach in week 2.
    controller.ChangeSupportValue(20, false, false, RunState::supporterChangeReason::NONE);
    CityMapController::Update_ActionMarker();
    // Taken after the last change of support, since this is the picture the map of week 2 has to
    // reproduce.
    const std::set<ActionKey> shownBefore = Shown();

    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar") &&
                driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
    ASSERT_TRUE(ReachScene("MapMissionResults"));
    ASSERT_TRUE(PlayResultsThrough(driver, 3000, nullptr, true));
    driver.Step(2);
    ASSERT_EQ(controller.week, 2);
    if (Scene() != "Game_Ch01") {
        ASSERT_TRUE(EnterChapter());
    }
    ASSERT_TRUE(ToMap());
    driver.AdvanceSeconds(1.2);
    EXPECT_EQ(Shown(), shownBefore) << "week 2 rebuilds the same map";
    EXPECT_TRUE(guard->alreadyAppeared);
    EXPECT_FALSE(guard->alreadyDisappeared);
    // Only this week's markers hear the screens now; last week's went with their scene.
    GlobalEvent::ScreenActive_Action.Raise(true);
    // An open screen must make the shown markers untouchable. Counting them proves that the event
    // reached each one, and the check for more than zero keeps an empty map from passing.
    int heard = 0;
    for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene()) {
        if (marker && marker->IsVisible()) {
            EXPECT_FALSE(marker->isInteractable) << engine::Enum<ActionKey>::Name(key);
            ++heard;
        }
    }
    EXPECT_EQ(heard, static_cast<int>(shownBefore.size()));
    EXPECT_GT(heard, 0) << "no marker was shown to hear the screens";
    GlobalEvent::ScreenActive_Action.Raise(false);
    EXPECT_TRUE(Marker(ActionKey::WRITE_FLYER).isInteractable);
}

// Two locked kinds of action side by side without any support: the rescue stays off the map
// because nobody is protected, while the teaser stands there with its mission known, the
// preparation line in its status and the colour of an action that cannot start.
TEST_F(ChapterScenePlayTest, theSecondChaptersThresholdOneTeaserStandsOnTheMapInPreparation) {
    ASSERT_TRUE(MapOfChapter(GameSystemData::Chapter::Chapter2, 12, 0));

    CM_ActionMarker& rescue = Marker(ActionKey::BRING_FUGITIVES_OVER_BORDER);
    EXPECT_FALSE(rescue.IsVisible()) << "a rescue needs somebody under protection";

    CM_ActionMarker& academic = Marker(ActionKey::CONTACT_ACADEMIC_SCHOENEBERG_2);
    ASSERT_TRUE(academic.IsVisible()) << "a teaser of threshold 1 is shown without support";
    EXPECT_FALSE(academic.UnknownMission());
    EXPECT_FALSE(academic.actionData->Unlocked());
    const std::string preparation =
        "*** " + Localisation::ui().TooltipText(LocalisationUI::Tooltip::StatusPreparation) +
        " ***";
    // Searched for within the status and not compared with the whole of it, since lines for other
    // obstacles may stand beside it.
    EXPECT_NE(academic.toolTipCurrentStatus.find(preparation), std::string::npos)
        << academic.toolTipCurrentStatus;
    EXPECT_EQ(academic.m_markerMesh->GetComponent<engine::VectorRenderer>()->GetColor(),
              VOVER_Color::instance->actionmarkerNotPossible);
}

// The mission type Leader exempts this action from the rule that hides the second chapter's
// rescue: the protected count is 0 and the marker shows all the same.
TEST_F(ChapterScenePlayTest, theThirdChaptersLeaderRescueNeedsNobodyUnderProtection) {
    ASSERT_TRUE(MapOfChapter(GameSystemData::Chapter::Chapter3, 12, 40));
    ASSERT_TRUE(ArrestController::instance);
    EXPECT_EQ(ArrestController::ProtectedCount(), 0);
    CM_ActionMarker& passage = Marker(ActionKey::SAFE_PASSAGE_3);
    EXPECT_EQ(passage.actionData->missionType, keys::MissionType::Leader);
    EXPECT_TRUE(passage.IsVisible());
    EXPECT_TRUE(passage.actionData->Unlocked());
}

// The landmark buildings of the shown scenery that stand on the map, by object name.
std::set<std::string> BuildingsShown() {
    std::set<std::string> shown;
    // Each change holds the building that stands now and the one that replaces it. Asking for
    // activity in the hierarchy also leaves out a building whose parent is switched off.
    for (auto* change : engine::FindObjectsOfType<CM_SwitchBuildingMesh>(true))
        for (const auto* building :
             {change->currentBuilding.Get(), change->buildingToSwitchTo.Get()})
            if (building && building->ActiveInHierarchy()) shown.insert(building->Name());
    return shown;
}

// A marker near the map's edge puts its members' frame where the week's end is pressed.
TEST_F(ChapterScenePlayTest, aFrameOfMembersOverTheCalendarLeavesItToThePress) {
    DataController& run = StartRun();
    ASSERT_TRUE(MarkersOnMap());
    CM_ActionMarker& marker = Marker(ActionKey::CONTACT_SUPPORTER_TEMPELHOF_1);
    ASSERT_NO_FATAL_FAILURE(SendTwoMembers(run, marker));
    driver.Step(3);
    MapPortraitController& portraits = *MapPortraitController::instance;
    ASSERT_EQ(portraits.actionmarkerFrames.size(), 1u);
    engine::GameObject& frame = *portraits.actionmarkerFrames.begin()->second;
    ASSERT_TRUE(frame.ActiveSelf());
    const std::string calendar = "ChapterCanvas/MapInterface/Calendar";
    // The calendar's screen point is both the target for the portrait and the point tested for the
    // press.
    const std::optional<engine::Vector2> at = driver.ScreenPointOf(calendar);
    ASSERT_TRUE(at);
    // The frame held where its first portrait covers the calendar, as a marker at the map's
    // edge puts it.
    portraits.SetEnabled(false);
    const PortraitContainer& first = *portraits.memberPortraits.front();
    const std::optional<engine::Vector2> portrait =
        driver.ScreenPointOf(DrawnFrame::PathOf(first.gameObject()));
    ASSERT_TRUE(portrait);
    auto* rect = frame.GetComponent<engine::RectTransform>();
    // Anchors are fractions of the parent, here taken as the whole screen, so the distance in
    // pixels is divided by the screen's size: 192 pixels on a width of 1920 move the anchor by
    // 0.1.
    const engine::Vector2 shift{
        (at->x - portrait->x) / static_cast<float>(engine::Screen::Width()),
        (at->y - portrait->y) / static_cast<float>(engine::Screen::Height())};
    // Both anchors receive the same moved point, so the frame hangs on one point and is not
    // stretched between two.
    rect->SetAnchors(rect->AnchorMin() + shift, rect->AnchorMin() + shift);
    driver.Step(2);
    ASSERT_EQ(driver.ScreenPointOf(DrawnFrame::PathOf(first.gameObject())), at)
        << "the portrait was not moved onto the calendar";
    const auto hits = engine::UiRaycaster::RaycastAll(*at);
    ASSERT_FALSE(hits.empty());
    engine::GameObject* front = hits.front().gameObject.Get();
    // The foremost hit may be a child of the calendar, such as its label, so the walk climbs
    // through the parents and accepts the calendar's name at any level.
    bool onTheCalendar = false;
    for (engine::GameObject* o = front; o; o = o->Parent())
        onTheCalendar = onTheCalendar || o->Name() == "Calendar";
    EXPECT_TRUE(onTheCalendar) << "the press lands on " << (front ? front->Name() : "nothing");
    EXPECT_TRUE(driver.Click(calendar));
    driver.Step(2);
    ASSERT_NE(CM_EndTurn::Instance(), nullptr);
    EXPECT_TRUE(CM_EndTurn::Instance()->IsVisible());
}

// An empty set in shown means that no landmark is expected on the map. The name becomes the suffix
// of the test's name, so it has to be unique and made of characters that GoogleTest allows there.
struct BuildingCase {
    GameSystemData::Chapter chapter;
    int week;
    std::set<std::string> shown;
    const char* name;
};
// GoogleTest finds this function by argument-dependent lookup; without it a failure would print
// the parameter as raw bytes.
void PrintTo(const BuildingCase& c, std::ostream* os) { *os << c.name; }

class ChapterSceneBuildingTest : public ChapterScenePlayTest,
                                 public ::testing::WithParamInterface<BuildingCase> {};

TEST_P(ChapterSceneBuildingTest, theLandmarksChangeFromTheirWeekToTheChaptersEnd) {
    // Support is 0 in each case, so the chapter and the week are all that differ.
    ASSERT_TRUE(MapOfChapter(GetParam().chapter, GetParam().week, 0));
    EXPECT_EQ(BuildingsShown(), GetParam().shown);
}

using Chapter = GameSystemData::Chapter;
// The cases stand on both sides of each change: the Reichstag is whole in week 5, burnt in week 6
// and still burnt in week 20; the stadium has no flags in week 13 and has them in week 14. The
// third chapter's map shows none of these buildings.
INSTANTIATE_TEST_SUITE_P(
    RealMaps, ChapterSceneBuildingTest,
    ::testing::Values(
        BuildingCase{Chapter::Chapter1, 5, {"Building_Reichstag"}, "Chapter1Week5"},
        BuildingCase{Chapter::Chapter1, 6, {"Building_ReichstagBurnt"}, "Chapter1Week6"},
        BuildingCase{Chapter::Chapter1, 20, {"Building_ReichstagBurnt"}, "Chapter1Week20"},
        BuildingCase{Chapter::Chapter2, 13, {"Building_Stadium"}, "Chapter2Week13"},
        BuildingCase{Chapter::Chapter2, 14, {"Building_StadiumFlags"}, "Chapter2Week14"},
        BuildingCase{Chapter::Chapter3, 14, {}, "Chapter3Week14"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sizes are the pixels of the off-screen picture; the name goes into the picture files and,
// slightly changed, into the test's name.
struct ShotSize {
    int width, height;
    const char* name;
};
void PrintTo(const ShotSize& c, std::ostream* os) { *os << c.name; }

class ChapterSceneScreenshotTest : public ChapterScenePlayTest,
                                   public ::testing::WithParamInterface<ShotSize> {
protected:
    // Saves the picture under the test's own root folder, and once more in the folder named by
    // GAME_SCREENSHOT_DIR if that variable is set, so pictures can be collected from a run.
    void Keep(engine::sdl::SdlPlatform& platform, const std::string& name) {
        platform.SavePng(paths.Root() + "/" + name + ".png");
        if (const char* folder = std::getenv("GAME_SCREENSHOT_DIR"))
            platform.SavePng(std::string(folder) + "/" + name + ".png");
    }
};

TEST_P(ChapterSceneScreenshotTest, theMapDrawsItsDistrictsZoomedOutAndIn) {
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    StartRun();
    // Two different threats, set before the scene loads, put two tints beside the untouched
    // districts in the pictures.
    DistrictController::Current()->FindRecord(Key::KREUZBERG)->currentThreatLevel = 3;
    DistrictController::Current()->FindRecord(Key::PANKOW)->currentThreatLevel = 1;
    ASSERT_TRUE(EnterChapter());
    auto keep = [&](const std::string& name) { Keep(*platform, name); };
    platform->DrawFrame();
    keep(std::string("newspaper_") + GetParam().name);
    ASSERT_TRUE(driver.Click("ChapterCanvas/NewsPaper/Continue"));
    platform->DrawFrame();
    keep(std::string("headquarter_") + GetParam().name);
    ASSERT_TRUE(driver.Click("ChapterCanvas/Headquarter/ToCityMap"));
    driver.Step(2);
    // The map opens zoomed out, so that view is drawn first; the second pass zooms in before it
    // draws.
    for (bool in : {false, true}) {
        if (in) ZoomFully(true);
        platform->DrawFrame();
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
        std::string name = std::string("citymap_") + GetParam().name + (in ? "_in" : "_out");
        keep(name);
        // The city fills the middle of the screen: no countryside there.
        const std::uint8_t* middle =
            &pixels[(static_cast<size_t>(height / 2) * width + width / 2) * 4];
        // The pixel is the centre one at four bytes each: for 1920x1080, (540 * 1920 + 960) * 4 =
        // byte 4,151,040. It counts as countryside if its first two bytes lie within 3 of 199 and
        // 204; the others are not compared.
        EXPECT_FALSE(std::abs(middle[0] - 199) < 4 && std::abs(middle[1] - 204) < 4)
            << name << " shows the countryside at its centre";
    }
}

TEST_P(ChapterSceneScreenshotTest, zoomingOverTheMapKeepsThePictureCacheBounded) {
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    // Each picture is rasterised once per size the zoom needs; memory stays bounded by the
    // cache's budget, not by a count of sizes per picture. The first cycle starts from the
    // map's opening zoom, the later ones from where a cycle ends.
    std::size_t most = 0, afterFirstCycles = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Read as the third cycle begins. By then the first cycle has covered the way from the
        // opening zoom and the second the way from where a cycle ends, so the third must add
        // nothing.
        if (cycle == 2) afterFirstCycles = platform->VectorRasterisations();
        for (float wheel : {1.0f, -1.0f}) {
            driver.MoveMouse({GetParam().width / 2.0f, GetParam().height / 2.0f});
            driver.Scroll({0, wheel});
            // Draws while the camera moves, so the sizes on the way are requested as well as the
            // final one. The loop ends when the camera rests or after 60 frames.
            for (int frame = 0; frame < 60 && MapCameraController::Instance->state !=
                                                  MapCameraController::State::IDLE;
                 ++frame) {
                platform->DrawFrame();
                most = std::max(most, platform->CachedTextureCount());
                driver.Step();
            }
        }
    }
    // Proves that a real map was drawn; an empty picture would satisfy the two limits below
    // without testing them.
    EXPECT_GT(most, 20u);
    EXPECT_EQ(platform->VectorRasterisations(), afterFirstCycles)
        << "a zoom done again finds every size it needs in the cache";
    // 384 shifted left by 20 bits is 384 MiB, or 402,653,184 bytes.
    EXPECT_LE(platform->CachedTextureBytes(), std::size_t{384} << 20);
}

TEST_P(ChapterSceneScreenshotTest, theMarkersStandOnTheMapZoomedOutAndIn) {
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    StartRun();
    ASSERT_TRUE(MarkersOnMap());
    auto keep = [&](const std::string& name) { Keep(*platform, name); };
    platform->DrawFrame();
    keep(std::string("markers_") + GetParam().name + "_out");
    // Tapped while zoomed out, the marker draws the camera to itself and opens nothing, which
    // gives the second picture its close view.
    Tap(Marker(ActionKey::CONTACT_SUPPORTER_TEMPELHOF_1));
    WaitForCamera();
    EXPECT_TRUE(MapCameraController::ShowingDetails);
    platform->DrawFrame();
    keep(std::string("markers_") + GetParam().name + "_in");
}

// A marker of the map whose action unlocks another shown marker, so its chain has a line.
CM_ActionMarker* MarkerWithAFollower() {
    for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene()) {
        if (!marker || !marker->IsVisible() || !marker->actionData) continue;
        for (const auto& [otherKey, other] : CityMapController::instance->actionmarkerInScene()) {
            if (!other || other == marker || !other->IsVisible() || !other->actionData) continue;
            // One marker leads to another when a token it produces is among those the other
            // requires. Both must be shown, since a line to a hidden marker could not be seen.
            for (ActionKey token : marker->actionData->producedTokenChapter)
                if (std::ranges::count(other->actionData->requiredTokenChapter, token) > 0)
                    return marker.Get();
        }
    }
    // Null means that no shown marker leads to another shown one; the caller has to check for it.
    return nullptr;
}

// A line counts if its component is enabled and its object is active, so lines that still exist
// but are switched off are left out.
int LinesDrawn() {
    int drawn = 0;
    for (auto* line : engine::FindObjectsOfType<engine::LineRenderer>(true))
        if (line->Enabled() && line->gameObject().ActiveInHierarchy()) ++drawn;
    return drawn;
}

TEST_P(ChapterSceneScreenshotTest, holdingAMarkerShowsItsChainAloneUntilItIsLetGo) {
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    StartRun();
    ASSERT_TRUE(MarkersOnMap());
    CM_ActionMarker* held = MarkerWithAFollower();
    ASSERT_NE(held, nullptr) << "chapter 1 has actions that unlock others";
    const std::set<ActionKey> before = Shown();
    ActionMarkerChainVisualiser& chain = *ActionMarkerChainVisualiser::instance;
    // The same aim as in Tap, but press and release are sent separately here so that time can pass
    // between them.
    const engine::Vector3 head = held->transform().Position() + engine::Vector3{0, 0.75f, 0};
    const engine::Vector3 screen = MapCamera().WorldToScreenPoint(head);
    driver.MoveMouse({screen.x, screen.y});
    driver.MouseButton(0, true);
    // Well past the one-second hold, with the button still down.
    driver.AdvanceSeconds(1.3);
    EXPECT_TRUE(held->showDependenciesChain());
    EXPECT_GT(LinesDrawn(), 0);
    int hidden = 0;
    // Adds 1 for each marker the chain has taken off the map; the held marker itself must not be
    // among them.
    for (ActionKey key : before) hidden += chain.Hidden(Marker(key));
    EXPECT_GT(hidden, 0) << "markers outside the chain leave the map";
    EXPECT_FALSE(chain.Hidden(*held));
    platform->DrawFrame();
    Keep(*platform, std::string("chain_") + GetParam().name);
    driver.MouseButton(0, false);
    driver.Step(2);
    EXPECT_FALSE(held->showDependenciesChain());
    EXPECT_EQ(LinesDrawn(), 0);
    // Letting go has to undo the hold completely: no marker stays hidden, and the shown set equals
    // the one taken before the press.
    for (ActionKey key : before) EXPECT_FALSE(chain.Hidden(Marker(key)));
    EXPECT_EQ(Shown(), before);
}

TEST_P(ChapterSceneScreenshotTest, aMemberOnAnActionStandsAtItsMarkerAfterAZoom) {
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    DataController& run = StartRun();
    ASSERT_TRUE(MarkersOnMap());
    CM_ActionMarker& marker = Marker(ActionKey::CONTACT_SUPPORTER_TEMPELHOF_1);
    ASSERT_TRUE(marker.IsVisible());
    ASSERT_NO_FATAL_FAILURE(SendTwoMembers(run, marker));
    // The members are placed before the camera moves, so their frame has to follow the marker to
    // its new place on the screen.
    Tap(marker);
    WaitForCamera();
    ASSERT_TRUE(MapCameraController::ShowingDetails);
    driver.AdvanceSeconds(0.5);
    MapPortraitController& portraits = *MapPortraitController::instance;
    ASSERT_EQ(portraits.actionmarkerFrames.size(), 1u);
    engine::GameObject& frame = *portraits.actionmarkerFrames.begin()->second;
    EXPECT_TRUE(frame.ActiveSelf());
    const engine::Vector2 anchor = frame.GetComponent<engine::RectTransform>()->AnchorMin();
    const engine::Vector2 icon = marker.iconController->ViewportPoint();
    // Anchor and viewport point both run from 0 to 1 across the screen and can be compared
    // directly. The tolerance of 0.0001 is about 0.2 pixels on a width of 1920.
    EXPECT_NEAR(anchor.x, icon.x, 1e-4f);
    EXPECT_NEAR(anchor.y, icon.y, 1e-4f);
    EXPECT_GT(icon.x, 0.0f) << "the zoom keeps the marker on the screen";
    EXPECT_LT(icon.x, 1.0f);
    // The two members take the first two portrait slots. Having the frame as their parent is what
    // makes the portraits move with it.
    for (int i = 0; i < 2; ++i) {
        PortraitContainer& slot = *portraits.memberPortraits[static_cast<size_t>(i)];
        EXPECT_TRUE(slot.gameObject().ActiveInHierarchy());
        EXPECT_EQ(slot.transform().Parent(), &frame.transform());
    }
    platform->DrawFrame();
    Keep(*platform, std::string("portraits_") + GetParam().name);
}

// The phone size is wider in proportion than the desktop one, 13:6 against 16:9, so the map and
// its interface are drawn in two layouts.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ChapterSceneScreenshotTest,
                         ::testing::Values(ShotSize{1920, 1080, "1920x1080"},
                                           ShotSize{1560, 720, "1560x720"}),
                         [](const auto& info) {
                             // Replaces the fifth character, so "1920x1080" becomes "1920by1080".
                             // This relies on widths of four digits; another length would put the
                             // change in the wrong place.
                             return std::string(info.param.name).replace(4, 1, "by");
                         });

}  // namespace
