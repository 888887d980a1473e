/*
 * Checks the records generated by the build and the start of the user service that draws on them.
 * The first tests look records up by type and name, and run the records script on a directory of
 * its own to read the source it writes. The UserServiceStartTest cases follow InitAsync to the
 * library: backend pairs go out first, then initModule, and the operation stays open until Report
 * delivers the outcome, unless the start fails or was made before. The operation does nothing
 * until its Run is started as a coroutine on the waiter.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "FakePlatformLibrary.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/AndroidPlatform.h"
#include "platform/ExpansionFileManager.h"
#include "platform/NativeMessageHandler.h"
#include "platform/RuntimeSettings.h"
#include "platform/RuntimeUtil.h"
#include "platform/UserManagerExtensions.h"

namespace {

namespace CM = Vexa::ContentManagement;
using Calls = std::vector<std::string>;

// The records the build wrote, read back through the lookup by name as the game reads them.
TEST(GeneratedRecordsTest, theBuildsRecordsAreFoundByNameAndKeptOnce) {
    engine::Log::SetEcho(false);
    CM::IRuntimeSettings* settings = CM::Runtime::RuntimeSettings::settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ShortProjectName(), "VoVeR");
    EXPECT_EQ(CM::Runtime::RuntimeSettings::settings(), settings);
    CM::IPlatform* platform = CM::Runtime::RuntimeSettings::Platform();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->ID(), "Android");
    EXPECT_EQ(CM::Runtime::RuntimeSettings::Platform(), platform);
    std::map<std::string, std::string> backend;
    // The platform fills the map it is given. The whole map is compared, so a pair added to the
    // build's settings fails here as well as one that is missing.
    platform->SetUserManagerBackendData(backend);
    EXPECT_EQ(backend, (std::map<std::string, std::string>{
                           {"android.playservices.enable", "1"},
                           {"android.playservices.scope.0", "Drive.SCOPE_APPFOLDER"}}));

    using Android = CM::Platforms::Android::RuntimeSettingsAndroid;
    // The expansion-file test expects the same 557 and -1 to reach the library from these
    // settings, so the two tests change together.
    EXPECT_EQ(Android::MainObbFileVersion(), 557);
    EXPECT_EQ(Android::PatchObbFileVersion(), -1);
    EXPECT_TRUE(Android::UseGooglePlayServices());
    EXPECT_TRUE(Android::UseCloudSave());

    EXPECT_TRUE(CM::Runtime::DLCStoreMapping::IsDlcPreinstalled(0));
    EXPECT_FALSE(CM::Runtime::DLCStoreMapping::IsDlcPreinstalled(1));
    // Index 0 has three texts that are not interchangeable: the identifier "BaseGame", the display
    // name "Base Game" and the bundle prefix "basegame_".
    EXPECT_EQ(CM::Runtime::DLCStoreMapping::mapping()->GetDlcIdentifier(0), "BaseGame");
    auto info = CM::RuntimeUtil::GetGeneratedRuntimeType<CM::IDlcInfo>(
        "Vexa.ContentManagement.AssetBundles.DlcInfo", CM::kGeneratedModule);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DlcDisplayNameInternal(0), "Base Game");
    EXPECT_EQ(info->DlcBundlePrefixInternal(0), "basegame_");

    CM::IVersionControlInfo* revision = CM::VersionControl::GetVersionControlInfo();
    ASSERT_NE(revision, nullptr);
    EXPECT_EQ(CM::VersionControl::GetVersionControlInfo(), revision);
    // A checkout gives its commit count and the commit's short id; an archive gives "0" and
    // "unknown" rather than nothing.
    const std::string count = revision->Revision();
    // The loop below would pass on an empty string, so that has to be ruled out first.
    ASSERT_FALSE(count.empty());
    // The cast is needed because isdigit is undefined for negative values other than EOF, and a
    // plain char may be negative.
    for (char c : count) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << count;
    const std::string node = revision->Node();
    EXPECT_TRUE(node == "unknown" || node.size() == 12) << node;
    EXPECT_FALSE(revision->BuildUser().empty());
}

TEST(GeneratedRecordsTest, aRecordOfAnotherNameOrKindIsNotMade) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    // Two ways to miss: the right name in another module, then the right module with a name that
    // is no IDlcInfo. Both give null and log one error, which makes the two counted below.
    EXPECT_EQ(CM::RuntimeUtil::GetGeneratedRuntimeType<CM::IDlcInfo>(
                  "Vexa.ContentManagement.AssetBundles.DlcInfo", "Another.Module"),
              nullptr);
    EXPECT_EQ(CM::RuntimeUtil::GetGeneratedRuntimeType<CM::IDlcInfo>(
                  "Vexa.ContentManagement.VersionControlInfo", CM::kGeneratedModule),
              nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// A source archive has no git to ask: its record says so instead of failing the build.
TEST(GeneratedRecordsTest, aTreeWithoutGitIsRecordedAsUnknown) {
    engine::TemporaryPaths paths;
    const std::string out = paths.Root() + "/records.cpp";
    // CMake takes the -D definitions for a script only when they stand before -P. The single
    // quotes keep a path with spaces in one piece for the shell. GAME_CMAKE and
    // GAME_RECORDS_SCRIPT have to be string literals, as they are joined to their neighbours by
    // the compiler.
    const std::string command = "GIT_CEILING_DIRECTORIES='" + paths.Root() +
                                "' '" GAME_CMAKE "' -DCHECKOUT='" + paths.Root() + "' -DOUT='" +
                                out + "' -P '" GAME_RECORDS_SCRIPT "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    // The empty braces become the end-of-stream iterator, so the whole file is read. If it did not
    // open, the text is empty and the searches below fail.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The generated source is searched as text and not compiled, so these lines must match the
    // script's output down to the spaces.
    for (const char* line : {"Revision() const override { return \"0\"; }",
                             "Node() const override { return \"unknown\"; }",
                             "Branch() const override { return \"unknown\"; }",
                             "ShortProjectName() const override { return \"VoVeR\"; }"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

class Waiter : public engine::Behaviour {};

// The user service started by the build's platform, as the sign-in glue starts it.
class UserServiceStartTest : public FakeLibraryTest {
protected:
    void SetUp() override {
        FakeLibraryTest::SetUp();
        waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    }
    static void Report(bool success) {
        // The outcome travels as text, "1" or "0", like the other arguments of a message.
        Deliver(Vexa::UserManager::Instance().ReceiverIdentifier(),
                Vexa::UserManager::CALLBACK_FIRE_ON_INIT_FINISHED, {success ? "1" : "0"});
    }

    engine::headless::TestDriver driver;
    Waiter* waiter = nullptr;
};

TEST_F(UserServiceStartTest, theStartGivesThePlatformsPairsAndEndsWhenTheServiceReports) {
    Vexa::UserManager& users = Vexa::UserManager::Instance();
    auto op = Vexa::UserManagerExtensions::InitAsync(
        users, {{"FIRST_LEAFLET", {"ach.first", 3}}},
        std::map<std::string, std::string>{{"language", "de"}});
    // Nothing moves until someone waits on it.
    driver.Step(2);
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    waiter->StartCoroutine(op.Run());
    driver.Step(3);
    EXPECT_FALSE(op.IsDone());
    // The pairs have to be with the library before initModule, which comes last. Its
    // ",ach.first;1" is the one remote id and the count of ids; the achievement's total of 3 steps
    // does not appear in the start.
    EXPECT_EQ(
        FakePlatformLibrary::calls,
        (Calls{"UserManager_setBackendData(android.playservices.enable,1)",
               "UserManager_setBackendData(android.playservices.scope.0,Drive.SCOPE_APPFOLDER)",
               "UserManager_setBackendData(language,de)",
               "UserManager_initModule(" + std::to_string(users.ReceiverIdentifier()) +
                   ",ach.first;1)"}));
    // A reported failure still ends the operation: IsDone tells that the answer came, Result what
    // it was.
    Report(false);
    driver.Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Result());
}

TEST_F(UserServiceStartTest, aPairThatRepeatsThePlatformsOwnFailsTheStartAtOnce) {
    auto op = Vexa::UserManagerExtensions::InitAsync(
        Vexa::UserManager::Instance(), {},
        std::map<std::string, std::string>{{"android.playservices.enable", "0"}});
    // No frame is run before the checks, so the clash must end the routine within StartCoroutine.
    // The caller's "0" neither replaces the platform's "1" nor reaches the library, and the log
    // names the key.
    waiter->StartCoroutine(op.Run());
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Result());
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "android.playservices.enable"));
}

// Regression: a library without a user module never answers, and the start waited forever.
TEST_F(UserServiceStartTest, aLibraryThatRefusesTheStartEndsItAsFailed) {
    FakePlatformLibrary::initAnswer = 0;
    auto op = Vexa::UserManagerExtensions::InitAsync(Vexa::UserManager::Instance(), {});
    waiter->StartCoroutine(op.Run());
    // No Report is delivered: the 0 returned by initModule has to end the operation by itself,
    // within one frame.
    driver.Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Result());
}

TEST_F(UserServiceStartTest, aStartedServiceIsNotStartedTwice) {
    auto first = Vexa::UserManagerExtensions::InitAsync(Vexa::UserManager::Instance(), {});
    waiter->StartCoroutine(first.Run());
    Report(true);
    driver.Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.Result());
    // Forgetting the first start's calls lets the empty list at the end speak for the second start
    // alone.
    FakePlatformLibrary::calls.clear();
    auto second = Vexa::UserManagerExtensions::InitAsync(Vexa::UserManager::Instance(), {});
    waiter->StartCoroutine(second.Run());
    // Checked without a frame in between: a service that is already started gives its success at
    // once, with no message to wait for.
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
}

}  // namespace
