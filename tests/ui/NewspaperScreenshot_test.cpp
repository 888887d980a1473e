#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "citymap/VOVER_Color.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "support/RealContentFixture.h"
#include "ui/AnimatesChapterBannerText.h"
#include "ui/ChapterScreenDecor.h"
#include "ui/MenuWidgets.h"
#include "ui/NewspaperView.h"
#include "ui/QuitMenue.h"
#include "ui/RealTimeClock.h"

namespace {

using Language = Localisation::Language;
constexpr int kWeeks = 20;

// The newspaper and the chapter screen's decor on the real content, drawn offscreen.
class NewspaperScreenshotTest : public RealContentFixture,
                                public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
    }
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    static bool Fits(engine::Text* text) {
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        return text->PreferredHeight() <= box.height + 1;
    }
    // The language's bundle loads over a few frames; its tables are read once it is in.
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    engine::Text* TextAt(const std::string& path) {
        return driver.FindComponent<engine::Text>(path);
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

}  // namespace

TEST_P(NewspaperScreenshotTest, everyWeeksNewsFitsItsPageInEveryLanguage) {
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("NewspaperCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Desk", canvas->gameObject()),
                      {0.2f, 0.18f, 0.16f, 1});
    NewspaperManager* manager = NewspaperView::Build(canvas->gameObject());
    driver.Step();
    const std::string page = "NewspaperCanvas/Newspaper/CenterPage/";
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        Localisation::UpdateChapterSpecific(GameSystemData::Chapter::Chapter1);
        driver.Step();
        engine::Text* headline = TextAt(page + "Headline/Text");
        engine::Text* body = TextAt(page + "Body/Text");
        ASSERT_TRUE(headline && body);
        NewsData longest;
        int items = 0;
        for (int week = 1; week <= kWeeks; ++week) {
            for (const NewsData& news : Localisation::texts().GetNewsText(week)) {
                NewspaperView::Fill(*manager->centerNewspaper, news);
                ++items;
                EXPECT_TRUE(Fits(headline)) << "week " << week << " headline overflows in "
                                            << engine::Enum<Language>::Name(language);
                EXPECT_TRUE(Fits(body)) << "week " << week << " text overflows in "
                                        << engine::Enum<Language>::Name(language);
                if (news.newsText.size() > longest.newsText.size()) longest = news;
            }
        }
        EXPECT_GE(items, kWeeks);
        EXPECT_FALSE(longest.newsHeadline.rfind("(News", 0) == 0)
            << "the chapter's news are there in " << engine::Enum<Language>::Name(language);
        NewspaperView::Fill(*manager->centerNewspaper, longest);
        Shoot("newspaper", language);
    }
}

TEST_P(NewspaperScreenshotTest, theChapterBannerNamesTheGoalInEveryLanguage) {
    RunState* run = RunState::Current();
    ASSERT_NE(run, nullptr);
    run->gameSystemData.supportGoal = 300;
    const std::string english = AnimatesChapterBannerText::GoalText(Language::English, 300);
    EXPECT_EQ(english, "Have at least 300 supporters in June 1933.");
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        engine::RectTransform* canvas =
            MenuWidgets::Canvas("ChapterCanvas", 30, engine::SceneManager::GetActiveScene());
        MenuWidgets::Fill(MenuWidgets::Stretched("Ground", canvas->gameObject()),
                          {0.1f, 0.1f, 0.11f, 1});
        ChapterScreenDecor::Build(*canvas, GameSystemData::Chapter::Chapter1);
        // Grown to its full size.
        driver.AdvanceSeconds(0.6);
        engine::Text* banner = TextAt("ChapterCanvas/GoalBanner/Text");
        ASSERT_NE(banner, nullptr);
        const std::string& shown = banner->GetText();
        EXPECT_NE(shown.find("300"), std::string::npos) << engine::Enum<Language>::Name(language);
        if (language != Language::English) {
            EXPECT_NE(shown, english)
                << "the banner is written in " << engine::Enum<Language>::Name(language);
        }
        EXPECT_TRUE(Fits(banner)) << engine::Enum<Language>::Name(language);
        EXPECT_NE(driver.Find("ChapterCanvas/FilmStripLeft"), nullptr);
        EXPECT_NE(driver.Find("ChapterCanvas/FilmStripRight"), nullptr);
        Shoot("chapterbanner", language);
        engine::DestroyImmediate(&canvas->gameObject());
    }
}

TEST_P(NewspaperScreenshotTest, thePauseMenuShowsItsClockFaceAboveItsCard) {
    QuitMenue* menu = QuitMenue::instance.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->clock);
    auto* clock = menu->clock->GetComponent<RealTimeClock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->hourHand);
    EXPECT_TRUE(clock->minuteHand);
    // Shown as it is when the menu opens; the main menu itself does not allow the pause menu.
    menu->SetVisible(true);
    ASSERT_TRUE(menu->clock->ActiveInHierarchy());
    const auto* face = menu->clock->GetComponent<engine::RectTransform>();
    const auto* card =
        driver.FindComponent<engine::RectTransform>("QuitMenueCanvas/QuitMenue/Container/Card");
    ASSERT_TRUE(face && card);
    const engine::Rect faceRect = engine::RectTransformUtility::ScreenRect(*face, nullptr);
    const engine::Rect cardRect = engine::RectTransformUtility::ScreenRect(*card, nullptr);
    EXPECT_GE(faceRect.yMin(), cardRect.yMax()) << "the face stands clear of the card";
    EXPECT_LE(faceRect.yMax(), static_cast<float>(engine::Screen::Height()))
        << "and inside the screen";
    EXPECT_FLOAT_EQ(clock->hourHand->transform().LocalRotation(),
                    -360.f * (clock->hour + clock->minute / 60.f) / 12.f);
    platform->DrawFrame();
    EXPECT_TRUE(platform->SavePng(std::string("pausemenu_") + GetParam().name + ".png"));
    menu->SetVisible(false);
}

TEST_P(NewspaperScreenshotTest, thePaletteFromPersistentOutlastsSceneLoads) {
    VOVER_Color* palette = VOVER_Color::instance.Get();
    ASSERT_NE(driver.Find("VOVER_Color"), nullptr);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->gameObject().scene().Name(), "DontDestroyOnLoad")
        << "made by Persistent, it stays when the menu replaces it";
    engine::Ref<VOVER_Color> second(
        engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>());
    driver.Step();
    EXPECT_EQ(VOVER_Color::instance.Get(), palette) << "a second one removes itself";
    EXPECT_FALSE(second) << "its component is gone";
    EXPECT_EQ(palette->moralBarCritical, (engine::Color{1, 0, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, NewspaperScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
