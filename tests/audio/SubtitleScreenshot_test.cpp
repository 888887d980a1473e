#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "audio/SubtitleManager.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RealContentFixture.h"
#include "ui/IntroVideoController.h"

namespace {

using Language = keys::Language;
constexpr int kLines[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};

class SubtitleScreenshotTest : public RealContentFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    void TearDown() override {
        IntroVideoController::enteredViaMenueViewOption = false;
        RealContentFixture::TearDown();
    }
    bool Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        return driver.RunUntil(
            [scene] { return engine::SceneManager::GetSceneByName(scene).IsValid(); }, 30);
    }
    // The picture goes next to the test binary, where a person can look at it after a run.
    void Shoot(const std::string& what) {
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("voiced_" + what + "_" + GetParam().name + ".png"));
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

}  // namespace

TEST_P(SubtitleScreenshotTest, everySubtitleLineFitsItsBandInEveryLanguage) {
    ASSERT_TRUE(StartPersistent(120));
    IntroVideoController::enteredViaMenueViewOption = true;
    ASSERT_TRUE(Open("Intro"));
    driver.AdvanceSeconds(26);
    SubtitleManager* manager = SubtitleManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    auto* text = driver.FindComponent<engine::Text>("IntroCanvas/Panel/Subtitle");
    ASSERT_NE(text, nullptr);
    for (Language language : kEveryLanguage) {
        manager->ChangeLanguage(language);
        std::string longest;
        for (int id : kLines) {
            const std::string line = manager->GetSubtitle(id);
            EXPECT_FALSE(line.empty()) << id << " in " << engine::Enum<Language>::Name(language);
            text->SetText(line);
            text->SetFont(manager->currentFont);
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << "line " << id << " overflows in " << engine::Enum<Language>::Name(language);
            if (line.size() > longest.size()) longest = line;
        }
        text->SetText(longest);
        driver.Step();
        text->SetText(longest);
        Shoot("subtitle_" + engine::Enum<Language>::Name(language));
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, SubtitleScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
