/*
 * Plays the real chapter map with the mouse and checks when the action card and the district card
 * open and close. The fixture first opens the map, then looks up screen points by asking the
 * markers and districts themselves, so no test depends on fixed map coordinates. A pointer moved
 * there and a stretch of scripted time should open a card, and moving off, a screen over the map
 * or the end of the turn should close it. Screen points hold only while the camera stays put. The
 * last test also draws the card and saves a picture for two screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "OffscreenScreens.h"
#include "citymap/ActionMarkerInput.h"
#include "citymap/ActionMarkerTooltip.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapTooltip.h"
#include "citymap/UI_CityMap.h"
#include "citymap/worldTooltip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/LocalisationVariables.h"
#include "support/RealMapFixture.h"

namespace {

// The marker card over the real chapter-1 map, hovered with the mouse.
class MapCardsPlayTest : public RealMapFixture {
protected:
    // An entry may hold an empty reference, so that is tested before visibility. The result is
    // null when no marker is shown, and callers assert on it before using it.
    static CM_ActionMarker* FirstShownMarker() {
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
            if (marker && marker->IsVisible()) return marker.Get();
        return nullptr;
    }
    // Aims at the middle of the marker's touch area, seen through the main camera as it stands at
    // the time of the call.
    engine::Vector2 OnScreen(const CM_ActionMarker& marker) const {
        engine::Vector3 at =
            engine::Camera::Main()->WorldToScreenPoint(marker.markerCollider->GetBounds().center);
        return {at.x, at.y};
    }
    struct Spot {
        engine::Vector2 screen;
        worldTooltip* hook = nullptr;
    };
    // A point in the middle of the screen where the mouse rests on a district, with no marker
    // or place near it.
    static std::optional<Spot> QuietDistrict() {
        engine::Camera& camera = *engine::Camera::Main();
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        // Turns a pixel into the flat world point that the marker and district lookups take.
        auto world = [&](engine::Vector2 screen) {
            engine::Vector3 at = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
            return engine::Vector2{at.x, at.y};
        };
        // Walks a grid over the middle 40 percent of the screen, row by row, and takes the first
        // point that passes. On 1920 x 1080 it starts at (576, 324) and moves on by about 58
        // pixels across and 43 up.
        for (float fy = 0.3f; fy <= 0.7f; fy += 0.04f)
            for (float fx = 0.3f; fx <= 0.7f; fx += 0.03f) {
                const engine::Vector2 screen{fx * width, fy * height};
                worldTooltip* hook = worldTooltip::DistrictAt(world(screen));
                bool quiet = hook != nullptr;
                // Nine probes, the point itself and its neighbours 60 pixels away, must be free of
                // markers and places and lie in the same district. The margin keeps the pointer
                // clear of borders and touch areas.
                for (float dx : {-60.0f, 0.0f, 60.0f})
                    for (float dy : {-60.0f, 0.0f, 60.0f}) {
                        const engine::Vector2 near = world({screen.x + dx, screen.y + dy});
                        quiet = quiet && !ActionMarkerInput::MarkerAt(near) &&
                                !ActionMarkerInput::LocationAt(near) &&
                                worldTooltip::DistrictAt(near) == hook;
                    }
                if (quiet) return Spot{screen, hook};
            }
        return std::nullopt;
    }
};

TEST_F(MapCardsPlayTest, hoveringAMarkerShowsItsCardAfterTheDelayAndLeavingHidesIt) {
    ASSERT_NE(OnTheMap(), nullptr);
    ActionMarkerTooltip* card =
        driver.FindComponent<ActionMarkerTooltip>("ChapterCanvas/ActionMarkerTooltip");
    ASSERT_NE(card, nullptr);
    CM_ActionMarker* marker = FirstShownMarker();
    ASSERT_NE(marker, nullptr);
    driver.MoveMouse(OnScreen(*marker));
    // The card must still be hidden after 0.1 seconds and be open after 0.4, which brackets the
    // delay without fixing its exact length.
    driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(card->Visible());
    driver.AdvanceSeconds(0.3);
    ASSERT_TRUE(card->Visible());
    EXPECT_EQ(card->lastShown, marker->m_Action);
    EXPECT_FALSE(card->m_tooltip_Title->GetText().empty());
    // Hiding has no such delay: two frames in the corner are enough.
    driver.MoveMouse({3, 3});
    driver.Step(2);
    EXPECT_FALSE(card->Visible());
}

TEST_F(MapCardsPlayTest, aMouseRestingOnADistrictShowsItsCardUntilItLeavesAScreenOrTheTurnEnds) {
    ASSERT_NE(OnTheMap(), nullptr);
    MapTooltip* card = MapTooltip::instance.Get();
    ASSERT_NE(card, nullptr);
    std::optional<Spot> spot = QuietDistrict();
    ASSERT_TRUE(spot.has_value()) << "the middle of the map has a district without markers";
    CM_ActionMarker* marker = FirstShownMarker();
    ASSERT_NE(marker, nullptr);

    driver.MoveMouse(spot->screen);
    driver.AdvanceSeconds(0.3);
    EXPECT_FALSE(card->Visible()) << "shown before the half second";
    driver.AdvanceSeconds(0.4);
    ASSERT_TRUE(card->Visible());
    EXPECT_EQ(card->titleWithIcon->GetText(),
              LocalisationVariables::District(spot->hook->district));
    EXPECT_TRUE(spot->hook->setConnected) << "the card's items were checked on the map";
    int slots = 0;
    for (const auto& slot : card->itemIcons) slots += slot->gameObject().ActiveSelf();
    // The district may have more items than the card has slots, or fewer, so the number of active
    // slots is the smaller of the two.
    EXPECT_EQ(static_cast<size_t>(slots),
              std::min(spot->hook->connectedItems.size(), MapTooltip::kItemSlots));

    driver.MoveMouse(OnScreen(*marker));
    driver.Step(2);
    EXPECT_FALSE(card->Visible()) << "a marker under the pointer takes the place of the district";

    // Coming back starts the wait from zero, so the full time has to pass again.
    driver.MoveMouse(spot->screen);
    driver.AdvanceSeconds(0.7);
    ASSERT_TRUE(card->Visible());
    auto* unlock = dynamic_cast<UnlockScreenEntry*>(UI_CityMap::instance->UnlockAction.Get());
    ASSERT_NE(unlock, nullptr);
    // The screen is filled with the marker's action and district before it is shown.
    unlock->PrepareScreen(marker->actionData, marker->m_District);
    unlock->ShowScreen();
    driver.Step(2);
    EXPECT_FALSE(card->Visible()) << "a screen over the map hides the district card";
    driver.PressKey(engine::KeyCode::Escape);
    // The pointer has not moved since before the screen opened, so the card can return only
    // because the resting pointer is looked at again.
    driver.AdvanceSeconds(0.7);
    EXPECT_TRUE(card->Visible()) << "with the screen closed the resting mouse asks again";

    // Parks the mouse on a marker first. Left on the district, it would open the card by itself
    // and hide what the finger does.
    driver.MoveMouse(OnScreen(*marker));
    driver.Step(2);
    const engine::Vector2 finger = spot->screen;
    driver.Platform().InjectInput(
        [finger] { engine::Input::ReportTouch(0, engine::TouchPhase::Began, finger); });
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(card->Visible()) << "a finger resting on a district never opens its card";
    driver.Platform().InjectInput(
        [finger] { engine::Input::ReportTouch(0, engine::TouchPhase::Ended, finger); });
    driver.Step(2);

    driver.MoveMouse(spot->screen);
    driver.AdvanceSeconds(0.7);
    ASSERT_TRUE(card->Visible());
    // The confirm button belongs to the card the calendar opens, so the order matters, and the
    // second click is not tried if the first fails.
    ASSERT_TRUE(driver.Click("ChapterCanvas/MapInterface/Calendar") &&
                driver.Click("ChapterCanvas/EndTurn/Card/Confirm"));
    // A new scene would bring a new, still hidden card and make the next check pass for the wrong
    // reason.
    ASSERT_EQ(MapTooltip::instance.Get(), card) << "still the chapter scene's card";
    EXPECT_FALSE(card->Visible()) << "the end of the turn hides the district card";
}

class MapCardsPlayScreenshotTest : public MapCardsPlayTest,
                                   public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(MapCardsPlayScreenshotTest, theDistrictCardStandsAtTheRestingMouseWithItsWordsInside) {
    // The offscreen platform comes before the map is opened, so the map is laid out for the size
    // under test.
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    ASSERT_NE(OnTheMap(), nullptr);
    std::optional<Spot> spot = QuietDistrict();
    ASSERT_TRUE(spot.has_value());
    driver.MoveMouse(spot->screen);
    driver.AdvanceSeconds(0.7);
    MapTooltip* card = MapTooltip::instance.Get();
    ASSERT_TRUE(card && card->Visible());
    for (engine::Text* text : {card->titleWithIcon.Get(), card->description.Get()}) {
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        // One pixel is allowed for rounding. A larger preferred height means that the words run
        // out of their box.
        EXPECT_LE(text->PreferredHeight(), box.height + 1) << text->GetText();
        EXPECT_FALSE(text->GetText().empty());
    }
    platform->DrawFrame();
    const std::string file = std::string("districtcard_map_") + GetParam().name + ".png";
    platform->SavePng(paths.Root() + "/" + file);
    // The picture always goes to the test's own root, and a second copy is saved when the variable
    // names a folder.
    if (const char* folder = std::getenv("GAME_SCREENSHOT_DIR"))
        platform->SavePng(std::string(folder) + "/" + file);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MapCardsPlayScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "1920x1080"},
                                           ScreenSize{1560, 720, "1560x720"}),
                         [](const auto& info) {
                             // Replaces the fifth character, so "1920x1080" becomes "1920by1080".
                             // This relies on widths of four digits.
                             return std::string(info.param.name).replace(4, 1, "by");
                         });

}  // namespace
