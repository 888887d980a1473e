#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/CloudSaveManager.h"
#include "platform/Framework.h"
#include "platform/NativeLibrary.h"
#include "support/CloudServers.h"

namespace {

using Vexa::CloudSaveManager;
using Code = CloudSaveManager::ResultCode;
using Status = CloudSaveManager::AccountStatus;
using MetaData = CloudSaveManager::MetaData;
using Bytes = CloudSaveManager::Bytes;

class CloudRunner : public engine::Behaviour {};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Bytes Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

// The game's cloud service over the real desktop library, which talks to a server on loopback;
// answers are pumped by the framework's object as in play.
class CloudWebDavTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vexa::NativeLibrary::Reset();
        setenv("GAME_CLOUD_STALL_SECONDS", "1", 1);
        setenv("GAME_CLOUD_USER", "player", 1);
        passwordFile = cloudtest::WritePasswordFile(paths.Root() + "/home/cloud-password", "pass");
        setenv("GAME_CLOUD_PASSWORD_FILE", passwordFile.c_str(), 1);
        unsetenv("GAME_CLOUD_ADDRESS");
        ASSERT_TRUE(Vexa::Framework::Init());
        runner = engine::GameObject::Create("CloudRunner")->AddComponent<CloudRunner>();
    }
    void TearDown() override {
        for (const char* name : {"GAME_CLOUD_STALL_SECONDS", "GAME_CLOUD_USER",
                                 "GAME_CLOUD_PASSWORD_FILE", "GAME_CLOUD_ADDRESS"})
            unsetenv(name);
    }
    void UseServer(const std::string& address) { setenv("GAME_CLOUD_ADDRESS", address.c_str(), 1); }

    // Runs one waiting operation to its end, frame by frame in real time.
    bool Run(engine::Routine routine, const std::shared_ptr<bool>& done) {
        runner->StartCoroutine(std::move(routine));
        for (int frame = 0; frame < 8000 && !*done; ++frame) {
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *done;
    }
    CloudSaveManager::Result Init(int slots = 4) {
        auto done = std::make_shared<bool>(false);
        CloudSaveManager::Result result;
        EXPECT_TRUE(
            Run(Cloud().InitAsync(slots, [&, done](auto r) { result = r, *done = true; }), done));
        return result;
    }
    std::pair<CloudSaveManager::Result, Status> Account() {
        auto done = std::make_shared<bool>(false);
        std::pair<CloudSaveManager::Result, Status> answer;
        EXPECT_TRUE(Run(Cloud().GetAccountStatusAsync([&, done](auto r, Status s) {
            answer = {r, s};
            *done = true;
        }),
                        done));
        return answer;
    }
    CloudSaveManager::Result Refresh() {
        auto done = std::make_shared<bool>(false);
        CloudSaveManager::Result result;
        EXPECT_TRUE(
            Run(Cloud().RefreshAsync([&, done](auto r) { result = r, *done = true; }), done));
        return result;
    }
    CloudSaveManager::Result Save(int slot) {
        auto done = std::make_shared<bool>(false);
        CloudSaveManager::Result result;
        EXPECT_TRUE(Run(Cloud().SaveSlotAsync(slot,
                                              [&, done](auto r, int s) {
                                                  EXPECT_EQ(s, slot);
                                                  result = r;
                                                  *done = true;
                                              }),
                        done));
        return result;
    }
    CloudSaveManager::Result Upload(int slot, const MetaData& meta, const Bytes& data) {
        EXPECT_TRUE(Cloud().SetSlotMetaData(slot, meta));
        EXPECT_TRUE(Cloud().SetSlotData(slot, data));
        return Save(slot);
    }
    std::pair<CloudSaveManager::Result, std::optional<MetaData>> ReadMeta(int slot) {
        auto done = std::make_shared<bool>(false);
        std::pair<CloudSaveManager::Result, std::optional<MetaData>> answer;
        EXPECT_TRUE(Run(
            Cloud().GetSlotMetaDataAsync(slot,
                                         [&, done](auto r, int, const std::optional<MetaData>& m) {
                                             answer = {r, m};
                                             *done = true;
                                         }),
            done));
        return answer;
    }
    std::pair<CloudSaveManager::Result, std::optional<Bytes>> ReadData(int slot) {
        auto done = std::make_shared<bool>(false);
        std::pair<CloudSaveManager::Result, std::optional<Bytes>> answer;
        EXPECT_TRUE(
            Run(Cloud().GetSlotDataAsync(slot,
                                         [&, done](auto r, int, const std::optional<Bytes>& d) {
                                             answer = {r, d};
                                             *done = true;
                                         }),
                done));
        return answer;
    }
    // Starts the service against the server and reads the slot list, as the cloud screen does.
    void Connect(const std::string& address) {
        UseServer(address);
        ASSERT_EQ(Init().resultCode, Code::SUCCESS);
        ASSERT_EQ(Account().second, Status::AVAILABLE);
        ASSERT_EQ(Refresh().resultCode, Code::SUCCESS);
    }
    static CloudSaveManager& Cloud() { return CloudSaveManager::Instance(); }
    std::string Scratch() const { return paths.Root() + "/server"; }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    engine::LogCapture log;
    CloudRunner* runner = nullptr;
    std::string passwordFile;
};

const MetaData kMeta{{"SLOT_0_GROUP_NAME", "Die Weiße Feder"}, {"SLOT_0_GAMEMODE", "Resistance"}};

TEST_F(CloudWebDavTest, slotsGoToARealServerAndComeBackByteForByte) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    ASSERT_TRUE(server.Running());
    Connect(server.Address());
    EXPECT_FALSE(Cloud().SlotExists(0));
    const Bytes data = Noise(3 << 20, 7);
    ASSERT_EQ(Upload(0, kMeta, data).resultCode, Code::SUCCESS);
    EXPECT_TRUE(Cloud().SlotExists(0));
    EXPECT_FALSE(Cloud().SlotExists(1));

    const auto [metaResult, meta] = ReadMeta(0);
    EXPECT_EQ(metaResult.resultCode, Code::SUCCESS);
    EXPECT_EQ(meta, kMeta);
    const auto [dataResult, back] = ReadData(0);
    EXPECT_EQ(dataResult.resultCode, Code::SUCCESS);
    EXPECT_TRUE(back == data) << "the data came back changed";
    // The upload went beside the slot and was moved over it: nothing is left lying about.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(server.SavesFolder()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"slot_0.vexa"});

    // A second upload over the slot it read replaces it.
    const Bytes second = Noise(1000, 8);
    ASSERT_EQ(Upload(0, kMeta, second).resultCode, Code::SUCCESS);
    EXPECT_TRUE(ReadData(0).second == second);
}

TEST_F(CloudWebDavTest, theServerAndUserComeFromTheStoredSettings) {
    cloudtest::RcloneWebDav server(Scratch(), "someone", "their secret");
    unsetenv("GAME_CLOUD_USER");
    unsetenv("GAME_CLOUD_PASSWORD_FILE");
    engine::PlayerPrefs::SetString(CloudSaveManager::kServerAddressKey, server.Address());
    engine::PlayerPrefs::SetString(CloudSaveManager::kUserKey, "someone");
    // The password's own place beside the player's files, when the settings name none.
    cloudtest::WritePasswordFile(paths.Root() + "/persistent/platform/cloud-password",
                                 "their secret");
    ASSERT_EQ(Init().resultCode, Code::SUCCESS);
    EXPECT_EQ(Account().second, Status::AVAILABLE);
}

TEST_F(CloudWebDavTest, anAccountThatCannotBeUsedSaysWhy) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "right");
    struct Case {
        const char* what;
        std::string address;
        mode_t passwordMode;
        Code code;
        Status status;
        const char* domain;
        int native;
    };
    const std::string good = server.Address();
    const Case cases[] = {
        {"no server set", "", 0600, Code::SUCCESS, Status::NO_ACCOUNT, "", 0},
        {"credentials in the address", "http://player:right@127.0.0.1:1/saves/", 0600,
         Code::SUCCESS, Status::NO_ACCOUNT, "", 0},
        {"not a web address", "ftp://127.0.0.1/saves/", 0600, Code::SUCCESS, Status::NO_ACCOUNT, "",
         0},
        {"wrong password", good, 0600, Code::NOT_AUTHENTICATED, Status::COULD_NOT_DETERMINE, "http",
         401},
        {"password others may read", good, 0644, Code::PERMISSION_FAILURE,
         Status::COULD_NOT_DETERMINE, "vexa.cloud", 4},
    };
    ASSERT_EQ(Init().resultCode, Code::SUCCESS);
    // The library's own lines go to stderr; they are caught here to look for the password.
    const std::string caught = paths.Root() + "/stderr.txt";
    std::fflush(stderr);
    const int savedError = dup(2);
    const int catcher = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(catcher, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cloudtest::WritePasswordFile(passwordFile, "Linden-42-Blau", c.passwordMode);
        UseServer(c.address);
        const auto [result, status] = Account();
        EXPECT_EQ(result.resultCode, c.code);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(result.NativeDomain.value_or("?"), c.domain);
        EXPECT_EQ(result.NativeCode, c.native);
    }
    std::fflush(stderr);
    dup2(savedError, 2);
    close(savedError);
    close(catcher);
    // Whatever went wrong, the password is never written where the player or a log keeps it.
    const std::string libraryLines = ReadFile(caught);
    EXPECT_NE(libraryLines.find("may be read by others"), std::string::npos) << libraryLines;
    EXPECT_EQ(libraryLines.find("Linden-42-Blau"), std::string::npos);
    for (const engine::LogEntry& line : log.Entries())
        EXPECT_EQ(line.text.find("Linden-42-Blau"), std::string::npos) << line.text;
}

// The password goes only to a server whose certificate someone vouches for.
TEST_F(CloudWebDavTest, anHttpsServerThatCannotBeVerifiedIsRefused) {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest, which names the source folder";
    const std::string fixtures = std::string(source) + "/tests/platform/fixtures/";
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass", fixtures + "selfsigned.crt",
                                   fixtures + "selfsigned.key");
    ASSERT_TRUE(server.Running());
    UseServer(server.Address());
    ASSERT_EQ(Init().resultCode, Code::SUCCESS);
    const auto [result, status] = Account();
    EXPECT_EQ(result.resultCode, Code::NETWORK_FAILURE);
    EXPECT_EQ(result.NativeDomain, "curl");
    EXPECT_EQ(result.NativeCode, 60) << "not refused for its certificate";
    EXPECT_EQ(status, Status::COULD_NOT_DETERMINE);
}

TEST_F(CloudWebDavTest, aStoppedServerIsANetworkThatIsNotThere) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    Connect(server.Address());
    server.Stop();
    const auto [result, status] = Account();
    EXPECT_EQ(result.resultCode, Code::NETWORK_UNAVAILABLE);
    EXPECT_EQ(result.NativeDomain, "curl");
    EXPECT_EQ(Upload(0, kMeta, Noise(10, 1)).resultCode, Code::NETWORK_UNAVAILABLE);
}

TEST_F(CloudWebDavTest, aSlotChangedByAnotherDeviceSinceItWasReadIsNeverOverwritten) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    Connect(server.Address());
    ASSERT_EQ(Upload(0, kMeta, Noise(100, 1)).resultCode, Code::SUCCESS);
    ASSERT_EQ(ReadMeta(0).first.resultCode, Code::SUCCESS);
    // Another device writes the slot, and another creates slot 1 the game read as empty.
    const std::string slot0 = server.SavesFolder() + "/slot_0.vexa";
    const std::string theirs = ReadFile(slot0) + "their week";
    WriteFile(slot0, theirs);
    WriteFile(server.SavesFolder() + "/slot_1.vexa", "their new slot");

    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        const CloudSaveManager::Result result = Upload(slot, kMeta, Noise(100, 2));
        EXPECT_EQ(result.resultCode, Code::CONFLICT);
        EXPECT_EQ(result.NativeDomain, "vexa.cloud");
    }
    EXPECT_EQ(ReadFile(slot0), theirs);
    EXPECT_EQ(ReadFile(server.SavesFolder() + "/slot_1.vexa"), "their new slot");
    // Once the game has read the slot again, its upload is a choice made knowing the change.
    ASSERT_EQ(Refresh().resultCode, Code::SUCCESS);
    EXPECT_EQ(Upload(0, kMeta, Noise(100, 3)).resultCode, Code::SUCCESS);
}

TEST_F(CloudWebDavTest, aDamagedOrCutSlotOnTheServerIsRefusedAndAHalfUploadIsIgnored) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    Connect(server.Address());
    const Bytes data = Noise(5000, 4);
    ASSERT_EQ(Upload(0, kMeta, data).resultCode, Code::SUCCESS);
    const std::string slot0 = server.SavesFolder() + "/slot_0.vexa";
    const std::string whole = ReadFile(slot0);

    // What an upload cut halfway leaves beside the slot changes nothing of it.
    WriteFile(server.SavesFolder() + "/.slot_0.vexa.0123456789abcdef.part", whole.substr(0, 99));
    ASSERT_EQ(Refresh().resultCode, Code::SUCCESS);
    EXPECT_TRUE(ReadData(0).second == data);

    std::string flipped = whole;
    flipped[flipped.size() - 10] ^= 0x20;
    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() / 2)}) {
        WriteFile(slot0, damaged);
        const auto [result, bytes] = ReadData(0);
        EXPECT_EQ(result.resultCode, Code::UNKNOWN_ERROR);
        EXPECT_EQ(result.NativeDomain, "vexa.cloud");
        EXPECT_EQ(result.NativeCode, 3);
        EXPECT_FALSE(bytes.has_value());
        EXPECT_FALSE(ReadMeta(0).second.has_value());
    }
}

TEST_F(CloudWebDavTest, metadataWithADividerOrLineBreakIsRefusedBeforeAnythingIsSent) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    Connect(server.Address());
    const MetaData bad[] = {
        {{"SLOT_0_GAMEMODE", "Resistance"}, {"SLOT_0_GROUP_NAME", "A=B"}},
        {{"SLOT_0_GROUP_NAME", "Zwei\nZeilen"}},
        {{"SLOT=0", "x"}},
    };
    for (const MetaData& meta : bad) EXPECT_FALSE(Cloud().SetSlotMetaData(0, meta));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Value \"A=B\" (Key: \"SLOT_0_GROUP_NAME\") contains an invalid "
                             "character. Invalid characters are '=' and '\\n'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Key \"SLOT=0\" contains an invalid character. Invalid characters "
                             "are '=' and '\\n'"));
    // The data still goes; the slot then carries no metadata rather than half of it.
    ASSERT_TRUE(Cloud().SetSlotData(0, Noise(10, 5)));
    ASSERT_EQ(Save(0).resultCode, Code::SUCCESS);
    const auto [result, meta] = ReadMeta(0);
    EXPECT_EQ(result.resultCode, Code::SUCCESS);
    EXPECT_TRUE(!meta || meta->empty());
}

// What a real server cannot be made to answer comes from a server of the test's own.
TEST_F(CloudWebDavTest, theServersRefusalsAndSilenceMapOntoTheResultCodes) {
    struct Case {
        int status;
        bool stall;
        Code code;
        const char* domain;
    };
    const Case cases[] = {
        {507, false, Code::QUOTA_EXCEEDED, "http"},
        {503, false, Code::SERVICE_UNAVAILABLE, "http"},
        {500, false, Code::SERVER_ERROR, "http"},
        {502, false, Code::SERVER_ERROR, "http"},
        {403, false, Code::PERMISSION_FAILURE, "http"},
        {401, false, Code::NOT_AUTHENTICATED, "http"},
        {0, true, Code::NETWORK_FAILURE, "curl"},
    };
    const Case* current = nullptr;
    cloudtest::FaultServer server([&](const std::string& method, const std::string&) {
        cloudtest::FaultServer::Reply reply = cloudtest::EmptyFolder(method);
        if (method == "PUT") reply.status = current->status, reply.stall = current->stall;
        return reply;
    });
    Connect(server.Address());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        current = &c;
        const auto started = std::chrono::steady_clock::now();
        const CloudSaveManager::Result result = Upload(0, kMeta, Noise(100, 6));
        EXPECT_EQ(result.resultCode, c.code);
        EXPECT_EQ(result.NativeDomain, c.domain);
        if (!c.stall) {
            EXPECT_EQ(result.NativeCode, c.status);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    }
}

TEST_F(CloudWebDavTest, anUploadCutHalfwayIsNeverMovedOverTheSlot) {
    cloudtest::FaultServer server([](const std::string& method, const std::string&) {
        cloudtest::FaultServer::Reply reply = cloudtest::EmptyFolder(method);
        if (method == "PUT") reply.cut = true;
        return reply;
    });
    Connect(server.Address());
    const CloudSaveManager::Result result = Upload(0, kMeta, Noise(200000, 9));
    EXPECT_EQ(result.resultCode, Code::NETWORK_FAILURE);
    for (const std::string& request : server.Seen()) {
        EXPECT_NE(request.rfind("MOVE", 0), 0u) << request;
    }
    EXPECT_FALSE(Cloud().SlotExists(0));
}

TEST_F(CloudWebDavTest, redirectsAreFollowedOnlyOnTheSameServer) {
    cloudtest::FaultServer elsewhere([](const std::string& method, const std::string&) {
        return cloudtest::EmptyFolder(method);
    });
    std::string target;
    cloudtest::FaultServer server([&](const std::string& method, const std::string& path) {
        if (path != "/saves/") return cloudtest::EmptyFolder(method);
        cloudtest::FaultServer::Reply reply;
        reply.status = 307;
        reply.headers = {"Location: " + target};
        return reply;
    });
    UseServer(server.Address());
    ASSERT_EQ(Init().resultCode, Code::SUCCESS);

    target = "http://127.0.0.1:" + std::to_string(server.Port()) + "/moved/";
    EXPECT_EQ(Account().second, Status::AVAILABLE);
    EXPECT_EQ(server.Seen().back(), "PROPFIND /moved/");

    // Another host would be sent the password with the request.
    target = "http://localhost:" + std::to_string(elsewhere.Port()) + "/saves/";
    const auto [result, status] = Account();
    EXPECT_EQ(result.resultCode, Code::SERVER_ERROR);
    EXPECT_EQ(result.NativeDomain, "vexa.cloud");
    EXPECT_TRUE(elsewhere.Seen().empty());
}

// The game never asks for no slots, but the library must not take such a start for a good one.
TEST_F(CloudWebDavTest, theLibraryRefusesAStartWithNoSlots) {
    cloudtest::RcloneWebDav server(Scratch(), "player", "pass");
    Connect(server.Address());
    using InitFn = void(std::int32_t, std::uint32_t);
    InitFn* init = Vexa::NativeLibrary::Entry<InitFn>("CloudSaveManager_init");
    ASSERT_NE(init, nullptr);
    std::optional<CloudSaveManager::Result> answer;
    const auto id = Cloud().InitFinished.Subscribe([&](CloudSaveManager::Result r) { answer = r; });
    init(Cloud().ReceiverIdentifier(), 0);
    for (int frame = 0; frame < 2000 && !answer; ++frame) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Cloud().InitFinished.Unsubscribe(id);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->resultCode, Code::UNKNOWN_ERROR);
    EXPECT_FALSE(Cloud().SlotExists(0));
    EXPECT_FALSE(Cloud().SetSlotData(0, Noise(10, 1))) << "a slot beyond the count is taken";
}

TEST_F(CloudWebDavTest, aSlotTooLargeIsRefusedBothWays) {
    using SetFn = std::int32_t(std::uint32_t, std::uint32_t, const void*);
    SetFn* set = Vexa::NativeLibrary::Entry<SetFn>("CloudSaveManager_setSaveData");
    ASSERT_NE(set, nullptr);
    cloudtest::FaultServer server([](const std::string& method, const std::string&) {
        cloudtest::FaultServer::Reply reply = cloudtest::EmptyFolder(method);
        if (method == "GET") reply.declaredLength = std::size_t{300} << 20;
        return reply;
    });
    Connect(server.Address());
    const std::vector<char> huge((std::size_t{64} << 20) + 1);
    EXPECT_EQ(set(0, static_cast<std::uint32_t>(huge.size()), huge.data()), 0);
    EXPECT_EQ(set(0, static_cast<std::uint32_t>(huge.size() - 1), huge.data()), 1);
    const auto [result, bytes] = ReadData(0);
    EXPECT_EQ(result.resultCode, Code::UNKNOWN_ERROR);
    EXPECT_EQ(result.NativeCode, 413);
    EXPECT_FALSE(bytes.has_value());
}

}  // namespace
