/*
 * Plays the unlock card on the real map through marker taps, button clicks and keys. The tests
 * show that the card precedes an action's screen once, that the member bar follows a change of
 * crew, and that the card's texts fit in each tested language at two screen sizes. A test first
 * calls OnTheMap, then opens an action with Open and reads the result through the static instances
 * of the card and the map. The screenshot test creates its offscreen platform before the map and
 * returns the language to English at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "planning/CM_ActionScreen.h"
#include "planning/CM_UnlockActionScreen.h"
#include "support/RealMapFixture.h"

namespace {

using Key = keys::ActionKey;
using Language = Localisation::Language;

// The first week of chapter 1 on the real map, where actions are opened and unlocked.
class UnlockCardPlayTest : public RealMapFixture {
protected:
    // Card and Screen dereference the instances without a check, so they can be used only once the
    // map scene is there.
    static CM_UnlockActionScreen& Card() { return *CM_UnlockActionScreen::instance.Get(); }
    static CM_ActionScreen& Screen() {
        return *dynamic_cast<CM_ActionScreen*>(UI_CityMap::instance->ActionScreen.Get());
    }
    // Taps on the marker's head until the action opens; the first tap on a far marker zooms.
    void Open(Key key) {
        CM_ActionMarker& marker = *CityMapController::instance->FindActionMarker(key);
        // Either the card or the action's screen ends the loop, because which one appears depends
        // on whether the action was announced before. If one is already visible no tap is made,
        // and if two taps open nothing the method returns quietly, so callers assert what they
        // expect to see.
        for (int tap = 0; tap < 2 && !Card().IsVisible() && !Screen().IsVisible(); ++tap) {
            // The head's screen position is worked out anew for each tap, since the first tap may
            // have moved the camera.
            const engine::Vector3 head =
                marker.transform().Position() + engine::Vector3{0, 0.75f, 0};
            const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(head);
            driver.ClickAt({screen.x, screen.y});
            driver.Step();
            // The next tap has to wait until the camera rests, or it would aim at a position that
            // is still changing. The limit of 300 keeps a camera that never settles from hanging
            // the test.
            driver.RunUntil(
                [] {
                    return MapCameraController::Instance->state == MapCameraController::State::IDLE;
                },
                300);
        }
    }
};

TEST_F(UnlockCardPlayTest, aNewlyUnlockedActionIsAnnouncedOnceBeforeItsScreen) {
    DataController* run = OnTheMap();
    ASSERT_NE(run, nullptr);
    ActionData::Ref guard = run->FindActionData(Key::BRIBE_PRISON_GUARD);
    ASSERT_FALSE(guard->Unlocked());
    // The method takes a change, not a target: with support at 12 it is passed 18, which brings it
    // to 30. This keeps the test independent of the support the run starts with.
    run->ChangeSupportValue(30 - RunState::Support(), false, false,
                            RunState::supporterChangeReason::NONE);
    CityMapController::Update_ActionMarker();
    ASSERT_TRUE(guard->Unlocked());
    CM_ActionMarker& marker = *CityMapController::instance->FindActionMarker(guard->actionKey);
    ASSERT_TRUE(marker.IsVisible());
    // Past the marker's appearance, so its touch area has its full size.
    driver.AdvanceSeconds(1.2);

    Open(guard->actionKey);
    ASSERT_TRUE(Card().IsVisible());
    EXPECT_FALSE(Screen().IsVisible()) << "the card comes before the action's screen";
    EXPECT_EQ(
        Card().m_ActionTitle->GetText(),
        Localisation::vars().ActionName(guard->actionKey, marker.m_District, guard->Supporter()));
    EXPECT_EQ(Card().m_ActionText->GetText(), guard->ActionTexts().unlock);
    // The flag is already set while the card is still open. It belongs to the row, and the second
    // Open below relies on it to go straight to the screen.
    EXPECT_TRUE(guard->unlockedSeen);

    ASSERT_TRUE(driver.Click("ChapterCanvas/UnlockActionScreen/Holder/Card/Close"));
    EXPECT_FALSE(Card().IsVisible());
    ASSERT_TRUE(Screen().IsVisible());
    EXPECT_EQ(Screen().currentActionData, guard);
    // The screen has to be closed before the second Open, which would otherwise find it visible
    // and not tap at all.
    driver.PressKey(engine::KeyCode::Escape);
    driver.Step();
    ASSERT_FALSE(Screen().IsVisible());

    Open(guard->actionKey);
    EXPECT_FALSE(Card().IsVisible()) << "an action is announced once a run";
    EXPECT_TRUE(Screen().IsVisible());
}

// The bar's busy mark follows the member's action as soon as the screen lets it go.
TEST_F(UnlockCardPlayTest, aMemberTakenOffAnActionShowsFreeOnTheBarAtOnce) {
    DataController* run = OnTheMap();
    ASSERT_NE(run, nullptr);
    std::vector<std::shared_ptr<MemberData>> group = run->ActiveMember();
    // Slots 0 and 1 are both filled below, so two active members are needed.
    ASSERT_GE(group.size(), 2u);
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    ASSERT_NE(bar, nullptr);
    // Bar buttons are numbered by position in allMemberData, which can differ from the position in
    // the active group, so the member is looked up by pointer. A missing button records a failure
    // before returning false, so that an EXPECT_FALSE on the result cannot hide it.
    auto busy = [&](const std::shared_ptr<MemberData>& member) {
        for (std::size_t i = 0; i < run->allMemberData.size(); ++i)
            if (run->allMemberData[i] == member)
                if (CM_MemberButtonData* button = bar->ButtonData(i))
                    return button->actionArrestIcon->gameObject().ActiveSelf();
        ADD_FAILURE() << "no bar button for " << member->fullName();
        return false;
    };
    const std::string kCard = "ChapterCanvas/ActionScreen/Holder/Card/";

    Open(Key::WRITE_FLYER);
    // Whether this action still has its card to show does not matter here, so a card is closed if
    // it comes and not required.
    if (Card().IsVisible()) {
        ASSERT_TRUE(driver.Click("ChapterCanvas/UnlockActionScreen/Holder/Card/Close"));
    }
    ASSERT_TRUE(Screen().IsVisible());
    ASSERT_TRUE(Screen().PlaceInSlot(0, group[0]));
    ASSERT_TRUE(Screen().PlaceInSlot(1, group[1]));
    ASSERT_TRUE(driver.Click(kCard + "Assign"));
    driver.Step();
    EXPECT_TRUE(busy(group[0]));
    EXPECT_TRUE(busy(group[1]));

    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(Screen().IsVisible());
    // Nothing has been confirmed with Assign at this point, so the check after the next step
    // covers the release from the slot alone.
    ASSERT_TRUE(Screen().TakeFromSlot(0));
    driver.Step();
    EXPECT_FALSE(busy(group[0])) << "free on the bar while the screen is still open";
    // The second Assign confirms the crew that is left: the first member has no action any more,
    // while the second stays busy.
    ASSERT_TRUE(driver.Click(kCard + "Assign"));
    driver.Step();
    EXPECT_EQ(group[0]->GetCurrentActionObject(), nullptr);
    EXPECT_FALSE(busy(group[0]));
    EXPECT_TRUE(busy(group[1]));
}

class UnlockCardScreenshotTest : public UnlockCardPlayTest,
                                 public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(UnlockCardScreenshotTest, theCardWithTwoStoryCharactersInEveryLanguage) {
    // The platform comes before the map so that the scene is laid out for the tested size, and it
    // has to live until the last frame is saved.
    auto platform = OffscreenPlatform(GetParam().width, GetParam().height);
    ASSERT_TRUE(platform);
    ASSERT_NE(OnTheMap(), nullptr);
    const Key contact = Key::CONTACT_SUPPORTER_TEMPELHOF_1;
    Open(contact);
    ASSERT_TRUE(Card().IsVisible());
    CM_ActionMarker& marker = *CityMapController::instance->FindActionMarker(contact);
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        Localisation::ChangeLanguage(language);
        driver.Step(2);
        // The card is filled again directly for each language, because a second tap on the marker
        // would no longer bring it up.
        Card().PrepareScreen(marker.actionData, marker.m_District);
        // The log's line for the unlock has slid into its place beside the card.
        driver.AdvanceSeconds(1);
        const engine::Text* close = Card().closeButton->GetComponentInChildren<engine::Text>(false);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetText(), Localisation::ui().BaseText(LocalisationUI::Base::Close))
            << name;
        EXPECT_TRUE(Card().fixedPortrait->gameObject().ActiveSelf()) << name;
        // The second portrait is shown and hidden through its parent object, so the parent's flag
        // is the one to check.
        EXPECT_TRUE(Card().fixedPortrait_2->gameObject().Parent()->ActiveSelf()) << name;
        const std::string story = Card().m_ActionText->GetText();
        // A brace left in the story means that a token was not replaced in this language.
        EXPECT_EQ(story.find('{'), std::string::npos) << name << ": " << story;
        EXPECT_NE(story.find(LocalisationVariables::District(marker.m_District)), std::string::npos)
            << name << ": " << story;
        for (engine::Text* text : Card().holder->GetComponentsInChildren<engine::Text>(false)) {
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            // One unit of slack allows for rounding: in a box 40 high, a text that needs 40.6
            // passes and one that needs 41.5 fails.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << name << " " << text->gameObject().Name() << ": " << text->GetText();
            EXPECT_GT(box.width, 0) << text->gameObject().Name();
        }
        platform->DrawFrame();
        const std::string file =
            "unlock_card_" + std::string(GetParam().name) + "_" + name + ".png";
        platform->SavePng(paths.Root() + "/" + file);
        // The picture is always saved under the test's own root. Setting this variable puts a
        // second copy in a folder of the caller's choice.
        if (const char* folder = std::getenv("GAME_SCREENSHOT_DIR"))
            platform->SavePng(std::string(folder) + "/" + file);
    }
    // The language is shared state, so it is put back for whatever runs next in the same process.
    Localisation::ChangeLanguage(Language::English);
    driver.Step(2);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, UnlockCardScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "1920x1080"},
                                           ScreenSize{1560, 720, "1560x720"}),
                         [](const auto& info) {
                             // Index 4 is the "x" only after a width of four digits: "1920x1080"
                             // becomes "1920by1080" and "1560x720" becomes "1560by720". A size
                             // with a shorter or longer width would have another character
                             // replaced.
                             return std::string(info.param.name).replace(4, 1, "by");
                         });

}  // namespace
