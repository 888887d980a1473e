/*
 * Moves saves between a local profile and a WebDAV server by clicking through the cloud screen,
 * then compares the files on disk and the text of the card shown. The fixture hands the cloud
 * service its settings through environment variables; a test that needs a server starts one and
 * calls UseServer before opening the screen. One kind of server really stores files, while the
 * other gives replies chosen by the test and records the requests it saw. Waiting is done in real
 * time, because the answers come from another thread.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "MenuFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "localisation/VexaLocalisation.h"
#include "platform/CloudSaveManager.h"
#include "platform/Framework.h"
#include "support/CloudServers.h"
#include "ui/MobileCloudSaveManager.h"
#include "ui/MobileCloudSavegameContainer.h"
#include "ui/MobileCloudScreenManager.h"
#include "ui/SavegameSlot.h"

namespace {

using Cloud = Vexa::CloudSaveManager;

// The cloud screen played through the load menu at the main menu, against a real WebDAV server
// on loopback: the library answers from its own thread in real time.
class CloudSaveTest : public MenuFixture {
protected:
    static constexpr const char* kCard = "LoadingMenuCanvas/LoadingMenu/Card/";
    static constexpr const char* kScreen = "LoadingMenuCanvas/LoadingMenu/Card/CloudScreen/";

    // The address is deliberately not set here, so a test that never calls UseServer runs without
    // a server. The user and password have to match those the tests give to the server.
    CloudSaveTest() {
        setenv("GAME_CLOUD_STALL_SECONDS", "2", 1);
        setenv("GAME_CLOUD_USER", "player", 1);
        // Only the path of the password file goes into the environment, not the password itself.
        const std::string secret =
            cloudtest::WritePasswordFile(paths.Root() + "/home/cloud-password", "Wolke-7");
        setenv("GAME_CLOUD_PASSWORD_FILE", secret.c_str(), 1);
    }
    // The environment belongs to the whole process, so an address left behind would reach later
    // tests, among them the one that expects no server.
    ~CloudSaveTest() override {
        for (const char* name : {"GAME_CLOUD_STALL_SECONDS", "GAME_CLOUD_USER",
                                 "GAME_CLOUD_PASSWORD_FILE", "GAME_CLOUD_ADDRESS"})
            unsetenv(name);
    }
    static void UseServer(const std::string& address) {
        // setenv copies the text, so a temporary address may be passed in.
        setenv("GAME_CLOUD_ADDRESS", address.c_str(), 1);
    }
    bool Wait(const std::function<bool()>& done) { return cloudtest::WaitInRealTime(driver, done); }
    static MobileCloudScreenManager& Screen() { return *MobileCloudScreenManager::Instance.Get(); }
    void OpenCloud() {
        OpenLoadMenu();
        ASSERT_TRUE(Click(std::string(kCard) + "CloudButton"));
        ASSERT_TRUE(Screen().IsOpen());
        // Clicks on the transfer buttons do nothing while input is blocked, so the helper returns
        // only when the screen accepts them again.
        ASSERT_TRUE(Wait([] { return !Screen().BlockInput(); }));
    }
    // Asks, answers yes, and waits for the transfer to end.
    void Transfer(const char* button) {
        // Needs the cloud screen open. A failed transfer also unblocks input, so the return does
        // not mean success and the caller has to check the result.
        ASSERT_TRUE(Click(std::string(kScreen) + button));
        ASSERT_TRUE(ConfirmWindow::IsVisible());
        ASSERT_TRUE(Click(kYes));
        ASSERT_TRUE(Wait([] { return !Screen().BlockInput(); }));
    }
    std::string Row(const std::string& row, const char* part) {
        return Label(std::string(kScreen) + row + "/" + part);
    }
    // Keyed by file name without the folder, so the maps taken before and after a transfer can be
    // compared directly. The header.yaml file is left out, so only the saves themselves are
    // counted and compared.
    static std::map<std::string, std::string> SaveFiles() {
        std::map<std::string, std::string> files;
        for (const std::string& path :
             engine::Files::ListFiles(SaveGameSerialiser::SlotFolderPath(0), ".yaml"))
            if (std::filesystem::path(path).filename() != "header.yaml")
                files[std::filesystem::path(path).filename().string()] =
                    *engine::Files::ReadText(path);
        return files;
    }
    static std::string Text(LocalisationVexa key) { return MobileCloudSaveManager::Text(key); }
    static std::string CardText() {
        ConfirmWindow* window = ConfirmWindow::instance.Get();
        // The fallback text turns a missing card into a readable mismatch instead of a null
        // access.
        return window && window->proposition ? window->proposition->GetText() : "(no card)";
    }
};

TEST_F(CloudSaveTest, fourGroupsGoUpAndComeBackByteForByteIntoAnEmptyProfile) {
    cloudtest::RcloneWebDav server(paths.Root() + "/server", "player", "Wolke-7");
    UseServer(server.Address());
    // Each run has its own number, as a real one does; a save without one gets one when the
    // index is rebuilt, which would change it on the way back.
    DataController::instance->gameSystemData.GameIdentifier = 11;
    // Weeks 1 and 5 are saved under the same number, 11, so they form one group with two saves.
    DataController::instance->week = 1;
    SaveRun("Gruppe 1");
    DataController::instance->week = 5;
    SaveRun("Gruppe 1");
    // This raises the number to 12, and the loop raises it again before each save, so the three
    // other groups get 13, 14 and 15.
    DataController::instance->gameSystemData.GameIdentifier += 1;
    for (const char* group : {"Rote Kapelle im Wedding", "Die Dritte", "Ende"}) {
        DataController::instance->gameSystemData.GameIdentifier += 1;
        SaveRun(group);
    }
    const std::map<std::string, std::string> before = SaveFiles();
    // Two saves of the first group and one of each of the other three make five files in four
    // groups.
    ASSERT_EQ(before.size(), 5u);

    OpenCloud();
    // The group saved last stands first, so the one saved first is in the last of the four places,
    // slot 3.
    EXPECT_EQ(Row("LocalSlot0", "GroupName"), "Ende");
    EXPECT_EQ(Row("LocalSlot3", "GroupName"), "Gruppe 1");
    EXPECT_EQ(Row("LocalSlot3", "CreatedDate"), "2025-12-17 18:30");
    EXPECT_EQ(Row("CloudSlot0", "GroupName"), "") << "nothing is in the cloud yet";
    Transfer("UploadButton");
    EXPECT_FALSE(Screen().IsOpen()) << "the screen closes at the end of the upload";
    // Looking in the server's own folder shows that the upload arrived, whatever the screen says.
    EXPECT_TRUE(engine::Files::Exists(server.SavesFolder() + "/slot_0.vexa"));

    // A fresh profile on another machine: no saves at all.
    SaveGameSerialiser::DeleateAllSaves();
    Restart();
    // A new program run starts the cloud service again; the restart stops its library too.
    MobileCloudSaveManager::cloudManagerInitialized = false;
    OpenCloud();
    EXPECT_EQ(Row("LocalSlot0", "GroupName"), "");
    EXPECT_EQ(Row("CloudSlot0", "GroupName"), "Ende");
    EXPECT_EQ(Row("CloudSlot3", "GroupName"), "Gruppe 1");
    // The metadata keeps the mode's name; the row says it in the player's words.
    EXPECT_EQ(Row("CloudSlot3", "GameMode"),
              SavegameSlot::ModeTitle(GameSystemData::GameMode::History));
    EXPECT_NE(Row("CloudSlot3", "GameMode"), "");
    EXPECT_EQ(Row("CloudSlot3", "CreatedDate"), "2025-12-17 18:30");
    Transfer("DownloadButton");
    const std::map<std::string, std::string> after = SaveFiles();
    // The loop below looks up only the names that existed before, so the count is what would
    // reveal an extra file.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, text] : before) {
        const auto back = after.find(name);
        ASSERT_NE(back, after.end()) << name << " did not come back";
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves; the message
        // names the file instead.
        EXPECT_TRUE(back->second == text) << name << " came back changed";
    }
    ASSERT_EQ(SaveGameSerialiser::instance->SaveGames().size(), 4u);
    // The last entry is the first group, whose two weeks must come back as two saves of one group
    // and not as two groups.
    EXPECT_EQ(SaveGameSerialiser::instance->SaveGames().back().saveGameName.size(), 2u);
    OpenLoadMenu();
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/Row/GroupName"), "Ende");
}

TEST_F(CloudSaveTest, aDamagedSaveFromTheCloudIsRefusedAndEveryLocalSaveStays) {
    cloudtest::RcloneWebDav server(paths.Root() + "/server", "player", "Wolke-7");
    UseServer(server.Address());
    SaveRun("Gruppe 1");
    const std::map<std::string, std::string> before = SaveFiles();
    OpenCloud();
    // Another device put a group there whose save cannot be resumed.
    MobileCloudSavegameContainer theirs;
    theirs.cloudSavegames.emplace_back();
    MobileCloudSavegame& record = theirs.cloudSavegames.back();
    record.FileName = "autosave_19330201_2512171830.yaml";
    // The header lists the same file name as the record, so the two agree with each other.
    record.MySaveGameHeader =
        SaveGameHeader{"Fremde", GameSystemData::GameMode::History, {record.FileName}, 9};
    record.MySaveGame.emplace();
    // The save point Done is what leaves nothing to resume in this save.
    record.MySaveGame->savePoint = SaveGame::SavePoint::Done;
    const std::string blob = engine::Yaml::ToText(theirs);
    // The bytes have to be in slot 0 before SaveSlotAsync sends that slot to the server.
    ASSERT_TRUE(Cloud::Instance().SetSlotData(0, Cloud::Bytes(blob.begin(), blob.end())));
    bool saved = false;
    // The callback writes to a local variable by reference, so the test waits for it before going
    // on to the download.
    Screen().StartCoroutine(Cloud::Instance().SaveSlotAsync(0, [&](Cloud::Result r, int) {
        EXPECT_EQ(r.resultCode, Cloud::ResultCode::SUCCESS);
        saved = true;
    }));
    ASSERT_TRUE(Wait([&] { return saved; }));

    Transfer("DownloadButton");
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    // The card holds the message, a line break and then an error code if there is one; a refused
    // save has none, so the text ends at the break.
    EXPECT_EQ(CardText(), Text(LocalisationVexa::CLOUD_SAVE_REFUSED) + "\n");
    EXPECT_TRUE(SaveFiles() == before);
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(Screen().IsOpen()) << "the error's answer closes the screen";
}

TEST_F(CloudSaveTest, aCloudSlotWithoutSavesNeverEmptiesThisDevice) {
    cloudtest::RcloneWebDav server(paths.Root() + "/server", "player", "Wolke-7");
    UseServer(server.Address());
    // Another device with no saves at all uploaded its empty places.
    OpenCloud();
    // Uploading with no saves still writes a slot file, so the later download finds a slot that
    // exists but holds no groups.
    Transfer("UploadButton");
    ASSERT_TRUE(engine::Files::Exists(server.SavesFolder() + "/slot_0.vexa"));
    // The upload closes only the cloud screen. The load menu under it is still open and has to be
    // closed before the new save and the next opening.
    ASSERT_TRUE(Click(std::string(kCard) + "CloseButton"));
    SaveRun("Gruppe 1");
    const std::map<std::string, std::string> before = SaveFiles();
    ASSERT_EQ(before.size(), 1u);
    OpenCloud();
    Transfer("DownloadButton");
    EXPECT_TRUE(SaveFiles() == before);
    // The list in memory is checked as well as the files, since either could be emptied without
    // the other.
    EXPECT_EQ(SaveGameSerialiser::instance->SaveGames().size(), 1u);
}

TEST_F(CloudSaveTest, withoutAServerTheScreenSaysThatNoneIsSetUp) {
    OpenLoadMenu();
    ASSERT_TRUE(Click(std::string(kCard) + "CloudButton"));
    ASSERT_TRUE(Wait([] { return ConfirmWindow::IsVisible(); }));
    EXPECT_EQ(CardText(), Text(LocalisationVexa::CLOUD_NO_SERVER) + "\n");
    EXPECT_FALSE(Screen().BlockInput());
    // The framework's service is started once a run, however often the screen opens.
    const int receiver = Cloud::Instance().ReceiverIdentifier();
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(Screen().IsOpen());
    ASSERT_TRUE(Click(std::string(kCard) + "CloudButton"));
    ASSERT_TRUE(Wait([] { return ConfirmWindow::IsVisible(); }));
    EXPECT_EQ(Cloud::Instance().ReceiverIdentifier(), receiver);
}

TEST_F(CloudSaveTest, theServersRefusalShowsItsTextAndCodeAndNoSecondTransferStartsMeanwhile) {
    bool stall = true;
    // The flag is captured by reference, so clearing it later changes how this same server
    // answers. It is declared before the server and therefore outlives it.
    cloudtest::FaultServer server([&](const std::string& method, const std::string&) {
        cloudtest::FaultServer::Reply reply = cloudtest::EmptyFolder(method);
        // The comma joins both assignments under the one condition: only a PUT gets status 507 and
        // may hang, while other requests are answered as for an empty folder.
        if (method == "PUT") reply.status = 507, reply.stall = stall;
        return reply;
    });
    UseServer(server.Address());
    SaveRun("Gruppe 1");
    OpenCloud();
    // The steps are written out here because Transfer would wait for the end, and the screen has
    // to be examined while the upload still hangs.
    ASSERT_TRUE(Click(std::string(kScreen) + "UploadButton"));
    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Screen().BlockInput());
    // While the upload hangs, neither the other button nor the load menu's close does a thing.
    ASSERT_TRUE(Click(std::string(kScreen) + "DownloadButton"));
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(std::string(kCard) + "CloseButton"));
    EXPECT_TRUE(LoadMenuController::Instance);
    EXPECT_TRUE(Screen().IsOpen());
    // The hung upload ends by itself when the stall limit of two seconds set in the fixture runs
    // out.
    ASSERT_TRUE(Wait([] { return ConfirmWindow::IsVisible(); }));
    EXPECT_EQ(CardText(), Text(LocalisationVexa::T_CLOUD_NetworkFailure) + "\nERROR: 0x1C");

    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Wait([] { return !Screen().BlockInput(); }));
    // The server now answers at once, so its status reaches the screen instead of the stall.
    stall = false;
    OpenCloud();
    Transfer("UploadButton");
    ASSERT_TRUE(Wait([] { return ConfirmWindow::IsVisible(); }));
    // The code is the server's status in hexadecimal: 0x1FB is 256 + 240 + 11 = 507.
    EXPECT_EQ(CardText(), Text(LocalisationVexa::T_CLOUD_QuotaExceeded) + "\nERROR: 0x1FB");
}

TEST_F(CloudSaveTest, answeringNoClosesTheScreenWithoutATransfer) {
    std::vector<std::string> seen;
    cloudtest::FaultServer server([&](const std::string& method, const std::string&) {
        return cloudtest::EmptyFolder(method);
    });
    UseServer(server.Address());
    SaveRun("Gruppe 1");
    for (const char* button : {"UploadButton", "DownloadButton"}) {
        SCOPED_TRACE(button);
        OpenCloud();
        // Counted after the screen has opened, because opening it already sends requests of its
        // own.
        const size_t asked = server.Seen().size();
        ASSERT_TRUE(Click(std::string(kScreen) + button));
        ASSERT_TRUE(Click("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton"));
        EXPECT_FALSE(Screen().IsOpen());
        // Twenty frames give a transfer started by mistake time to reach the server before the
        // count is compared.
        driver.Step(20);
        EXPECT_EQ(server.Seen().size(), asked);
        // The load menu is still open after the refusal, so it is closed to let the next button
        // start from the main menu.
        ASSERT_TRUE(Click(std::string(kCard) + "CloseButton"));
    }
}

}  // namespace
