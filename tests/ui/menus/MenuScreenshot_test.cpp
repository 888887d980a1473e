#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "OlderSaves.h"
#include "ShownTexts.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "scenes/StandInScene.h"
#include "ui/GameModeMenu.h"
#include "ui/QuitMenue.h"

namespace {

using Language = Localisation::Language;

class MenuScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }

    // The picture goes next to the test binary, where a person can look at it after a run.
    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("menu_" + screen + "_" + GetParam().name + ".png"));
    }

    // Every visible text of a canvas in every language: none may need more room than its box,
    // show a placeholder or speak another language. The language is chosen on the main menu,
    // so a screen opened over it is opened afresh in each (`reopen`).
    void ExpectTextsFit(const std::string& canvas, const std::function<void()>& reopen = {}) {
        for (Language language : kEveryLanguage) {
            Localisation::ChangeLanguage(language);
            driver.Step(2);
            if (reopen) reopen();
            engine::GameObject* root = driver.Find(canvas);
            ASSERT_NE(root, nullptr) << canvas;
            for (const std::string& problem : shownTexts.Problems(*root, language))
                ADD_FAILURE() << engine::Enum<Language>::Name(language) << ": " << problem;
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
                auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
                if (!rect || text->GetText().empty()) continue;
                const engine::Rect box = rect->GetRect();
                EXPECT_LE(text->PreferredHeight(), box.height + 1)
                    << canvas << " " << text->gameObject().Parent()->Name() << " in "
                    << engine::Enum<Language>::Name(language) << ": \"" << text->GetText() << "\"";
            }
        }
        Localisation::ChangeLanguage(Language::English);
        driver.Step(2);
        if (reopen) reopen();
    }

    static engine::Rect WorldRect(const engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }

    // The boxes of `names` lie inside their card and clear of every other box on it, whatever
    // words the languages put in them.
    void ExpectInsideAndClear(const std::string& card, const std::vector<std::string>& names) {
        engine::GameObject* panel = driver.Find(card);
        ASSERT_NE(panel, nullptr) << card;
        const engine::Rect bounds = WorldRect(*panel);
        for (const std::string& name : names) {
            engine::GameObject* object = driver.Find(card + "/" + name);
            ASSERT_NE(object, nullptr) << name;
            const engine::Rect box = WorldRect(*object);
            EXPECT_TRUE(box.xMin() >= bounds.xMin() && box.xMax() <= bounds.xMax() &&
                        box.yMin() >= bounds.yMin() && box.yMax() <= bounds.yMax())
                << name << " leaves the card";
            for (int i = 0; i < panel->transform().ChildCount(); ++i) {
                const engine::GameObject& other = panel->transform().GetChild(i)->gameObject();
                if (&other == object || !other.ActiveSelf()) continue;
                const engine::Rect o = WorldRect(other);
                const bool apart = box.xMax() <= o.xMin() || o.xMax() <= box.xMin() ||
                                   box.yMax() <= o.yMin() || o.yMax() <= box.yMin();
                EXPECT_TRUE(apart) << name << " overlaps " << other.Name();
            }
        }
    }

    void ReopenOptions() {
        ASSERT_TRUE(Click(std::string(kOptions) + "CloseButton"));
        ASSERT_TRUE(Until([] { return !VOVER_OptionsMenue::IsActive; }));
        driver.Step(2);
        OpenOptions();
    }
    void ReopenLoadMenu() {
        ASSERT_TRUE(Click("LoadingMenuCanvas/LoadingMenu/Card/CloseButton"));
        driver.Step(3);
        OpenLoadMenu();
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    // The language list names each language in its own words.
    ShownTexts shownTexts{{"MenuScreenCanvas/LanguageMenue/"}};
};

TEST_P(MenuScreenshotTest, theMainMenuAndItsLanguageMenu) {
    auto* picture = driver.FindComponent<engine::Image>(std::string(kMain) + "Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->Sprite(), nullptr) << "the main-menu picture did not load";
    Shoot("main");
    ExpectTextsFit("MenuScreenCanvas");
    MenuScreenController::instance->Button_LanguageMenue();
    Shoot("language");
}

TEST_P(MenuScreenshotTest, theGameModeChoice) {
    ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
    Shoot("gamemode");
    ExpectTextsFit("GameModeMenuCanvas", [&] {
        ASSERT_TRUE(Click("GameModeMenuCanvas/BackButton"));
        ASSERT_TRUE(Until([] { return MenuScreenController::instance.Get() != nullptr; }));
        driver.Step(3);
        ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
        ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
        driver.Step(2);
        if (Localisation::CurrentLanguage() == Language::Russian) Shoot("gamemode_ru");
    });
}

TEST_P(MenuScreenshotTest, theOptions) {
    OpenOptions();
    Shoot("options");
    ExpectInsideAndClear(
        "OptionsMenueCanvas/OptionsMenue/OptionsPanel",
        {"LegalButton", "PrivacyButton", "ResolutionButton", "Version", "CloseButton"});
    ExpectTextsFit("OptionsMenueCanvas", [&] { ReopenOptions(); });
}

TEST_P(MenuScreenshotTest, theLegalPanel) {
    OpenOptions();
    ASSERT_TRUE(Click(std::string(kOptions) + "LegalButton"));
    ASSERT_TRUE(VOVER_OptionsMenue::internalInstance->legalPanel->ActiveSelf());
    Shoot("legal");
    ExpectInsideAndClear("OptionsMenueCanvas/OptionsMenue/LegalPanel",
                         {"Title", "Body", "BackButton", "LegalPageButton"});
    ExpectTextsFit("OptionsMenueCanvas/OptionsMenue/LegalPanel", [&] {
        ASSERT_TRUE(Click("OptionsMenueCanvas/OptionsMenue/LegalPanel/BackButton"));
        ReopenOptions();
        ASSERT_TRUE(Click(std::string(kOptions) + "LegalButton"));
    });
}

TEST_P(MenuScreenshotTest, theLoadMenuWithASavedGroup) {
    SaveRun("Weiße Tauben");
    OpenLoadMenu();
    Shoot("load");
    ExpectTextsFit("LoadingMenuCanvas", [&] { ReopenLoadMenu(); });
}

TEST_P(MenuScreenshotTest, theLoadMenuWithASixSaveGroupUnfolded) {
    WriteOlderSaves(SaveRun("Weiße Tauben"), 6);
    OpenLoadMenu();
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    Shoot("load_unfolded");
    ExpectTextsFit("LoadingMenuCanvas", [&] {
        ReopenLoadMenu();
        ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    });
}

TEST_P(MenuScreenshotTest, theLoadMenuWithADamagedGroup) {
    SaveRun("Weiße Tauben");
    DataController::instance->gameSystemData.GameIdentifier += 1;
    const std::string bad = SaveRun("Rote Kapelle Nord");
    Restart();
    ASSERT_TRUE(
        engine::Files::WriteText(SaveGameSerialiser::SlotFolderPath(0) + bad, "version: 1\n"));
    OpenLoadMenu();
    Shoot("load_damaged");
    ExpectTextsFit("LoadingMenuCanvas", [&] { ReopenLoadMenu(); });
}

TEST_P(MenuScreenshotTest, thePauseMenu) {
    QuitMenue& pause = *QuitMenue::instance.Get();
    pause.SetQuitMenuAllowed(true);
    pause.ToggleMenue();
    ASSERT_TRUE(pause.IsVisible());
    Shoot("pause");
    ExpectTextsFit("QuitMenueCanvas");
}

TEST_P(MenuScreenshotTest, theStandInOfAnUnbuiltScreen) {
    // A name whose screen is not built: it stands for any screen still missing.
    engine::SceneManager::Register("UnbuiltScreen", StandInScene::Build);
    auto enter = [&] {
        ASSERT_TRUE(VOVER_Scene::Load("UnbuiltScreen"));
        ASSERT_TRUE(Until([&] {
            return driver.Find(engine::SceneManager::GetActiveScene().Name() + "/Card/BackButton");
        }));
        driver.Step(2);
    };
    enter();
    const std::string scene = engine::SceneManager::GetActiveScene().Name();
    Shoot("standin");
    ExpectTextsFit(scene, [&] {
        ASSERT_TRUE(Click(scene + "/Card/BackButton"));
        ASSERT_TRUE(OnMainMenu());
        enter();
    });
    ExpectInsideAndClear(scene + "/Card", {"Title", "Body", "BackButton"});
}

TEST_P(MenuScreenshotTest, theQuitConfirmation) {
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    Shoot("quit");
    ExpectTextsFit("ConfirmWindowCanvas", [&] {
        ASSERT_TRUE(Click("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton"));
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    });
    Localisation::ChangeLanguage(Language::German);
    ASSERT_TRUE(Click("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton"));
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/QuitButton"));
    Shoot("quit_de");
    for (const std::string& problem :
         shownTexts.Problems(*driver.Find("ConfirmWindowCanvas"), Language::German))
        ADD_FAILURE() << problem;
    Localisation::ChangeLanguage(Language::English);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, MenuScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
