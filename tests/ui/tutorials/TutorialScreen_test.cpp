/*
 * Tests the tutorial card on its own: its pictures and their timing, the delay before it opens,
 * the fallback from video to text, the switch that turns tutorials off, and swiping. A test boots
 * the fixture with a small table of tutorials, adds pictures through WithPictures where it needs
 * them, and then shows a tutorial with TutorialManager::Call. From there it advances the driver's
 * time and reads the card's fields directly. The video names are tested apart from this, through a
 * static function that needs no booted card.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TutorialFixture.h"
#include "audio/VexaVideoPlayer.h"
#include "base/GameIO.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/LocalisationUI.h"
#include "ui/MenuWidgets.h"

namespace {

class TutorialScreenTest : public TutorialFixture {
protected:
    // Adds an entry to the manager's material, so it has to run after Boot and before the Call
    // that shows the tutorial. Picture names get their folder here: "hiding_1" becomes
    // "Tutorials/hiding_1". The delay is in seconds.
    void WithPictures(Tutorial key, std::vector<std::string> pictures, float delay = 0) {
        TutorialManager::TutorialAdditionals entry;
        entry.key = key;
        entry.editorName = "entry " + engine::Enum<Tutorial>::Name(key);
        entry.delay = delay;
        for (const std::string& p : pictures) entry.images.push_back("Tutorials/" + p);
        manager->additionalMaterial.push_back(entry);
    }
    // ActiveSelf reads the object's own flag, so this can be true while the card around the text
    // is hidden.
    bool Active(const engine::Ref<engine::Text>& text) const {
        return text && text->gameObject().ActiveSelf();
    }
    // The address serves only to tell whether two moments show the same sprite; null means that no
    // picture is set.
    const void* PictureShown() const {
        return screen->image->Sprite() ? screen->image->Sprite().get() : nullptr;
    }
};

struct VideoNameCase {
    VOVER::Tutorial key;
    const char* name;
};
// GoogleTest finds this overload through the parameter's namespace and prints the name in failures
// instead of the struct's raw bytes.
void PrintTo(const VideoNameCase& c, std::ostream* os) { *os << c.name; }
class TutorialVideoNameTest : public ::testing::TestWithParam<VideoNameCase> {};

}  // namespace

TEST_P(TutorialVideoNameTest, videoFilesAreNamedInLowerCaseButTwoKeepTheirs) {
    EXPECT_EQ(TutorialScreen::VideoName(GetParam().key), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Names, TutorialVideoNameTest,
                         ::testing::Values(VideoNameCase{VOVER::Tutorial::Mission_Screen,
                                                         "mission_screen"},
                                           VideoNameCase{VOVER::Tutorial::LevelUp, "LevelUp"},
                                           VideoNameCase{VOVER::Tutorial::Headquarter_Hiring_Person,
                                                         "Headquarter_Hiring_Person"},
                                           VideoNameCase{VOVER::Tutorial::Citymap, "citymap"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialScreenTest, threePicturesCycleEveryFiveSecondsAndStartAgainAtTheFirst) {
    Boot("Citymap\t1\nMembers\t1\n");
    WithPictures(Tutorial::Citymap, {"hiding_1", "hiding_2", "hiding_3"});
    WithPictures(Tutorial::Members, {"members"});
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    EXPECT_TRUE(Active(screen->description));
    EXPECT_FALSE(Active(screen->justTextDescription));
    std::vector<int> seen;
    // Half a second of offset puts the samples between the changes: the fifth is taken at 4.5 s
    // and still sees picture 0, the sixth at 5.5 s sees picture 1. The sixteenth, at 15.5 s, sees
    // picture 0 again.
    driver.AdvanceSeconds(0.5);
    for (int second = 0; second < 16; ++second) {
        seen.push_back(screen->currentPicture);
        driver.AdvanceSeconds(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0}));
    const void* first = PictureShown();
    ASSERT_NE(first, nullptr);
    // Queued while the first tutorial is still open, so it comes up when CloseShown closes that
    // one.
    TutorialManager::Call(Tutorial::Members);
    CloseShown();
    EXPECT_EQ(Shown(), "T:Members");
    EXPECT_EQ(screen->currentPicture, 0);
    const void* only = PictureShown();
    // The first tutorial had also come round to index 0, so only the sprite tells that the
    // pictures were exchanged.
    EXPECT_NE(only, first);
    // Eleven seconds span two changes of picture. With a single picture the sprite has to stay,
    // and the timer must still not grow past its five seconds.
    driver.AdvanceSeconds(11);
    EXPECT_EQ(PictureShown(), only);
    EXPECT_LT(screen->elapsedTime, 5.f);
}

// With a delay of 2 s the card is hidden at 1.9 s and open at 2.1 s. Its button is still asleep at
// 2.15 s and awake at 2.35 s, on either side of 2.25 s.
TEST_F(TutorialScreenTest, aDelayedTutorialOpensLateAndItsButtonWakesAQuarterSecondAfter) {
    Boot("Citymap\t1\n");
    WithPictures(Tutorial::Citymap, {"citymap_1"}, 2);
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.AdvanceSeconds(1.9);
    EXPECT_FALSE(screen->IsVisible());
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(screen->IsVisible());
    driver.AdvanceSeconds(0.05);
    EXPECT_FALSE(screen->continueButton->Interactable());
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(screen->continueButton->Interactable());
}

// The flag drops the wait before opening but not the button's: the card is visible after one step,
// yet the button sleeps at 2.15 s and is awake by 2.35 s, as if the delay had been kept.
TEST_F(TutorialScreenTest, ignoringDelaysOpensAtOnceButTheButtonStillWaitsForTheDelay) {
    Boot("Citymap\t1\n");
    screen->ignoreDelays = true;
    WithPictures(Tutorial::Citymap, {"citymap_1"}, 2);
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    EXPECT_TRUE(screen->IsVisible());
    driver.AdvanceSeconds(2.15);
    EXPECT_FALSE(screen->continueButton->Interactable());
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(screen->continueButton->Interactable());
}

TEST_F(TutorialScreenTest, aMissingVideoGivesWayToTheTextInsteadOfSpinningForEver) {
    engine::LogCapture log;
    Boot("Mission_Leader\t1\n");
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Mission_Leader));
    // No pictures were added, so the card tries a video first. The limit turns a loading symbol
    // that never stops into a failed test instead of a hang.
    ASSERT_TRUE(driver.RunUntil([&] { return !screen->loadingSymbol->ActiveSelf(); }, 400));
    EXPECT_TRUE(Active(screen->justTextDescription));
    EXPECT_EQ(screen->justTextDescription->GetText(), "D:Mission_Leader");
    EXPECT_FALSE(screen->videoPlane->ActiveSelf());
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(TutorialScreenTest, theTogglesSwitchStoresWhatItShows) {
    Boot("Citymap\t1\n");
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    engine::Toggle* toggle = screen->tutorialToggle.Get();
    ASSERT_TRUE(toggle->IsOn());
    toggle->SetIsOn(false);
    EXPECT_FALSE(manager->Active());
    // The fallback is the opposite of the expected value, here and in the check for 1 below, so a
    // setting that was never stored cannot pass for a stored one.
    EXPECT_EQ(GameIO::GetInt("Option_Tutorial", 1), 0);
    // A second change to the same state must not flip the flag back.
    toggle->SetIsOn(false);
    EXPECT_FALSE(manager->Active());
    toggle->SetIsOn(true);
    EXPECT_TRUE(manager->Active());
    EXPECT_EQ(GameIO::GetInt("Option_Tutorial", 0), 1);
}

TEST_F(TutorialScreenTest, theCardSaysGotItAndItsCloseReportsOnce) {
    Boot("Citymap\t1\n");
    int closed = 0;
    screen->ScreenClosed.Subscribe([&] { ++closed; });
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.Step();
    EXPECT_EQ(MenuWidgets::FirstText(&screen->continueButton->gameObject())->GetText(),
              Localisation::ui().StartText(LocalisationUI::Start::GotIt));
    EXPECT_TRUE(screen->darkeningPanel->ActiveSelf());
    CloseShown();
    EXPECT_FALSE(screen->darkeningPanel->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(TutorialScreenTest, aSidewaysSwipeTurnsThePicturesBothWays) {
    Boot("Citymap\t1\n");
    WithPictures(Tutorial::Citymap, {"hiding_1", "hiding_2", "hiding_3"});
    ASSERT_TRUE(TutorialManager::Call(Tutorial::Citymap));
    driver.AdvanceSeconds(1);
    const std::string picture = "TutorialCanvas/TutorialScreen/TutorialCard/Media/Picture";
    // Looks up the picture's centre anew for each point and dereferences the result unchecked, so
    // the assertion below has to come before the first use.
    auto at = [&](float dx, float dy) {
        const auto centre = driver.ScreenPointOf(picture);
        return engine::Vector2{centre->x + dx, centre->y + dy};
    };
    ASSERT_TRUE(driver.ScreenPointOf(picture));
    driver.DragBetween(at(100, 0), at(-100, 0));
    EXPECT_EQ(screen->currentPicture, 1);
    // A second had already passed before the drag, so a value under 1 shows that the turn
    // restarted the timer.
    EXPECT_LT(screen->elapsedTime, 1.f) << "the turned picture gets its full time";
    driver.DragBetween(at(-100, 0), at(100, 0));
    // Two strokes to the right lead from picture 1 to 0 and then round to the last, 2.
    driver.DragBetween(at(-100, 0), at(100, 0));
    EXPECT_EQ(screen->currentPicture, 2) << "back past the first";
    // This stroke moves 40 sideways but 200 upwards, so the vertical part outweighs the sideways
    // one.
    driver.DragBetween(at(-20, -100), at(20, 100));
    EXPECT_EQ(screen->currentPicture, 2) << "an upward stroke is no swipe";
}
