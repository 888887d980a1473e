/*
 * Checks the store manager and the package lookups against a fake platform library, whose answers
 * are set in static fields and which writes down the calls it gets. Messages delivered under the
 * store's receiver id must come out as events, while questions about packages go to the library or
 * are answered without it. An empty call list is therefore the proof that the library was not
 * asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatformLibrary.h"
#include "engine/core/Log.h"
#include "platform/DLCUtil.h"
#include "platform/NativeMessageHandler.h"
#include "platform/StoreManager.h"

namespace {

using Vexa::DlcInstallState;
using Vexa::StoreManager;
using Vexa::ContentManagement::DLCUtil;
using Vexa::ContentManagement::StoreManagerExtensions;
using Type = DLCUtil::DLCInstallationType;
using Calls = std::vector<std::string>;

class StoreTest : public FakeLibraryTest {
protected:
    void SetUp() override {
        FakeLibraryTest::SetUp();
        // Comes after the base SetUp, which readies the fake library. The id is kept because
        // Deliver addresses its messages by it.
        receiver = Vexa::NativeMessageHandler::RegisterMessageReceiver(&Store());
    }
    static StoreManager& Store() { return StoreManager::Instance(); }
    void Deliver(int method, const std::vector<std::string>& arguments) {
        FakeLibraryTest::Deliver(receiver, method, arguments);
    }

    int receiver = 0;
};

TEST_F(StoreTest, theStoresMessagesRaiseTheirEventsAndAnUnknownOneIsLogged) {
    // All four handlers write into one list, so the comparison checks order as well as content. A
    // bool is written as 1 or 0.
    std::vector<std::string> heard;
    Store().InitFinished.Subscribe([&](bool ok) { heard.push_back("init " + std::to_string(ok)); });
    Store().DlcLoaded.Subscribe([&](std::string id, bool ok) {
        heard.push_back("loaded " + id + " " + std::to_string(ok));
    });
    Store().DlcUnloaded.Subscribe([&](std::string id, bool ok) {
        heard.push_back("unloaded " + id + " " + std::to_string(ok));
    });
    Store().StoreClosed.Subscribe(
        [&](bool ok) { heard.push_back("closed " + std::to_string(ok)); });
    Deliver(StoreManager::CALLBACK_FIRE_ON_INIT_FINISHED, {"1"});
    Deliver(StoreManager::CALLBACK_FIRE_ON_DLC_LOADED, {"BaseGame", "1"});
    Deliver(StoreManager::CALLBACK_FIRE_ON_DLC_UNLOADED, {"BaseGame", "0"});
    Deliver(StoreManager::CALLBACK_FIRE_ON_STORE_CLOSED, {"0"});
    // Without the arguments its number needs a message fails as a whole.
    Deliver(StoreManager::CALLBACK_FIRE_ON_DLC_LOADED, {"BaseGame"});
    Deliver(7, {"1"});
    // Six messages but four entries: the short one and the unknown one raised nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"init 1", "loaded BaseGame 1", "unloaded BaseGame 0",
                                               "closed 0"}));
    EXPECT_TRUE(Failed(receiver, StoreManager::CALLBACK_FIRE_ON_DLC_LOADED));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown Callback Method: 7"));
}

TEST_F(StoreTest, theStoresAnswersAreTakenOverAndWhatItHandedOutGoesBack) {
    // The library answers with a bare number. 1 is a known state, while 9 matches none and must
    // become UNKNOWN instead of being passed on as it is.
    FakePlatformLibrary::installState = 1;
    EXPECT_EQ(Store().GetDlcInstallState("Pamphlets"), DlcInstallState::DOWNLOADING);
    FakePlatformLibrary::installState = 9;
    EXPECT_EQ(Store().GetDlcInstallState("Pamphlets"), DlcInstallState::UNKNOWN);
    FakePlatformLibrary::dataPath = "/data/Pamphlets";
    EXPECT_EQ(Store().GetDlcDataPath("Pamphlets"), "/data/Pamphlets");
    // The path is copied into a string of the game's own and the library's text is given back,
    // once.
    EXPECT_EQ(FakePlatformLibrary::freed, 1);
    FakePlatformLibrary::dataPath.clear();
    // An empty path in the fake comes out as no value, not as an empty string.
    EXPECT_EQ(Store().GetDlcDataPath("Pamphlets"), std::nullopt);
}

TEST_F(StoreTest, theBaseGameShipsWithTheGameAndIsNeverAskedOfTheStore) {
    EXPECT_EQ(DLCUtil::DLCs(true), (std::vector<int>{0}));
    EXPECT_TRUE(DLCUtil::DLCs(false).empty());
    EXPECT_TRUE(DLCUtil::IsBaseGame(0));
    EXPECT_TRUE(DLCUtil::IsDLCInstalled(0, Type::ANY));
    EXPECT_TRUE(DLCUtil::IsDLCInstalled(0, Type::PREINSTALLED));
    // Downloaded is false for the package that ships with the game, and even this is settled
    // without the store, as the empty call list below shows.
    EXPECT_FALSE(DLCUtil::IsDLCInstalled(0, Type::DOWNLOADED));
    EXPECT_EQ(DLCUtil::DLCResourcePath(0), "Assets/Resource");
    const std::string shipped = DLCUtil::StreamingAssetsPath() + "/AssetBundles/BaseGame";
    // ANY settles on the shipped folder, so it gives the same path as PREINSTALLED.
    EXPECT_EQ(DLCUtil::DLCStreamingAssetsPath(0, Type::ANY), shipped);
    EXPECT_EQ(DLCUtil::DLCStreamingAssetsPath(0, Type::PREINSTALLED), shipped);
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    // Asked for its download in so many words, the store is asked by the package's name.
    FakePlatformLibrary::dataPath = "/store/BaseGame";
    EXPECT_EQ(DLCUtil::DLCStreamingAssetsPath(0, Type::DOWNLOADED), "/store/BaseGame");
    EXPECT_EQ(FakePlatformLibrary::calls, (Calls{"StoreManager_getDlcDataPath(BaseGame)"}));
}

TEST_F(StoreTest, aPackageOrTypeTheBuildDoesNotKnowHasNoAnswerAndIsLogged) {
    EXPECT_EQ(DLCUtil::DLCName(1), std::nullopt);
    EXPECT_EQ(DLCUtil::DLCResourcePath(1), std::nullopt);
    // DOWNLOADED is the type that does reach the store for package 0; number 1 is turned away
    // before that, so the call list stays empty.
    EXPECT_EQ(StoreManagerExtensions::GetDlcInstallState(Store(), 1, Type::DOWNLOADED),
              DlcInstallState::UNKNOWN);
    EXPECT_EQ(DLCUtil::DLCStreamingAssetsPath(1, Type::ANY), std::nullopt);
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no package number 1"));

    // A value outside the named types, used with the valid package 0, so that the type alone is
    // the reason for the refusal. State and path log it in different words, hence the two texts
    // below.
    const auto odd = static_cast<Type>(5);
    EXPECT_EQ(StoreManagerExtensions::GetDlcInstallState(Store(), 0, odd),
              DlcInstallState::UNKNOWN);
    EXPECT_EQ(StoreManagerExtensions::GetDlcDataPath(Store(), 0, odd), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown Installation Type: 5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown InstallType: 5"));
}

}  // namespace
