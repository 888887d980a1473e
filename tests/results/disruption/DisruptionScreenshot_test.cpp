/*
 * Draws the pop-up offscreen in each language at two sizes, measures its texts and saves pictures
 * before and after a reaction. One game runs through all the languages in turn, so each pass
 * refills the bag, opens a disruption, reacts and waits for the close before the next begins. The
 * measuring relies on an exact number of shown texts, so a change to the pop-up's texts means
 * changing the counts as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/OffscreenScreens.h"
#include "DisruptionScreenFixture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Enum.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"

namespace {

using Language = Localisation::Language;

// The pop-up drawn offscreen on the real content, before and after a reaction, in every
// language at a desktop and a phone-portrait size.
class DisruptionScreenshotTest : public DisruptionScreenFixture,
                                 public ::testing::WithParamInterface<ScreenSize> {
protected:
    void BeforeBoot() override {
        // Has to happen in this hook, before the game boots, so that the screen size of the case
        // applies from the start.
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    void Shoot(const std::string& what, Language language) {
        // A frame is run before drawing, so that changes made since the last step are in the
        // picture.
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("disruption_" + what + "_" +
                                      engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    bool SwitchTo(Language language) {
        // Returns without waiting for the event when there is nothing to switch.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The callback refers to a local variable, so it has to be removed before this returns;
        // otherwise the next switch would write to a variable that no longer exists.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    // Every shown text of the pop-up fits the height of its box.
    void ExpectEverythingFits(Language language, const char* when, int shownTexts) {
        engine::GameObject* screen = driver.Find("ResultsCanvas/DisruptionScreen");
        ASSERT_NE(screen, nullptr);
        const auto* whole = screen->GetComponent<engine::RectTransform>();
        // Converts layout units to pixels by comparing the screen's drawn width with its own
        // width. If 960 units covered 1920 pixels, the factor would be 2 and a size of 8 would
        // just reach the limit of 16 pixels.
        const float pixelsPerUnit =
            engine::RectTransformUtility::ScreenRect(*whole, nullptr).width /
            whole->GetRect().width;
        int checked = 0;
        for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>()) {
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_FALSE(text->GetTextInfo().characterInfo.empty()) << text->GetText();
            // The size is checked per character, because one text can hold characters of different
            // sizes.
            for (const auto& character : text->GetTextInfo().characterInfo)
                EXPECT_GE(character.pointSize * pixelsPerUnit, 16.f)
                    << text->GetText() << " is too small to read " << when << " in "
                    << engine::Enum<Language>::Name(language);
            // One unit of slack absorbs rounding in the measured height.
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Name() << " '" << text->GetText() << "' overflows " << when
                << " in " << engine::Enum<Language>::Name(language);
            EXPECT_EQ(text->GetText().find("(Disruption"), std::string::npos) << text->GetText();
            EXPECT_EQ(text->GetText().find('{'), std::string::npos) << text->GetText();
            ++checked;
        }
        // Without the exact count, a text that failed to appear would pass simply because it was
        // not measured.
        EXPECT_EQ(checked, shownTexts) << when;
    }

    // Lives until after TearDown and goes before the base fixture's members do.
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(DisruptionScreenshotTest, ThePopUpFitsBeforeAndAfterAReactionInEveryLanguage) {
    using Item = ItemData::ItemKey;
    disruption->enforce.useful = {ItemData::Type::DECEPTION, ItemData::Type::WEAPON};
    disruption->hide.useful = {ItemData::Type::DECEPTION};
    disruption->flee.useful = {ItemData::Type::VEHICLE};
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        // Enforce uses up the single-use passport; each language starts with a full bag.
        for (Item item : {Item::CLUB, Item::FAKE_PASSPORT, Item::SS_UNIFORM})
            if (mission->missionInventory.Count(item) == 0) mission->missionInventory.Add(item, 1);
        view->missionDescription->SetText(
            Localisation::texts().GetDisruptionText(keys::DisruptionKey::WITNESS));
        Open(keys::DisruptionKey::DISPUTE);
        const std::string& running = Running();
        EXPECT_NE(running.find("Ilse Brandt"), std::string::npos) << running;
        EXPECT_NE(running.find("Kurt Wendler"), std::string::npos) << "the other of the quarrel";
        // The running text, four titles and three key hints.
        ExpectEverythingFits(language, "when it opens", 8);
        // Puts the focus on the first card, so the saved picture also shows how a focused card
        // looks.
        driver.PressKey(engine::KeyCode::Tab);
        Shoot("open", language);
        driver.PressKey(engine::KeyCode::Alpha1);
        // Just past the 1.5 seconds after which the closing text joins the running text, so the
        // fuller text is the one measured.
        driver.AdvanceSeconds(1.6);
        ASSERT_TRUE(Shown("SpeechBubble"));
        // The running text, two titles, one key hint and the bubble.
        ExpectEverythingFits(language, "after the reaction", 5);
        Shoot("reaction", language);
        // Together with the 1.6 s above this makes 3.6 s, past the close at three seconds.
        driver.AdvanceSeconds(2);
        ASSERT_FALSE(Shown(""));
    }
    // One opening and one closing for each language; a missing close or a repeated opening would
    // change the sum.
    EXPECT_EQ(screenShown.size(), 2 * kEveryLanguage.size());
}

// The name goes into both the test's name and the picture's file name, so it has to be made of
// letters and digits and differ between sizes.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, DisruptionScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
