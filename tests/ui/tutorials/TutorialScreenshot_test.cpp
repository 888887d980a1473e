/*
 * Draws the tutorial card and the tutorial menu offscreen at a desktop and a phone size, saves a
 * picture for each language and checks that the texts fit their boxes. ExpectTextsFit runs the
 * loop over the languages; each test hands it a callback that brings its screen up afresh, since
 * the language changes before the screen is opened. The card tests first alter the manager's
 * material to steer the card towards pictures, video or plain text.
 */
#include <functional>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialMenue.h"
#include "ui/TutorialScreen.h"

namespace {

using Language = Localisation::Language;
using Tutorial = VOVER::Tutorial;

class TutorialScreenshotTest : public MenuFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }

    // The file name joins the screen, the language's abbreviation and the size's name, so no
    // language or size overwrites another's picture.
    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("tutorial_" + screen + "_" + GetParam().name + ".png"));
    }

    // No visible text of the canvas may need more room than its box, show a placeholder or
    // speak another language, in any language.
    void ExpectTextsFit(const std::string& canvas, const std::string& screen,
                        const std::function<void()>& reopen) {
        for (Language language : kEveryLanguage) {
            Localisation::ChangeLanguage(language);
            driver.Step(2);
            reopen();
            Shoot(screen + "_" + Localisation::Abbreviation(language));
            // Looked up after reopening, because the menu's callback closes the old menu and opens
            // a new one; a root kept from the round before could be gone.
            engine::GameObject* root = driver.Find(canvas);
            ASSERT_NE(root, nullptr) << canvas;
            for (const std::string& problem : shownTexts.Problems(*root, language))
                ADD_FAILURE() << engine::Enum<Language>::Name(language) << ": " << problem;
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
                auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
                if (!rect || text->GetText().empty()) continue;
                // One unit of tolerance absorbs rounding: a box 40 high accepts a text that needs
                // 41. EXPECT lets the loop go on, so one run lists each text that is too tall.
                EXPECT_LE(text->PreferredHeight(), rect->GetRect().height + 1)
                    << text->gameObject().Parent()->Name() << " in "
                    << engine::Enum<Language>::Name(language) << ": \"" << text->GetText() << "\"";
            }
        }
        // The language is set through a static call and outlasts the loop, so it is put back
        // before the test goes on.
        Localisation::ChangeLanguage(Language::English);
        driver.Step(2);
    }

    // Shows one tutorial on the run's card, afresh, whatever was shown before.
    void ShowOnCard(Tutorial key) {
        TutorialManager* manager = TutorialManager::instance.Get();
        ASSERT_TRUE(manager && manager->tutorialScreen);
        if (manager->tutorialScreen->IsVisible()) manager->tutorialScreen->CloseScreen();
        driver.Step();
        // Call refuses a tutorial that was already played, and this helper shows the same one once
        // for each language, so its mark is cleared first.
        manager->TutorialNotShown(key);
        ASSERT_TRUE(TutorialManager::Call(key));
        driver.AdvanceSeconds(1);
    }

    // Owned by the fixture; as a member of the derived class it is destroyed before the members of
    // MenuFixture.
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    ShownTexts shownTexts;
};

}  // namespace

TEST_P(TutorialScreenshotTest, theCardWithPictures) {
    ExpectTextsFit("TutorialCanvas", "pictures",
                   [&] { ShowOnCard(Tutorial::Hiding_Supplying_Saving); });
}

TEST_P(TutorialScreenshotTest, theCardWithAVideo) {
    // Without pictures the tutorial plays its video.
    auto& material = TutorialManager::instance->additionalMaterial;
    // Erases only this tutorial's entry; the others keep their pictures.
    std::erase_if(material,
                  [](const auto& entry) { return entry.key == Tutorial::Mission_Screen; });
    ExpectTextsFit("TutorialCanvas", "video", [&] { ShowOnCard(Tutorial::Mission_Screen); });
}

TEST_P(TutorialScreenshotTest, theCardWithTextAlone) {
    // Without its pictures and without a video file the tutorial falls back to its text.
    TutorialManager::instance->additionalMaterial.clear();
    auto show = [&] {
        ShowOnCard(Tutorial::Member_Arrested);
        // The text appears only once the card has given up on the video, which takes a number of
        // frames, so the callback waits for it before the picture is taken.
        ASSERT_TRUE(driver.RunUntil(
            [] {
                return TutorialManager::instance->tutorialScreen->justTextDescription->gameObject()
                    .ActiveSelf();
            },
            600));
    };
    ExpectTextsFit("TutorialCanvas", "text", show);
    // Opens the card once more after the language was put back, so the checks below look at a
    // freshly filled card.
    show();
    // Find also returns inactive objects, so these parts must exist and be switched off.
    for (const char* part : {"Picture", "VideoPlane", "LoadingSymbol"})
        EXPECT_FALSE(
            driver.Find(std::string("TutorialCanvas/TutorialScreen/TutorialCard/Media/") + part)
                ->ActiveSelf())
            << part << " leaves an empty box beside the text";
}

TEST_P(TutorialScreenshotTest, theTutorialMenu) {
    auto open = [&] {
        // In the first round no menu is open and this is skipped. Later the old menu has to be
        // gone before the click, or the wait for an instance would be met at once by the old one.
        if (TutorialMenue* menu = TutorialMenue::instance.Get()) {
            menu->PressedReturn();
            ASSERT_TRUE(Until([] { return !TutorialMenue::instance; }));
            driver.Step(2);
        }
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/TutorialButton"));
        ASSERT_TRUE(Until([] { return TutorialMenue::instance.Get() != nullptr; }));
        driver.Step(2);
    };
    ExpectTextsFit("TutorialMenueCanvas", "menu", open);
}

// The names end up in both the test names and the picture files, so they have to be distinct and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, TutorialScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
