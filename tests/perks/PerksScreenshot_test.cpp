/*
 * Shows the contacts panel and the usable-perks screen with the real game content in each language
 * and at two screen sizes, drawn offscreen. Texts are measured against their boxes, and a picture
 * is saved for each combination so that the result can be looked at. SetUp queues the whole perk
 * table as unapplied bonuses, which gives the screens their contacts. A separate test reads the
 * same table and rejects bonus types that have no effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "members/ProgressTracker.h"
#include "perks/CM_ContactsInventory.h"
#include "perks/CM_ContactsOpener.h"
#include "perks/PerkCard.h"
#include "perks/PerkVisualisationController.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;

// The contacts panel, its card and the usable-perks screen on the real content, offscreen.
class PerksScreenshotTest : public RealContentFixture,
                            public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        TutorialManager::SetTutorialsOn(false);
        tracker = ProgressTracker::instance.Get();
        ASSERT_NE(tracker, nullptr);
        ProgressTracker::Initialise();
        // An empty table would let the loops below pass without having tested anything. Initialise
        // has to run first, as the table is read right after it.
        ASSERT_FALSE(tracker->perkData.perkBonus.empty());
        // Every contact of the table, the longest texts among them.
        for (const auto& [key, bonus] : tracker->perkData.perkBonus)
            tracker->playthroughProgress.unappliedBonuses[0].push_back(key);
    }
    void Shoot(const std::string& what, Language language) {
        // One more frame lets the last changes reach the layout before the picture is drawn. The
        // file name joins what, language and size, as in contacts_Japanese_Desktop.png.
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    static bool Fits(const engine::Text* text) {
        // A missing or hidden text counts as fitting, since nobody sees it overflow. A caller that
        // needs the text to be shown must check that itself.
        if (!text || !text->gameObject().ActiveInHierarchy()) return true;
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        // One unit of tolerance absorbs rounding: in a box 40 high a text of 41 passes and one of
        // 41.5 fails. The cast is needed because PreferredHeight is not const.
        return const_cast<engine::Text*>(text)->PreferredHeight() <= box.height + 1;
    }
    bool SwitchTo(Language language) {
        // With the language already in use the function returns at once instead of waiting for an
        // update event.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribed before the change is requested, so an event raised during the call itself is
        // not lost.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The callback refers to the local flag, so it must be removed before the function
        // returns, also when the 300 frames ran out.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    void ExpectCardFits(const PerkCard& card, const std::string& where) {
        for (const engine::Text* text : {card.title.Get(), card.contactName.Get(),
                                         card.description.Get(), card.bonusText.Get()})
            EXPECT_TRUE(Fits(text)) << where << ": " << (text ? text->GetText() : "");
    }

    // A long title shrinks rather than break inside a word; the scripts written without spaces
    // may break anywhere.
    static void ExpectWordsWhole(engine::Text& text, Language language) {
        if (language == Language::Japanese || language == Language::SimplifiedChinese) return;
        engine::TextInfo& info = text.GetTextInfo();
        // A word is whole if its first and last characters stand on the same line.
        for (const engine::WordInfo& word : info.wordInfo)
            EXPECT_EQ(info.characterInfo[word.firstCharacterIndex].lineNumber,
                      info.characterInfo[word.lastCharacterIndex].lineNumber)
                << engine::Enum<Language>::Name(language) << ": \"" << text.GetText() << "\"";
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    ProgressTracker* tracker = nullptr;
};

TEST_P(PerksScreenshotTest, thePanelAndItsPinnedCardFitInEveryLanguage) {
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("MapCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Map", canvas->gameObject()), {0.55f, 0.58f, 0.5f, 1});
    CM_ContactsInventory* panel = CM_ContactsInventory::Build(canvas->gameObject(), 7);
    driver.Step();
    panel->Open();
    // Gives the panel thirty frames to open before its visibility is tested.
    driver.Step(30);
    ASSERT_TRUE(panel->IsVisible());
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << name;
        panel->UpdateTexts();
        for (const auto& slot : panel->slots) {
            EXPECT_TRUE(Fits(slot->title.Get())) << name;
            ExpectWordsWhole(*slot->title, language);
        }
        // The one card is refilled with each bonus in turn, so the texts of the whole table are
        // measured although just one picture is taken per language.
        PerkCard& card = *panel->shownCard;
        for (const auto& [key, bonus] : tracker->perkData.perkBonus) {
            card.Initialise(*bonus);
            driver.Step();
            ExpectCardFits(card, name + " " + engine::Enum<keys::PerkKey>::Name(key));
        }
        // Cancelling first clears a choice left by the previous language. Pointing at the first
        // slot and selecting the second then sets the state in which the two remaining texts are
        // measured and the picture is taken.
        panel->Button_UseContact_Cancel();
        panel->slots[0]->Pointer_Enter();
        panel->slots[1]->Button_SelectedContact();
        EXPECT_TRUE(Fits(panel->unusableText.Get())) << name;
        EXPECT_TRUE(Fits(panel->confirmLabel.Get())) << name;
        Shoot("contacts", language);
    }
}

TEST_P(PerksScreenshotTest, theUsablePerksScreenDealsItsCardsInEveryLanguage) {
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << name;
        UsablePerksScreen::Build(engine::SceneManager::GetActiveScene());
        driver.Step();
        auto screens = engine::FindObjectsOfType<PerkVisualisationController>(true);
        // Finding exactly one screen also proves that the one of the previous language is gone;
        // the search includes inactive objects.
        ASSERT_EQ(screens.size(), 1u);
        PerkVisualisationController& screen = *screens[0];
        // The arrow appears after the last card has been dealt, so waiting for it means the cards
        // are in place when they are measured.
        ASSERT_TRUE(
            driver.RunUntil([&] { return screen.continueArrowHolder->ActiveSelf(); }, 2000));
        for (const auto& card : screen.activePerkCards)
            if (card->gameObject().ActiveSelf()) ExpectCardFits(*card, name);
        Shoot("usableperks", language);
        // The parent is looked up before leaving and destroyed at once afterwards. LeaveScreen
        // merely deactivates the screen, so without this the next round would find two.
        engine::GameObject* root = &screen.transform().Parent()->gameObject();
        screen.LeaveScreen();
        engine::DestroyImmediate(root);
        driver.Step();
    }
}

// Kept apart from the parameterised fixture, as the content does not depend on the screen size and
// needs no offscreen platform.
class PerkContentTest : public RealContentFixture {};

TEST_F(PerkContentTest, noContactOffersABonusThatCanNeverTakeEffect) {
    ASSERT_TRUE(StartPersistent(120));
    ProgressTracker::Initialise();
    ProgressTracker* tracker = ProgressTracker::instance.Get();
    ASSERT_NE(tracker, nullptr);
    ASSERT_FALSE(tracker->perkData.perkBonus.empty());
    using B = PerkBonus::BonusType;
    // For NONE, HideoutUnlock and UnlockCity the check refuses the bonus, while ActionGain and
    // HideoutSupplies can pass the check and still do nothing when used. A contact with one of
    // these would be worthless to the player.
    for (const auto& [key, bonus] : tracker->perkData.perkBonus)
        for (B never :
             {B::NONE, B::ActionGain, B::HideoutSupplies, B::HideoutUnlock, B::UnlockCity})
            EXPECT_NE(bonus->bonusType, never) << engine::Enum<keys::PerkKey>::Name(key);
}

// Both parameterised tests run once per size, in landscape and in portrait, and the size's name
// ends up in the test name and the picture's file name.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, PerksScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
