/*
 * Drives the cloud save screen by keyboard at three window sizes, checks that its texts fit and
 * saves pictures of it. SetUp puts the account's user name and password file into the environment;
 * the first test adds the address of a local WebDAV server, while the second leaves the address
 * unset and so meets the message about a missing server. OpenByKeys brings both tests to the cloud
 * screen, from the main menu or from a load menu still open. ExpectTextsFit then judges the shown
 * canvas in each language, and Shoot draws chosen states to PNG files.
 */
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "KeyboardPlayer.h"
#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "support/CloudServers.h"
#include "ui/MobileCloudSaveManager.h"
#include "ui/MobileCloudScreenManager.h"

namespace {

using Language = Localisation::Language;

// The cloud screen as a player sees it at the three sizes the game is played at, reached and
// used with the keys alone, in every language, with every message it can show.
class CloudScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    static constexpr const char* kCard = "LoadingMenuCanvas/LoadingMenu/Card/";
    static constexpr const char* kScreen = "LoadingMenuCanvas/LoadingMenu/Card/CloudScreen/";

    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // platform without checking it again.
        ASSERT_TRUE(platform);
        setenv("GAME_CLOUD_USER", "player", 1);
        // The environment carries only the file's path. The password written here must equal the
        // one the first test gives its server.
        const std::string secret =
            cloudtest::WritePasswordFile(paths.Root() + "/home/cloud-password", "Wolke-7");
        setenv("GAME_CLOUD_PASSWORD_FILE", secret.c_str(), 1);
        driver.Step(2);
    }
    // Environment variables belong to the whole process and would reach the next test. The address
    // is cleared even after the test that never set it, because the no-server test depends on its
    // absence.
    void TearDown() override {
        for (const char* name :
             {"GAME_CLOUD_USER", "GAME_CLOUD_PASSWORD_FILE", "GAME_CLOUD_ADDRESS"})
            unsetenv(name);
    }
    bool Wait(const std::function<bool()>& done) { return cloudtest::WaitInRealTime(driver, done); }
    static MobileCloudScreenManager& Screen() { return *MobileCloudScreenManager::Instance.Get(); }
    // The size's name is part of the file name, so the three runs do not overwrite each other:
    // "empty_cloud" at the smallest size becomes cloud_empty_cloud_Small.png.
    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("cloud_" + screen + "_" + GetParam().name + ".png"));
    }
    // The load menu and the cloud screen opened afresh with the keys, in the current language.
    void OpenByKeys() {
        // In the language loop the menu of the round before is still open, since that round only
        // moved the focus to the download button. It has to be closed before the main menu's
        // button can be used again.
        if (LoadMenuController::Instance) {
            ASSERT_TRUE(keys.Use(std::string(kCard) + "CloseButton"));
            driver.Step(3);
        }
        ASSERT_TRUE(keys.Use(std::string(kMain) + "Buttons/LoadSaveButton"));
        ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
        driver.Step(2);
        ASSERT_TRUE(keys.Use(std::string(kCard) + "CloudButton"));
        ASSERT_TRUE(Wait([] { return !Screen().BlockInput(); }));
    }
    // Runs two checks on the canvas: the problems that ShownTexts reports for this language, then
    // the height and font size of each text that is not empty.
    void ExpectTextsFit(const std::string& canvas, Language language) {
        engine::GameObject* root = driver.Find(canvas);
        ASSERT_NE(root, nullptr) << canvas;
        for (const std::string& problem : shownTexts.Problems(*root, language))
            ADD_FAILURE() << engine::Enum<Language>::Name(language) << ": " << problem;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || text->GetText().empty()) continue;
            // A text may need one unit more than its box: in a box 40 high, 41 passes and 42
            // fails.
            EXPECT_LE(text->PreferredHeight(), rect->GetRect().height + 1)
                << text->gameObject().Parent()->Name() << " in "
                << engine::Enum<Language>::Name(language) << ": \"" << text->GetText() << "\"";
            // A text shrunk until it fits would pass the height check, so the size has a lower
            // limit of its own.
            EXPECT_GE(text->FontSize(), 16) << text->gameObject().Parent()->Name();
        }
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    KeyboardPlayer keys{driver};
    ShownTexts shownTexts{{"MenuScreenCanvas/LanguageMenue/"}};
};

TEST_P(CloudScreenshotTest, bothSidesFilledAndUsedByKeysInEveryLanguage) {
    cloudtest::RcloneWebDav server(paths.Root() + "/server", "player", "Wolke-7");
    // The address comes from the running server, and it has to be set before the cloud screen is
    // opened.
    setenv("GAME_CLOUD_ADDRESS", server.Address().c_str(), 1);
    SaveGroups(2);
    // The message log's notes of the two saves fade before the pictures are taken.
    driver.AdvanceSeconds(15);
    OpenByKeys();
    Shoot("empty_cloud");
    ASSERT_TRUE(keys.Use(std::string(kScreen) + "UploadButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    Shoot("upload_question");
    ASSERT_TRUE(keys.Use(kYes));
    // The upload ends by closing the cloud screen, which is why each round below opens it afresh.
    ASSERT_TRUE(Wait([] { return !Screen().BlockInput(); }));
    EXPECT_FALSE(Screen().IsOpen());

    for (Language language : kEveryLanguage) {
        SCOPED_TRACE(engine::Enum<Language>::Name(language));
        ASSERT_TRUE(SwitchLanguage(driver, language));
        OpenByKeys();
        // The newer group comes first, so Gruppe 1 is in the second local slot. The cloud's first
        // slot holds Gruppe 2 from the upload above.
        EXPECT_EQ(Label(std::string(kScreen) + "CloudSlot0/GroupName"), "Gruppe 2");
        EXPECT_EQ(Label(std::string(kScreen) + "LocalSlot1/GroupName"), "Gruppe 1");
        // Only moves the focus there. Pressing the button would start a download and disturb the
        // rounds that follow.
        ASSERT_TRUE(keys.TabTo(std::string(kScreen) + "DownloadButton"));
        ExpectTextsFit("LoadingMenuCanvas", language);
        if (language == Language::English || language == Language::Russian ||
            language == Language::Japanese)
            Shoot("both_sides_" + std::string(engine::Enum<Language>::Name(language)));
    }
}

TEST_P(CloudScreenshotTest, everyMessageFitsItsCardInEveryLanguage) {
    // The two confirmation questions are shown through the same popup as the errors. A new cloud
    // message is checked here only once its key is added to this list.
    const LocalisationVexa messages[] = {
        LocalisationVexa::T_CLOUD_NotAuthenticatedAndroid,
        LocalisationVexa::T_CLOUD_AccountRestricted,
        LocalisationVexa::T_CLOUD_PermissionFailure,
        LocalisationVexa::T_CLOUD_Conflict,
        LocalisationVexa::T_CLOUD_QuotaExceeded,
        LocalisationVexa::T_CLOUD_NetworkFailure,
        LocalisationVexa::T_CLOUD_NetworkUnavailable,
        LocalisationVexa::T_CLOUD_ServerError,
        LocalisationVexa::T_CLOUD_ServiceUnavailable,
        LocalisationVexa::T_CLOUD_UnknownError,
        LocalisationVexa::T_CLOUD_ConfirmationUpload,
        LocalisationVexa::T_CLOUD_ConfirmationDownload,
        LocalisationVexa::CLOUD_NO_SERVER,
        LocalisationVexa::CLOUD_SAVE_REFUSED,
    };
    OpenByKeys();
    ASSERT_TRUE(Wait([] { return ConfirmWindow::IsVisible(); })) << "no server: it says so";
    Shoot("no_server");
    ASSERT_TRUE(keys.Use(kYes));
    for (Language language : kEveryLanguage) {
        SCOPED_TRACE(engine::Enum<Language>::Name(language));
        ASSERT_TRUE(SwitchLanguage(driver, language));
        for (LocalisationVexa key : messages) {
            // Calls the popup directly, so no request has to fail for each of the fourteen
            // messages.
            MobileCloudSaveManager::Instance->ShowErrorPopup(key, "ERROR: 0x1FB");
            driver.Step(2);
            ASSERT_TRUE(ConfirmWindow::IsVisible());
            ExpectTextsFit("ConfirmWindowCanvas", language);
            if (key == LocalisationVexa::T_CLOUD_PermissionFailure &&
                (language == Language::German || language == Language::SimplifiedChinese))
                Shoot("message_" + std::string(engine::Enum<Language>::Name(language)));
            // The window must be gone before the next message; otherwise the visibility check
            // would be met by the old one.
            ASSERT_TRUE(keys.Use(kYes));
            EXPECT_FALSE(ConfirmWindow::IsVisible());
        }
    }
}

// The last argument turns each size's name into the test's suffix. GoogleTest wants such names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ThreeScreens, CloudScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Small"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "Upright"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
